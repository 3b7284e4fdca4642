// The way from the session to the SQLite file and back, without a display: each answer the round judged is a
// row of the store, stamped by the clock the port was given, and a session of the next morning on the same
// file is asked the birds missed the evening before.
#include "LocalTime.h"
#include "ProgressStore.h"
#include "QuizSession.h"
#include "StoredProgress.h"
#include "TestBirds.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::system_clock::time_point;

class Pictures : public PicturePort
{
public:
    void load(const std::string &) override {}
    Outcome tryLoad(const std::string &) override { return Outcome::Loaded; }
};

// Local time on day d of December 2030 at hour h, in the zone the test set.
TimePoint December2030(int day, int hour)
{
    return LocalTime(std::chrono::year{2030} / std::chrono::December / day, hour);
}

std::int64_t MillisOf(TimePoint time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// A session of the garden birds in English, kept in the store file by the test's clock.
struct Sitting
{
    Sitting(const BirdFolder &birds, const std::string &store, const TimePoint &now, int players)
        : kept(store, [&now] { return now; }), session(pictures, ",", birds.path().toStdString(), &kept)
    {
        kept.setDataFolder(birds.path().toStdString());
        session.create(5);
        session.choosePlayers(players);
        session.chooseLanguage(false);
        session.namePlayers("Anna", "Ben");
    }
    // Answers the question on view, right or with no answer, and goes on to the next one or closes the end box.
    void answer(bool right)
    {
        const std::vector<std::string> &items = *session.view().answers;
        const std::string name = session.displayName(session.quiz().currentBird);
        session.startButton(right ? int(std::find(items.begin(), items.end(), name) - items.begin()) : 0);
        if (const std::optional<MessageView> box = session.takeMessage())
            session.messageClosed(*box);
        else
            session.startButton(session.view().chosenAnswer);
    }

    StoredProgress kept;
    Pictures pictures;
    QuizSession session;
};

} // namespace

class TestStoredProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        QVERIFY(store.isValid());
    }

    // Every answer is one row: the player's name, the bird's German name, the English name chosen, right or
    // wrong as the round judged it, the level, the kind of round, the folder, and the time of the port's clock.
    void judgedAnswersAreRowsAtTheClocksTime()
    {
        const BirdFolder birds(GardenBirds(), false);
        const std::string file = store.filePath("rows.sqlite").toStdString();
        TimePoint now = December2030(17, 23) + 30min;
        std::vector<AnswerRecord> expected;
        {
            Sitting sitting(birds, file, now, 2);
            sitting.session.startButton(0);
            for (int question = 0; question < 4; ++question) {
                sitting.answer(question != 1);
                const AnsweredQuestion &judged = sitting.session.quizRound().answered().back();
                const std::vector<std::string> &german = sitting.session.levelGermanNames();
                expected.push_back({MillisOf(now), judged.player == 2 ? "Ben" : "Anna",
                                    german[std::size_t(judged.bird)],
                                    judged.namedBird > 0 ? german[std::size_t(judged.namedBird)] : "",
                                    judged.answer, judged.right, '2', birds.path().toStdString(), RoundKind::Quiz});
                now += 1min;
            }
            QVERIFY(sitting.kept.failure().empty());
        }
        // The name chosen is the English one listed; the bird is kept by its German name.
        QVERIFY(expected[0].right);
        QVERIFY(expected[0].answer != expected[0].bird);

        ProgressStore read(file);
        std::vector<AnswerRecord> rows = read.answersOf("Anna");
        const std::vector<AnswerRecord> ben = read.answersOf("Ben");
        rows.insert(rows.end(), ben.begin(), ben.end());
        std::sort(rows.begin(), rows.end(),
                  [](const AnswerRecord &a, const AnswerRecord &b) { return a.utcMillis < b.utcMillis; });
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            QCOMPARE(rows[row].utcMillis, expected[row].utcMillis);
            QCOMPARE(rows[row].player, expected[row].player);
            QCOMPARE(rows[row].bird, expected[row].bird);
            QCOMPARE(rows[row].right, expected[row].right);
            QVERIFY(rows[row] == expected[row]);
        }
        // 23:30 in Berlin in winter is 22:30 UTC.
        QCOMPARE(rows[0].utcMillis, MillisOf(std::chrono::sys_days{2030y / 12 / 17} + 22h + 30min));
    }

    // The evening's missed bird, read back from the file by a new session the next morning, is the one bird
    // due; the day is the clock's, not the computer's.
    void missedBirdIsDueTheNextMorningFromTheFile()
    {
        const BirdFolder birds(GardenBirds(), false);
        const std::string file = store.filePath("days.sqlite").toStdString();
        TimePoint now = December2030(17, 20);
        std::string missed;
        {
            Sitting evening(birds, file, now, 1);
            evening.session.startButton(0);
            for (int question = 0; question < 4; ++question) {
                const bool right = question != 1;
                if (!right)
                    missed = evening.session.levelGermanNames()[std::size_t(evening.session.quiz().currentBird)];
                evening.answer(right);
            }
            QCOMPARE(evening.session.view().dueCaption, std::string("Fällige Vögel (0)"));
        }

        now = December2030(18, 7);
        Sitting morning(birds, file, now, 1);
        QCOMPARE(morning.session.view().dueCaption, std::string("Fällige Vögel (1)"));
        morning.session.startDueRound();
        QCOMPARE(morning.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 1"));
        QCOMPARE(morning.session.levelGermanNames()[std::size_t(morning.session.quiz().currentBird)], missed);
    }

private:
    QTemporaryDir store;
};

QTEST_GUILESS_MAIN(TestStoredProgress)
#include "tst_storedprogress.moc"
