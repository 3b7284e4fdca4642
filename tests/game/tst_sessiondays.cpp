// The session across days: every judged answer goes out to the progress port, and the birds a player
// missed one day come back due the next, in a round of their own; the clock is the port's, set by the test.
#include "LocalTime.h"
#include "QuizSession.h"
#include "TestBirds.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

class Pictures : public PicturePort
{
public:
    void load(const std::string &) override {}
    Outcome tryLoad(const std::string &) override { return Outcome::Loaded; }
};

// A store in memory with a clock the test sets.
class FakeProgress : public ProgressPort
{
public:
    std::int64_t now() override { return clock; }
    void record(const JudgedAnswer &answer) override { kept.push_back(answer); }
    std::vector<PastAnswer> answersOf(const std::string &player) override
    {
        std::vector<PastAnswer> answers;
        for (const JudgedAnswer &answer : kept)
            if (answer.player == player)
                answers.push_back({answer.bird, answer.utcMillis, answer.right});
        return answers;
    }
    // Local time on day d of December 2026 at hour h, in the zone the test set.
    void setDay(int day, int hour)
    {
        using namespace std::chrono;
        clock = duration_cast<milliseconds>(LocalTime(2026y / December / day, hour).time_since_epoch()).count();
    }

    std::int64_t clock = 0;
    std::vector<JudgedAnswer> kept;
};

// Fourteen level-2 birds: more than a day's new ones.
std::vector<TestBird> FourteenBirds()
{
    std::vector<TestBird> birds;
    for (int i = 0; i < 14; ++i) {
        const std::string name = "Vogel" + std::to_string(i + 10);
        birds.push_back({name, name, "Bird " + std::to_string(i), "", "2", ""});
    }
    return birds;
}

struct Day
{
    Day(FakeProgress &progress, const std::vector<TestBird> &birds)
        : folder(birds, false), session(pictures, ",", folder.path().toStdString(), &progress)
    {
        session.create(7);
        session.namePlayers("Anna", "Ben");
    }
    int indexOf(const std::string &name) const
    {
        const std::vector<std::string> &items = *session.view().answers;
        return int(std::find(items.begin(), items.end(), name) - items.begin());
    }
    // Answers the question on view, right or wrong, and asks the next one unless the round is over.
    void answer(bool right)
    {
        const std::string name = session.displayName(session.quiz().currentBird);
        session.startButton(right ? indexOf(name) : 0);
        if (const std::optional<MessageView> box = session.takeMessage())
            session.messageClosed(*box);
        else
            session.startButton(session.view().chosenAnswer);
    }
    // A quiz of the level's four birds, each answered as right says for its number (0 to 3).
    void playQuiz(const std::function<bool(int)> &right)
    {
        session.startButton(0);
        for (int question = 0; question < 4; ++question)
            answer(right(question));
    }
    std::string askedGerman() const { return session.levelBirds()[std::size_t(session.quiz().currentBird)].Name.value(); }

    BirdFolder folder;
    Pictures pictures;
    QuizSession session;
};

} // namespace

