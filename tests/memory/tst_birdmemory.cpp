// A bird's memory over real answers: local days in a set time zone, the day a bird is due, its stage.
#include "BirdMemory.h"

#include <QTest>

#include <cstdlib>
#include <ctime>
#include <limits>

using namespace fsrs;
using namespace std::chrono;

namespace {

// Central European time with its summer time rules, written out so that no zone database is needed.
constexpr const char *Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Milliseconds of a UTC time.
qint64 Utc(sys_days day, hours hour, minutes minute = minutes{0})
{
    return duration_cast<milliseconds>((day + hour + minute).time_since_epoch()).count();
}

void UseZone(const char *zone)
{
    setenv("TZ", zone, 1);
    tzset();
}

} // namespace

class TestBirdMemory : public QObject
{
    Q_OBJECT

private slots:
    void init() { UseZone(Berlin); }

    void localDays_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qint64>("utcMillis");
        QTest::addColumn<qint64>("day");
        const auto day = [](sys_days d) { return qint64(d.time_since_epoch().count()); };
        const sys_days jan14 = 2026y / January / 14, jul14 = 2026y / July / 14;
        QTest::newRow("Berlin 20:00 in winter") << Berlin << Utc(jan14, 19h) << day(jan14);
        QTest::newRow("Berlin 00:30 is the next day")
            << Berlin << Utc(jan14, 23h, 30min) << day(jan14 + days{1});
        QTest::newRow("Berlin 00:30 in summer") << Berlin << Utc(jul14, 22h, 30min) << day(jul14 + days{1});
        QTest::newRow("Berlin 23:30 in summer") << Berlin << Utc(jul14, 21h, 30min) << day(jul14);
        QTest::newRow("UTC 23:30") << "UTC0" << Utc(jan14, 23h, 30min) << day(jan14);
        QTest::newRow("New York 22:00 is the day before in UTC")
            << "EST5EDT,M3.2.0,M11.1.0" << Utc(jan14 + days{1}, 3h) << day(jan14);
        QTest::newRow("a millisecond before 1970") << "UTC0" << qint64(-1) << day(1969y / December / 31);
        QTest::newRow("the latest time") << Berlin << std::numeric_limits<qint64>::max() << day(LatestDay);
        QTest::newRow("the earliest time")
            << Berlin << std::numeric_limits<qint64>::min() << day(EarliestDay);
    }
    void localDays()
    {
        QFETCH(QString, zone);
        QFETCH(qint64, utcMillis);
        QFETCH(qint64, day);
        UseZone(qPrintable(zone));
        QCOMPARE(localDay(utcMillis).time_since_epoch().count(), day);
    }

    // Missed at 20:00, due at 07:30 the next morning (but not at 23:00 the same evening); a right answer at
    // 00:30 after it is a day later, not the same day, though UTC still has the same date.
    void missedInTheEveningIsDueTheNextMorning()
    {
        const sys_days jan14 = 2026y / January / 14;
        const auto missed = replay({{Utc(jan14, 19h), false}});
        QVERIFY(missed);
        QVERIFY(!isDue(*missed, localDay(Utc(jan14, 22h))));
        QVERIFY(isDue(*missed, localDay(Utc(jan14 + days{1}, 6h, 30min))));
        QCOMPARE(nextDue(*missed), sys_days{jan14 + days{1}});

        const auto afterMidnight = replay({{Utc(jan14, 23h, 30min), true}, {Utc(jan14, 19h), false}});
        const MemoryState expected = next(first(Grade::Again, jan14), Grade::Good, jan14 + days{1});
        QVERIFY(afterMidnight);
        QCOMPARE(afterMidnight->stability, expected.stability);
        QCOMPARE(afterMidnight->lastDay, expected.lastDay);
    }

    // A bird learnt yesterday: a right answer today puts it off for days, a wrong one brings it back
    // tomorrow.
    void answerTheDayAfterLearning_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("daysAhead");
        QTest::newRow("right: 8 days ahead") << true << 8;
        QTest::newRow("wrong: tomorrow") << false << 1;
    }
    void answerTheDayAfterLearning()
    {
        QFETCH(bool, right);
        QFETCH(int, daysAhead);
        const sys_days yesterday = 2026y / May / 4, today = yesterday + days{1};
        const auto state = replay({{Utc(yesterday, 9h), true}, {Utc(today, 9h), right}});
        QVERIFY(state);
        QCOMPARE(nextDue(*state), today + days{daysAhead});
        QVERIFY(!isDue(*state, today + days{daysAhead - 1}));
        QVERIFY(isDue(*state, today + days{daysAhead}));
    }

    // A bird answered wrong is asked again the next day, whatever stability the lapse leaves it; a right
    // answer after the lapse on the same day lets the stability decide again. Answers as "day/hour/R or W",
    // days of May 2026 in Berlin.
    void lapseIsRelearntTheNextDay_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("dueDay");
        QTest::newRow("learnt, right when due, missed the same evening") << "1/9/R 4/9/R 4/19/W" << 5;
        QTest::newRow("known for weeks, missed on a later day") << "1/9/R 4/9/R 20/9/R 60/9/W" << 61;
        QTest::newRow("missed on its due day") << "1/9/R 4/9/R 18/9/W" << 19;
        QTest::newRow("missed, then right the same day") << "1/9/R 4/9/R 18/9/W 18/19/R" << 20;
        QTest::newRow("right after the lapse the next day") << "1/9/R 4/9/R 18/9/W 19/9/R" << 23;
    }
    void lapseIsRelearntTheNextDay()
    {
        QFETCH(QString, answers);
        QFETCH(int, dueDay);
        std::vector<Answer> given;
        for (const QString &answer : answers.split(' ')) {
            const QStringList parts = answer.split('/');
            // Berlin is two hours ahead of UTC in May.
            given.push_back({Utc(2026y / May / parts[0].toInt(), hours{parts[1].toInt() - 2}), parts[2] == "R"});
        }
        const auto state = replay(given);
        QVERIFY(state);
        const sys_days due = 2026y / May / dueDay;
        QCOMPARE(nextDue(*state), due);
        QVERIFY(!isDue(*state, due - days{1}));
        QVERIFY(isDue(*state, due));
    }

    // The first day whose chance of recall is below 90 %: beyond the stability, also at a whole number.
    void nextDueDay_data()
    {
        QTest::addColumn<double>("stability");
        QTest::addColumn<int>("daysAfter");
        QTest::newRow("exactly 4 days") << 4.0 << 5;
        QTest::newRow("just over 4 days") << 4.0001 << 5;
        QTest::newRow("just under 4 days") << 3.9999 << 4;
        QTest::newRow("a wrong first answer") << 0.212 << 1;
        QTest::newRow("the longest") << MaxStability << 36501;
        QTest::newRow("not a number: the shortest") << std::numeric_limits<double>::quiet_NaN() << 1;
        QTest::newRow("negative: the shortest") << -7.0 << 1;
    }
    void nextDueDay()
    {
        QFETCH(double, stability);
        QFETCH(int, daysAfter);
        const sys_days last = 2026y / May / 4;
        const MemoryState state{stability, 5, last};
        QCOMPARE(nextDue(state), last + days{daysAfter});
        QVERIFY(!isDue(state, last + days{daysAfter - 1}));
        QVERIFY(isDue(state, last + days{daysAfter}));
        // The same as the chance of recall itself wherever it is not 90 % to the last digit.
        if (std::isfinite(stability) && stability > 0 && stability != std::floor(stability)) {
            QVERIFY(recall(daysAfter - 1, stability) >= 0.9);
            QVERIFY(recall(daysAfter, stability) < 0.9);
        }
    }

    void stages_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<double>("stability");
        QTest::addColumn<int>("expected");
        QTest::newRow("never asked: neu") << false << 0.0 << int(Stage::New);
        QTest::newRow("short: am Lernen") << true << 0.212 << int(Stage::Learning);
        QTest::newRow("just under 21 days: am Lernen") << true << 20.999 << int(Stage::Learning);
        QTest::newRow("21 days: sicher") << true << 21.0 << int(Stage::Secure);
        QTest::newRow("damaged: am Lernen")
            << true << std::numeric_limits<double>::infinity() << int(Stage::Learning);
    }
    void stages()
    {
        QFETCH(bool, asked);
        QFETCH(double, stability);
        QFETCH(int, expected);
        const std::optional<MemoryState> state =
            asked ? std::optional(MemoryState{stability, 5, 2026y / May / 4}) : std::nullopt;
        QCOMPARE(int(stage(state)), expected);
    }

    // Answers come in time order whatever the order given; none, no memory; one in the future is its day.
    void replayOrder()
    {
        const sys_days day = 2026y / May / 4;
        const std::vector<Answer> answers{
            {Utc(day, 8h), true}, {Utc(day + days{3}, 8h), false}, {Utc(day + days{9}, 8h), true}};
        const auto inOrder = replay(answers);
        const auto reversed = replay({answers.rbegin(), answers.rend()});
        QVERIFY(inOrder && reversed);
        QCOMPARE(reversed->stability, inOrder->stability);
        QCOMPARE(reversed->difficulty, inOrder->difficulty);
        QCOMPARE(inOrder->lastDay, day + days{9});
        QVERIFY(!replay({}));
    }
};

QTEST_GUILESS_MAIN(TestBirdMemory)
#include "tst_birdmemory.moc"
