// An answer is judged once: the score, the look back and the row the progress port is given all come from the
// one value the round's judgement returns, whoever answered and whatever language the birds are listed in.
#include "QuizSession.h"
#include "TestBirds.h"

#include <QTest>

#include <algorithm>

namespace {

class Pictures : public PicturePort
{
public:
    void load(const std::string &) override {}
    Outcome tryLoad(const std::string &) override { return Outcome::Loaded; }
};

// A port that keeps nothing but a list of what it was given.
class RecordingPort : public ProgressPort
{
public:
    std::int64_t now() override { return 1'800'000'000'000; }
    void record(const JudgedAnswer &answer) override { recorded.push_back(answer); }
    std::vector<PastAnswer> answersOf(const std::string &) override { return {}; }

    std::vector<JudgedAnswer> recorded;
};

} // namespace

class TestJudgedAnswer : public QObject
{
    Q_OBJECT

private slots:
    void oneJudgementForScoreLookBackAndStore_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("shortNames");
        QTest::newRow("one player, German names") << 1 << true << false;
        QTest::newRow("two players, German short names") << 2 << true << true;
        // The answers are English names, the stored birds German ones: a second judgement by the stored names
        // would differ.
        QTest::newRow("two players, English names") << 2 << false << false;
    }
    void oneJudgementForScoreLookBackAndStore()
    {
        QFETCH(int, players);
        QFETCH(bool, german);
        QFETCH(bool, shortNames);
        const BirdFolder folder(GardenBirds(), false);
        Pictures pictures;
        RecordingPort port;
        QuizSession session(pictures, ",", folder.path().toStdString(), &port);
        session.create(3);
        session.choosePlayers(players);
        session.chooseLanguage(german);
        if (shortNames != session.settings().shortNames)
            session.toggleShortNames();
        QCOMPARE(session.settings().shortNames, shortNames);
        session.namePlayers("Anna", "Ben");

        const std::vector<std::string> &items = *session.view().answers;
        const auto indexOf = [&](const std::string &name) {
            return int(std::find(items.begin(), items.end(), name) - items.begin());
        };
        // Right, wrong naming another bird of the level, right, no answer at all.
        const bool meantRight[] = {true, false, true, false};
        session.startButton(0);
        for (int question = 0; question < 4; ++question) {
            const int bird = session.quiz().currentBird;
            const int turn = session.quizRound().player();
            const int other = bird == 1 ? 2 : 1;
            const int chosen = meantRight[question] ? indexOf(session.displayName(bird))
                               : question == 1      ? indexOf(session.displayName(other))
                                                    : 0;
            session.startButton(chosen);

            QCOMPARE(session.quizRound().answered().size(), std::size_t(question + 1));
            const AnsweredQuestion &listed = session.quizRound().answered().back();
            QCOMPARE(listed.right, meantRight[question]);
            QCOMPARE(listed.player, turn);
            QCOMPARE(port.recorded.size(), std::size_t(question + 1));
            const JudgedAnswer &stored = port.recorded.back();
            QCOMPARE(stored.right, listed.right);
            QCOMPARE(stored.player, std::string(listed.player == 2 ? "Ben" : "Anna"));
            QCOMPARE(stored.answer, listed.answer);
            QCOMPARE(stored.bird, session.levelGermanNames()[std::size_t(listed.bird)]);
            QCOMPARE(stored.namedBird, listed.namedBird > 0
                                           ? session.levelGermanNames()[std::size_t(listed.namedBird)]
                                           : std::string());
            QCOMPARE(session.view().verdict,
                     std::string(listed.right ? "Diese Antwort ist richtig!" : "Diese Antwort ist falsch!"));

            if (const std::optional<MessageView> box = session.takeMessage())
                session.messageClosed(*box);
            else
                session.startButton(session.view().chosenAnswer);
        }

        // Each player's score counts the right answers the look back and the store hold for them.
        const auto rightOf = [&](int player) {
            const std::vector<AnsweredQuestion> &listed = session.quizRound().answered();
            return int(std::count_if(listed.begin(), listed.end(), [&](const AnsweredQuestion &answer) {
                return answer.player == player && answer.right;
            }));
        };
        const auto storedRightOf = [&](const std::string &name) {
            return int(std::count_if(port.recorded.begin(), port.recorded.end(), [&](const JudgedAnswer &answer) {
                return answer.player == name && answer.right;
            }));
        };
        QCOMPARE(session.quiz().right1, rightOf(1));
        QCOMPARE(session.quiz().right2, rightOf(2));
        QCOMPARE(storedRightOf("Anna"), rightOf(1));
        QCOMPARE(storedRightOf("Ben"), rightOf(2));
        QCOMPARE(rightOf(1) + rightOf(2), 2);
    }
};

QTEST_GUILESS_MAIN(TestJudgedAnswer)
#include "tst_judgedanswer.moc"
