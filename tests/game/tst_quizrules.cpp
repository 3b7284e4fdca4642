// The quiz's rules without a window: totals, the draw, counting, judging, turns, scores and the end.
#include "Quiz.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Plays a whole quiz as the start button does (the first question always comes), answering right as listed
// (cycled), and returns the birds in the order drawn.
std::vector<int> Play(Quiz &quiz, TTLBooleans &shown, const std::vector<bool> &rightAnswers)
{
    std::vector<int> drawn;
    std::size_t answered = 0;
    do {
        const std::optional<int> bird = quiz.drawBird(shown);
        if (!bird)
            break;
        drawn.push_back(*bird);
        quiz.countQuestion();
        const bool right = rightAnswers[answered++ % rightAnswers.size()];
        quiz.judge(right ? "Amsel" : "-Keine Antwort-", "Amsel");
    } while (!quiz.over());
    return drawn;
}

} // namespace

class TestQuizRules : public QObject
{
    Q_OBJECT

private slots:
    void wholeQuiz_data()
    {
        QTest::addColumn<int>("birds");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("asked1");
        QTest::addColumn<int>("asked2");
        QTest::newRow("one player, twelve birds") << 12 << 1 << 12 << 12 << 0;
        QTest::newRow("two players, even count") << 12 << 2 << 12 << 6 << 6;
        QTest::newRow("two players, odd count drops the last bird") << 7 << 2 << 6 << 3 << 3;
        QTest::newRow("two players, one bird") << 1 << 2 << 0 << 1 << 0;
        QTest::newRow("one player, one bird") << 1 << 1 << 1 << 1 << 0;
    }
    void wholeQuiz()
    {
        QFETCH(int, birds);
        QFETCH(int, players);
        QFETCH(int, total);
        QFETCH(int, asked1);
        QFETCH(int, asked2);
        Quiz quiz;
        quiz.seed(7);
        TTLBooleans shown(std::size_t(birds + 1), false);
        quiz.start(birds, players);
        QCOMPARE(quiz.questionTotal, total);
        const std::vector<int> drawn = Play(quiz, shown, {true});
        QCOMPARE(quiz.asked1, asked1);
        QCOMPARE(quiz.asked2, asked2);
        // Each bird once, never one beyond the total (bird 1 at least, as with two players and one bird).
        const std::set<int> distinct(drawn.begin(), drawn.end());
        QCOMPARE(distinct.size(), drawn.size());
        QCOMPARE(int(drawn.size()), std::max(total, 1));
        QVERIFY(*distinct.begin() >= 1);
        QVERIFY(*distinct.rbegin() <= std::max(total, 1));
        QVERIFY(!shown[std::size_t(birds)] || total == birds || birds == 1);
        QVERIFY(quiz.over());
    }

    // Questions 1, 3, 5 ... go to player 1, 2, 4, 6 ... to player 2; the turn passes after every answer.
    void turnsAndScores()
    {
        Quiz quiz;
        TTLBooleans shown(5, false);
        quiz.start(4, 2);
        QVERIFY(quiz.player1sTurn());
        const struct
        {
            bool right;
            bool player1Next;
            int asked1, asked2, right1, right2;
            const char *score1;
            const char *score2;
        } steps[] = {
            {true, false, 1, 0, 1, 0, "100 %", ""}, // player 2 not asked yet: no score
            {false, true, 1, 1, 1, 0, "100 %", "0 %"},
            {false, false, 2, 1, 1, 0, "50 %", "0 %"},
            {true, true, 2, 2, 1, 1, "50 %", "50 %"},
        };
        for (const auto &step : steps) {
            QVERIFY(quiz.drawBird(shown));
            quiz.countQuestion();
            QCOMPARE(quiz.judge(step.right ? "Amsel" : "Meise, Kohl", "Amsel"), step.right);
            QCOMPARE(quiz.player1sTurn(), step.player1Next);
            QCOMPARE(quiz.asked1, step.asked1);
            QCOMPARE(quiz.asked2, step.asked2);
            QCOMPARE(quiz.right1, step.right1);
            QCOMPARE(quiz.right2, step.right2);
            QCOMPARE(QString::fromStdString(quiz.score1(",")), QString(step.score1));
            QCOMPARE(QString::fromStdString(quiz.score2(",")), QString(step.score2));
        }
        QVERIFY(quiz.over());
    }

