// The memory model against its published worked values, step by step and over two answers, and against
// values no store should ever hand it.
#include "Fsrs.h"
#include "Near.h"

#include <QTest>

#include <limits>

using namespace fsrs;
using namespace std::chrono;

namespace {

// The day of every first answer, and the "today" of the damaged-state checks, which also count
// their stored last days back from it.
constexpr CalendarDay LearntOn = 2026y / March / 2;
// NaN and Inf feed the damaged-state rows, and NaN also serves as a target chance for interval().
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace

class TestFsrs : public QObject
{
    Q_OBJECT

private slots:
    // The rows where days equal stability give exactly 0.9: stability is the number of days after
    // which recall has fallen to 90 %. At zero days recall is 1 whatever the stability.
    void recallAfterDays_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("recalled");
        QTest::newRow("at once") << 0.0 << 1.0 << 1.0;
        QTest::newRow("1 day, S 2") << 1.0 << 2.0 << 0.9403443;
        QTest::newRow("2 days, S 3") << 2.0 << 3.0 << 0.9253786;
        QTest::newRow("3 days, S 4") << 3.0 << 4.0 << 0.9185229;
        QTest::newRow("S days: 90 %") << 4.0 << 4.0 << 0.9;
        QTest::newRow("5 days, S 2") << 5.0 << 2.0 << 0.8261359;
    }
    void recallAfterDays()
    {
        QFETCH(double, days);
        QFETCH(double, stability);
        QFETCH(double, recalled);
        // Checked within the tolerance of MEMORY_COMPARE_NEAR. The reverse check below is skipped
        // at zero days.
        MEMORY_COMPARE_NEAR(recall(days, stability), recalled);
        // The interval is the curve read backwards: the days after which this chance is reached.
        if (days > 0)
            MEMORY_COMPARE_NEAR(interval(recalled, stability), days);
    }