class TestSessionDays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }

    // Missed in the evening of day 1, due on the morning of day 2, asked first; kept as the player's, by the
    // bird's German name, with the kind of round.
    void missedBirdsAreDueTheNextDay()
    {
        FakeProgress progress;
        progress.setDay(17, 19);
        std::vector<std::string> missed;
        {
            Day day1(progress, GardenBirds());
            QCOMPARE(day1.session.view().dueCaption, std::string("Fällige Vögel (0 + 4 neue)"));
            day1.session.startButton(0);
            for (int question = 0; question < 4; ++question) {
                const bool right = question % 2 == 0;
                if (!right)
                    missed.push_back(day1.askedGerman());
                day1.answer(right);
            }
            QCOMPARE(progress.kept.size(), std::size_t(4));
            QCOMPARE(progress.kept[1].player, std::string("Anna"));
            QCOMPARE(progress.kept[1].bird, missed[0]);
            QVERIFY(!progress.kept[1].right);
            QCOMPARE(progress.kept[1].round, AskedBirds::Level);
            QCOMPARE(day1.session.view().dueCaption, std::string("Fällige Vögel (0)"));
        }

        progress.setDay(18, 7);
        Day day2(progress, GardenBirds());
        QCOMPARE(day2.session.view().dueCaption, std::string("Fällige Vögel (2)"));
        day2.session.startDueRound();
        QCOMPARE(day2.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 2"));
        QCOMPARE(day2.session.view().windowTitle, std::string("Tirilo – Fällige Vögel"));
        std::vector<std::string> asked{day2.askedGerman()};
        day2.answer(true);
        asked.push_back(day2.askedGerman());
        day2.answer(true);
        std::sort(asked.begin(), asked.end());
        std::sort(missed.begin(), missed.end());
        QCOMPARE(asked, missed);
        QCOMPARE(progress.kept.back().round, AskedBirds::Due);
        QCOMPARE(day2.session.view().dueCaption, std::string("Fällige Vögel (0)"));

        // Nothing left today: the box says when the next bird is due, and no round starts.
        day2.session.newQuiz();
        day2.session.startDueRound();
        const std::optional<MessageView> box = day2.session.takeMessage();
        QVERIFY(box);
        QCOMPARE(box->title, std::string("Fällige Vögel"));
        QVERIFY2(QString::fromStdString(box->text).contains(" fällig."), box->text.c_str());
        QCOMPARE(day2.session.view().startCaption, std::string("Start"));
    }

    // A bird the player knew, missed in the evening, comes back the next morning although its stability
    // after the lapse is some days: right on day 1, due and right on day 4, missed that evening, due on day 5.
    void knownBirdMissedIsDueTheNextMorning()
    {
        FakeProgress progress;
        progress.setDay(1, 10);
        {
            Day day1(progress, GardenBirds());
            day1.playQuiz([](int) { return true; });
        }
        progress.setDay(4, 8);
        std::string missed;
        {
            Day day4(progress, GardenBirds());
            QCOMPARE(day4.session.view().dueCaption, std::string("Fällige Vögel (4)"));
            day4.session.startDueRound();
            for (int question = 0; question < 4; ++question)
                day4.answer(true);
            QCOMPARE(day4.session.view().dueCaption, std::string("Fällige Vögel (0)"));
            progress.setDay(4, 20);
            day4.session.newQuiz();
            day4.session.startButton(0);
            missed = day4.askedGerman();
            day4.answer(false);
            for (int question = 1; question < 4; ++question)
                day4.answer(true);
        }
        progress.setDay(5, 7);
        Day day5(progress, GardenBirds());
        QCOMPARE(day5.session.view().dueCaption, std::string("Fällige Vögel (1)"));
        day5.session.startDueRound();
        QCOMPARE(day5.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 1"));
        QCOMPARE(day5.askedGerman(), missed);
    }

    // Birds never seen come after the due ones, at most ten new a day over every round of that day.
    void newBirdsAFewADay()
    {
        FakeProgress progress;
        progress.setDay(17, 10);
        Day day(progress, FourteenBirds());
        day.session.startDueRound();
        QCOMPARE(day.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 10"));
        for (int question = 0; question < 10; ++question)
            day.answer(true);
        day.session.newQuiz();
        day.session.startDueRound();
        const std::optional<MessageView> box = day.session.takeMessage();
        QVERIFY(box);
        QCOMPARE(box->text, std::string("Heute ist in dieser Gruppe kein Vogel mehr fällig. Der nächste ist morgen fällig."));
    }

    // With two players each is asked from their own list, player 1 first; when one list runs out the other
    // goes on.
    void twoPlayersEachTheirOwn()
    {
        FakeProgress progress;
        progress.setDay(17, 19);
        {
            Day day1(progress, GardenBirds());
            day1.playQuiz([](int question) { return question != 0; }); // Anna misses one bird
        }
        progress.setDay(18, 8);
        Day day2(progress, GardenBirds());
        day2.session.choosePlayers(2);
        QCOMPARE(day2.session.view().dueCaption, std::string("Fällige Vögel (1 + 4 neue)"));
        day2.session.startDueRound();
        // Anna has one bird due; Ben has never played: his four birds are new to him.
        QCOMPARE(day2.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 5"));
        std::vector<std::string> players;
        for (int question = 0; question < 5; ++question) {
            day2.answer(true);
            players.push_back(progress.kept.back().player);
        }
        QCOMPARE(players, (std::vector<std::string>{"Anna", "Ben", "Ben", "Ben", "Ben"}));
    }

    // The caption promises what the round brings: the birds due, and the new ones it would ask today, after
    // the day's limit and the number of questions, over both players.
    void captionCountsTheNewBirds()
    {
        FakeProgress progress;
        progress.setDay(17, 10);
        Day day(progress, FourteenBirds());
        QCOMPARE(day.session.view().dueCaption, std::string("Fällige Vögel (0 + 10 neue)"));
        day.session.choosePlayers(2);
        QCOMPARE(day.session.view().dueCaption, std::string("Fällige Vögel (0 + 20 neue)"));
        day.session.chooseQuestionLimit(10);
        QCOMPARE(day.session.view().dueCaption, std::string("Fällige Vögel (0 + 10 neue)"));
        day.session.choosePlayers(1);
        day.session.chooseQuestionLimit(0);
        day.session.startDueRound();
        day.answer(false);
        for (int question = 1; question < 10; ++question)
            day.answer(true);
        // Today's ten new birds are met: none more until tomorrow, when the one missed is due as well.
        QCOMPARE(day.session.view().dueCaption, std::string("Fällige Vögel (0)"));
        progress.setDay(18, 8);
        day.session.newQuiz();
        QCOMPARE(day.session.view().dueCaption, std::string("Fällige Vögel (1 + 4 neue)"));
    }

    // With two players and nothing due today, the box names the sooner of their next days, whichever
    // player's it is: a round is worth starting as soon as one of them has a bird due.
    void nextDueOfTwoPlayersIsTheSooner_data()
    {
        QTest::addColumn<bool>("firstMisses"); // player 1 misses every bird and player 2 none, or the reverse
        QTest::newRow("player 1 due sooner") << true;
        QTest::newRow("player 2 due sooner") << false;
    }
    void nextDueOfTwoPlayersIsTheSooner()
    {
        QFETCH(bool, firstMisses);
        FakeProgress progress;
        progress.setDay(17, 19);
        Day day(progress, GardenBirds());
        // Each plays the level alone first: a missed bird is due tomorrow, a known one days later.
        for (const std::string player : {"Anna", "Ben"}) {
            day.session.namePlayers(player, "Spieler 2");
            day.session.newQuiz();
            day.session.startButton(0);
            const bool misses = (player == "Anna") == firstMisses;
            for (int question = 0; question < 4; ++question)
                day.answer(!misses);
        }
        const std::string tomorrow = "Heute ist in dieser Gruppe kein Vogel mehr fällig. Der nächste ist morgen fällig.";
        const auto nextDueBox = [&] {
            day.session.newQuiz();
            day.session.startDueRound();
            const std::optional<MessageView> box = day.session.takeMessage();
            return box ? box->text : std::string("no box");
        };
        day.session.namePlayers(firstMisses ? "Ben" : "Anna", "Spieler 2");
        const std::string laterAlone = nextDueBox();
        QVERIFY2(laterAlone != tomorrow && laterAlone.ends_with(" fällig."), laterAlone.c_str());

        day.session.choosePlayers(2);
        day.session.namePlayers("Anna", "Ben");
        QCOMPARE(nextDueBox(), tomorrow);
    }

    // Two players of one name are one learner: within the session, what either of them answers is the
    // memory of both, so every bird either missed is due the next morning.
    void twoPlayersOfOneNameShareTheirMemory()
    {
        FakeProgress progress;
        progress.setDay(17, 19);
        Day day(progress, GardenBirds());
        day.session.choosePlayers(2);
        day.session.namePlayers("Anna", "Anna");
        day.session.startButton(0);
        for (int question = 0; question < 4; ++question)
            day.answer(false); // two birds missed by each turn
        QCOMPARE(progress.kept.size(), std::size_t(4));

        progress.setDay(18, 8);
        day.session.newQuiz();
        QCOMPARE(day.session.view().dueCaption, std::string("Fällige Vögel (4)"));
    }

    // A bird first seen on an earlier day and reviewed today is no new bird of today: after a round of ten
    // reviews, the day's new birds are still to come.
    void reviewsLeaveRoomForNewBirds()
    {
        const std::vector<TestBird> birds = FourteenBirds();
        FakeProgress progress;
        progress.setDay(17, 10);
        {
            Day day1(progress, birds);
            day1.session.startDueRound();
            QCOMPARE(day1.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 10"));
            for (int question = 0; question < 10; ++question)
                day1.answer(false);
        }
        progress.setDay(18, 10);
        Day day2(progress, birds);
        day2.session.chooseQuestionLimit(10);
        day2.session.startDueRound();
        QCOMPARE(day2.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 10"));
        for (int question = 0; question < 10; ++question)
            day2.answer(true);
        day2.session.newQuiz();
        day2.session.startDueRound();
        QVERIFY(!day2.session.takeMessage());
        QCOMPARE(day2.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 4"));
    }

    // Without a place to keep progress, nothing is offered that would need it.
    void withoutProgressNothingIsDue()
    {
        BirdFolder folder(GardenBirds(), false);
        Pictures pictures;
        QuizSession session(pictures, ",", folder.path().toStdString());
        session.create(1);
        QVERIFY(!session.view().dueShown);
        session.startDueRound();
        QVERIFY(!session.takeMessage());
        QCOMPARE(session.view().startCaption, std::string("Start"));
    }
};

QTEST_GUILESS_MAIN(TestSessionDays)
#include "tst_sessiondays.moc"