    void judging_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("rightName");
        QTest::addColumn<bool>("right");
        QTest::newRow("same name") << "Grünling"
                                   << "Grünling" << true;
        QTest::newRow("no answer") << "-Keine Antwort-"
                                   << "Amsel" << false;
        QTest::newRow("case differs") << "amsel"
                                      << "Amsel" << false;
        QTest::newRow("trailing blank counts") << "Amsel "
                                               << "Amsel" << false;
        QTest::newRow("other bird of the same genus") << "Meise, blau"
                                                      << "Meise, Kohl" << false;
    }
    void judging()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, rightName);
        QFETCH(bool, right);
        Quiz quiz;
        quiz.start(1, 1);
        quiz.countQuestion();
        QCOMPARE(quiz.judge(chosen.toStdString(), rightName.toStdString()), right);
        QCOMPARE(quiz.right1, right ? 1 : 0);
    }

    // The same seed draws the same birds, so that a failing draw can be replayed.
    void seededDrawRepeats()
    {
        std::vector<int> runs[2];
        for (auto &run : runs) {
            Quiz quiz;
            quiz.seed(2024);
            TTLBooleans shown(41, false);
            quiz.start(40, 1);
            run = Play(quiz, shown, {true, false});
        }
        QCOMPARE(runs[0], runs[1]);
    }

    // Every open bird among the first questionTotal is as likely as any other to come up, whatever its place
    // in the catalogue; shown birds and birds beyond the total never do.
    void drawIsUniform_data()
    {
        QTest::addColumn<QString>("shown"); // one mark per bird from bird 1: "x" shown, "-" open
        QTest::addColumn<int>("total");
        QTest::newRow("twelve birds, none shown") << "------------" << 12;
        QTest::newRow("birds 1 and 3 shown") << "x-x--" << 5;
        QTest::newRow("birds beyond the total stay out") << "--------" << 4;
    }
    void drawIsUniform()
    {
        QFETCH(QString, shown);
        QFETCH(int, total);
        TTLBooleans marks{false};
        for (QChar mark : shown)
            marks.push_back(mark == 'x');
        std::vector<int> open;
        for (int bird = 1; bird <= total; ++bird)
            if (!marks[std::size_t(bird)])
                open.push_back(bird);
        // One quiz started again and again draws on from the same seeded generator, as a window does.
        Quiz quiz;
        quiz.seed(11);
        const int draws = 6000;
        std::vector<int> drawn(marks.size(), 0);
        for (int i = 0; i < draws; ++i) {
            TTLBooleans fresh = marks;
            quiz.start(total, 1);
            const std::optional<int> bird = quiz.drawBird(fresh);
            QVERIFY(bird);
            ++drawn[std::size_t(*bird)];
        }
        // Six standard deviations of a fair draw: a sound draw never strays so far, an ordered one always.
        const double p = 1.0 / double(open.size());
        const double expected = draws * p;
        const double bound = 6 * std::sqrt(draws * p * (1 - p));
        for (int bird = 1; bird < int(marks.size()); ++bird) {
            const bool isOpen = std::find(open.begin(), open.end(), bird) != open.end();
            const int count = drawn[std::size_t(bird)];
            QVERIFY2(isOpen ? std::abs(count - expected) <= bound : count == 0,
                     qPrintable(QString("bird %1 drawn %2 times of %3").arg(bird).arg(count).arg(draws)));
        }
    }

    // Birds already shown (by pictures that failed) are passed over; with none left the draw gives none.
    void drawWithFewerBirdsLeft()
    {
        Quiz quiz;
        TTLBooleans shown{false, true, false, true};
        quiz.start(3, 1);
        const std::optional<int> bird = quiz.drawBird(shown);
        QCOMPARE(bird, std::optional<int>(2));
        QCOMPARE(quiz.currentBird, 2);
        QVERIFY(shown[2]);
        QCOMPARE(quiz.drawBird(shown), std::optional<int>());
    }
};

QTEST_GUILESS_MAIN(TestQuizRules)
#include "tst_quizrules.moc"