    // One row per grade, from D = 5 and, with S = 5, the (D, R) the worked values give for it.
    void steps_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<double>("stepped");
        QTest::addColumn<double>("drawnBack");
        // The difficulty and recalled columns are inputs to the two stability steps, not results.
        // Each row takes its own pair so that the four grades also cover four different (D, R)
        // points.
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<double>("recalled");
        QTest::addColumn<double>("afterRight");
        QTest::addColumn<double>("afterWrong");
        QTest::newRow("Again") << 1 << 8.354889 << 8.341763 << 1.0 << 0.9 << 25.602541 << 1.0525396;
        QTest::newRow("Hard") << 2 << 6.6774445 << 6.6659956 << 2.0 << 0.8 << 28.226582 << 1.1894329;
        // Good leaves D = 5 unchanged before it is drawn back, so stepped is exactly 5.0. The
        // drawn-back value is a little lower than stepped in every row.
        QTest::newRow("Good") << 3 << 5.0 << 4.990228 << 3.0 << 0.7 << 58.656002 << 1.3680838;
        QTest::newRow("Easy") << 4 << 3.3225555 << 3.3144615 << 4.0 << 0.6 << 127.226685 << 1.584989;
    }
    void steps()
    {
        QFETCH(int, grade);
        QFETCH(double, stepped);
        QFETCH(double, drawnBack);
        QFETCH(double, difficulty);
        QFETCH(double, recalled);
        QFETCH(double, afterRight);
        QFETCH(double, afterWrong);
        // The rows number the grades 1 to 4 in the order Again, Hard, Good, Easy, and the int is
        // cast straight to Grade.
        const Grade g = Grade(grade);
        // The leading 5 is the old difficulty D in the first two calls and the old stability S in
        // the last two.
        MEMORY_COMPARE_NEAR(detail::steppedDifficulty(5, g), stepped);
        MEMORY_COMPARE_NEAR(detail::nextDifficulty(5, g), drawnBack);
        MEMORY_COMPARE_NEAR(detail::stabilityAfterRecall(5, difficulty, recalled, g), afterRight);
        MEMORY_COMPARE_NEAR(detail::stabilityAfterLapse(5, difficulty, recalled), afterWrong);
    }

    // Worked out by hand from the same-day formula; a right answer never lowers the stability.
    void sameDay_data()
    {
        QTest::addColumn<double>("stability");
        QTest::addColumn<int>("grade");
        QTest::addColumn<double>("after");
        // The starting stabilities 2.3065 and 0.212 are the first stabilities after Good and after
        // Again, as the row names say.
        QTest::newRow("Again after Good's first S") << 2.3065 << 1 << 0.77508398;
        QTest::newRow("Again after Again's first S") << 0.212 << 1 << 0.083356717;
        QTest::newRow("Good grows a short memory") << 0.212 << 3 << 0.24668919;
        // Unchanged here: for a long memory the formula's result would fall below the old 2.3065,
        // and a right answer keeps the old value instead.
        QTest::newRow("Good never lowers") << 2.3065 << 3 << 2.3065;
        QTest::newRow("Hard may lower a long one") << 50.0 << 2 << 23.608053;
    }
    void sameDay()
    {
        QFETCH(double, stability);
        QFETCH(int, grade);
        QFETCH(double, after);
        MEMORY_COMPARE_NEAR(detail::stabilityOnSameDay(stability, Grade(grade)), after);
    }

    // The first answer on LearntOn, the second with the same grade some days later.
    void twoAnswers_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        QTest::newRow("Again, 1 day") << 1 << 1 << 0.10088589 << 8.806304;
        QTest::newRow("Hard, 1 day") << 2 << 1 << 3.2494123 << 6.7404594;
        // Difficulty depends only on the grades, so the 1- and 2-day rows of a grade share it.
        // Stability also grows with the gap, for example Again 0.1009 after 1 day and 0.1128 after
        // 2 days.
        QTest::newRow("Good, 1 day") << 3 << 1 << 7.3153 << 2.1112142;
        // Two Easy answers push difficulty to 1.0, its lower limit, which hostileStates checks as
        // the bottom of the range 1 to 10.
        QTest::newRow("Easy, 1 day") << 4 << 1 << 18.014914 << 1.0;
        QTest::newRow("Again, 2 days") << 1 << 2 << 0.112798266 << 8.806304;
        QTest::newRow("Hard, 2 days") << 2 << 2 << 4.4694576 << 6.7404594;
    }
    void twoAnswers()
    {
        QFETCH(int, grade);
        QFETCH(int, days);
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        const MemoryState learnt = first(Grade(grade), LearntOn);
        QCOMPARE(learnt.lastDay, LearntOn);
        // The int column named days hides std::chrono::days from the using-directive, so the type
        // must be spelled out in full here.
        const MemoryState again = next(learnt, Grade(grade), LearntOn + std::chrono::days{days});
        MEMORY_COMPARE_NEAR(again.stability, stability);
        MEMORY_COMPARE_NEAR(again.difficulty, difficulty);
        QCOMPARE(again.lastDay, LearntOn + std::chrono::days{days});
    }

    // A second answer on the same day takes the same-day step, not the one of a later day; so does one
    // dated before the last answer (a clock set back), which then counts as given today.
    void secondAnswerOnTheSameDay()
    {
        const MemoryState learnt = first(Grade::Again, LearntOn);
        const MemoryState sameDay = next(learnt, Grade::Good, LearntOn);
        // 0.24668919 is the sameDay row "Good grows a short memory", that is, Good applied to
        // Again's first stability of 0.212.
        MEMORY_COMPARE_NEAR(sameDay.stability, 0.24668919);
        MEMORY_COMPARE_NEAR(sameDay.difficulty, detail::nextDifficulty(learnt.difficulty, Grade::Good));
        // A date three days before the last answer still takes the same-day step. The new lastDay
        // is the date the answer was given, not the later stored one.
        const MemoryState earlier = next(learnt, Grade::Good, LearntOn - days{3});
        MEMORY_COMPARE_NEAR(earlier.stability, 0.24668919);
        QCOMPARE(earlier.lastDay, LearntOn - days{3});
    }

    // What a damaged store might hold: never a crash, always a state within the limits.
    void hostileStates_data()
    {
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<int>("grade");
        QTest::addColumn<qint64>("lastDay");
        // CalendarDay counts days since the epoch, so each row's lastDay is an offset from
        // LearntOn in days.
        const qint64 today = LearntOn.time_since_epoch().count();
        QTest::newRow("NaN stability") << NaN << 5.0 << 3 << today - 2;
        QTest::newRow("NaN difficulty") << 5.0 << NaN << 1 << today - 2;
        QTest::newRow("infinite stability") << Inf << 5.0 << 3 << today - 40;
        QTest::newRow("minus infinite stability") << -Inf << -Inf << 3 << today - 1;
        QTest::newRow("negative stability") << -3.0 << 5.0 << 1 << today - 1;
        QTest::newRow("huge values") << 1e300 << 1e300 << 3 << today - 100000;
        // Grades 0 and 9 lie outside the four defined grades.
        QTest::newRow("grade 0") << 5.0 << 5.0 << 0 << today - 3;
        QTest::newRow("grade 9") << 5.0 << 5.0 << 9 << today - 3;
        QTest::newRow("last day far ahead") << 5.0 << 5.0 << 3 << std::numeric_limits<qint64>::max() / 2;
        QTest::newRow("last day far back") << 5.0 << 5.0 << 1 << std::numeric_limits<qint64>::min() / 2;
    }
    void hostileStates()
    {
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        QFETCH(int, grade);
        QFETCH(qint64, lastDay);
        // Built directly, so no validation in first() or next() stands between the store's values
        // and the model.
        const MemoryState damaged{stability, difficulty, CalendarDay{days{lastDay}}};
        // Both the step from the damaged state and a first answer with the same out-of-range grade
        // must end inside the limits.
        for (const MemoryState &state :
             {next(damaged, Grade(grade), LearntOn), first(Grade(grade), LearntOn)}) {
            QVERIFY(state.stability >= MinStability && state.stability <= MaxStability);
            QVERIFY(state.difficulty >= 1 && state.difficulty <= 10);
            // Even when the stored last day lies far ahead, the new lastDay is the day of this
            // answer.
            QCOMPARE(state.lastDay, LearntOn);
        }
        // Fed the raw damaged stability and an elapsed time that may be hugely negative or
        // positive, recall must still lie in (0, 1].
        const double recalled = recall(elapsedDays(damaged.lastDay, LearntOn), stability);
        QVERIFY(recalled > 0 && recalled <= 1);
        QVERIFY(std::isfinite(interval(NaN, stability)) && std::isfinite(interval(-1, stability)));
    }
};

// QTEST_GUILESS_MAIN builds a main() that needs no GUI. The .moc include is needed because a
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
