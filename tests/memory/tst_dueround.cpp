// The round of the birds due: its order, its limits, two players in turns, a month of days played, and
// memories no store should hold.
#include "DueRound.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <map>
#include <random>

using namespace fsrs;
using namespace std::chrono;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

constexpr sys_days Today = 2026y / June / 10;

// A bird last answered daysAgo days before today, with the given stability.
Candidate Seen(int bird, double stability, int daysAgo)
{
    return {bird, MemoryState{stability, 5, Today - days{daysAgo}}};
}

Candidate Unseen(int bird)
{
    return {bird, std::nullopt};
}

// The birds 100, 101, … never seen.
std::vector<Candidate> UnseenBirds(int count)
{
    std::vector<Candidate> birds;
    for (int i = 0; i < count; ++i)
        birds.push_back(Unseen(100 + i));
    return birds;
}

std::vector<int> Range(int from, int count)
{
    std::vector<int> birds;
    for (int i = 0; i < count; ++i)
        birds.push_back(from + i);
    return birds;
}

} // namespace

class TestDueRound : public QObject
{
    Q_OBJECT

private slots:
    // Due birds by lowest chance of recall (equal ones in the given order), then new ones in the given
    // order; birds not yet due are left out and not counted.
    void orderOfTheRound()
    {
        const std::vector<Candidate> candidates{Seen(1, 2, 3),  Unseen(2),        Seen(3, 2, 9),
                                                Seen(4, 10, 3), Seen(5, 4, 4),    Seen(6, 2, 3),
                                                Unseen(7),      Seen(8, 0.212, 1)};
        QCOMPARE(dueRound(candidates, Today, {}), (std::vector<int>{8, 3, 1, 6, 2, 7}));
        QCOMPARE(dueCount(candidates, Today), 4);
    }

    void limits_data()
    {
        QTest::addColumn<int>("introducedToday");
        QTest::addColumn<int>("newPerDay");
        QTest::addColumn<int>("most");
        QTest::addColumn<std::vector<int>>("expected");
        const std::vector<int> due{1, 2, 3};
        const auto with = [&due](std::vector<int> fresh) {
            std::vector<int> all = due;
            all.insert(all.end(), fresh.begin(), fresh.end());
            return all;
        };
        QTest::newRow("10 new a day") << 0 << 10 << 0 << with(Range(100, 10));
        QTest::newRow("3 already met today") << 3 << 10 << 0 << with(Range(100, 7));
        QTest::newRow("all met today") << 10 << 10 << 0 << due;
        QTest::newRow("more met than allowed") << 14 << 10 << 0 << due;
        QTest::newRow("negative count met") << -5 << 10 << 0 << with(Range(100, 10));
        QTest::newRow("negative allowance") << 0 << -1 << 0 << due;
        QTest::newRow("5 in all: due ones first") << 0 << 10 << 5 << with(Range(100, 2));
        QTest::newRow("2 in all: due ones only") << 0 << 10 << 2 << std::vector<int>{1, 2};
        QTest::newRow("negative most: all") << 0 << 10 << -4 << with(Range(100, 10));
    }
    void limits()
    {
        QFETCH(int, introducedToday);
        QFETCH(int, newPerDay);
        QFETCH(int, most);
        QFETCH(std::vector<int>, expected);
        std::vector<Candidate> candidates{Seen(1, 1, 30), Seen(2, 1, 20), Seen(3, 1, 10)};
        for (const Candidate &bird : UnseenBirds(15))
            candidates.push_back(bird);
        QCOMPARE(dueRound(candidates, Today, {introducedToday, newPerDay, most}), expected);
        // Sized without being planned, the round is the same: its due birds, then its new ones (from 100).
        const RoundSize size = roundSize(candidates, Today, {introducedToday, newPerDay, most});
        QCOMPARE(size.due, 3);
        QCOMPARE(size.dueAsked, int(std::count_if(expected.begin(), expected.end(), [](int bird) { return bird < 100; })));
        QCOMPARE(size.freshAsked, int(expected.size()) - size.dueAsked);
    }

    // When the round is empty, the day it will not be; today when it is not.
    void nextDay_data()
    {
        QTest::addColumn<bool>("withUnseen");
        QTest::addColumn<int>("introducedToday");
        QTest::addColumn<int>("inDays");
        QTest::newRow("a bird due: today") << false << 0 << 0;
        QTest::newRow("new birds allowed: today") << true << 3 << 0;
        QTest::newRow("new birds held back: tomorrow") << true << 10 << 1;
    }
    void nextDay()
    {
        QFETCH(bool, withUnseen);
        QFETCH(int, introducedToday);
        QFETCH(int, inDays);
        std::vector<Candidate> candidates{Seen(1, 30, 2), Seen(2, 6.5, 1)};
        if (inDays == 0 && !withUnseen)
            candidates.push_back(Seen(3, 1, 2));
        if (withUnseen)
            candidates.push_back(Unseen(4));
        QCOMPARE(nextDueDay(candidates, Today, {introducedToday}), std::optional(Today + days{inDays}));
    }
    void nextDayWithoutNewBirds()
    {
        const std::vector<Candidate> candidates{Seen(1, 30, 2), Seen(2, 6.5, 1), Seen(3, 11, 5)};
        QCOMPARE(nextDueDay(candidates, Today, {}), std::optional(Today + days{6}));
        QCOMPARE(nextDueDay({Unseen(1)}, Today, {0, 0}), std::nullopt);
        QCOMPARE(nextDueDay({}, Today, {}), std::nullopt);
    }

    // Player 1 first, then in turns; one list running out leaves the other player to go on.
    void twoPlayers_data()
    {
        QTest::addColumn<std::vector<int>>("first");
        QTest::addColumn<std::vector<int>>("second");
        QTest::addColumn<int>("most");
        QTest::addColumn<std::vector<int>>("players");
        QTest::addColumn<std::vector<int>>("birds");
        QTest::newRow("equal lists") << Range(1, 2) << Range(11, 2) << 0 << std::vector<int>{1, 2, 1, 2}
                                     << std::vector<int>{1, 11, 2, 12};
        QTest::newRow("player 2 runs out")
            << Range(1, 4) << Range(11, 1) << 0 << std::vector<int>{1, 2, 1, 1, 1}
            << std::vector<int>{1, 11, 2, 3, 4};
        QTest::newRow("player 1 runs out") << Range(1, 1) << Range(11, 3) << 0 << std::vector<int>{1, 2, 2, 2}
                                           << std::vector<int>{1, 11, 12, 13};
        QTest::newRow("player 1 has none")
            << std::vector<int>{} << Range(11, 2) << 0 << std::vector<int>{2, 2} << std::vector<int>{11, 12};
        QTest::newRow("at most 3 over both")
            << Range(1, 4) << Range(11, 4) << 3 << std::vector<int>{1, 2, 1} << std::vector<int>{1, 11, 2};
        QTest::newRow("nothing") << std::vector<int>{} << std::vector<int>{} << 5 << std::vector<int>{}
                                 << std::vector<int>{};
    }
    void twoPlayers()
    {
        QFETCH(std::vector<int>, first);
        QFETCH(std::vector<int>, second);
        QFETCH(int, most);
        QFETCH(std::vector<int>, players);
        QFETCH(std::vector<int>, birds);
        std::vector<int> actualPlayers, actualBirds;
        for (const Turn &turn : interleave(first, second, most)) {
            actualPlayers.push_back(turn.player);
            actualBirds.push_back(turn.bird);
        }
        QCOMPARE(actualPlayers, players);
        QCOMPARE(actualBirds, birds);
    }

    // A month of days, two rounds a day, 30 birds: a bird always missed comes back every day, one always
    // named rightly comes back at growing intervals, no day brings more than 10 new birds, and the learner,
    // right nine times in ten, ends with birds secure. (It takes milliseconds.)
    void aMonthOfDays()
    {
        std::vector<Candidate> birds = UnseenBirds(30);
        const int alwaysMissed = 100, alwaysRight = 101;
        std::map<int, std::vector<int>> askedOn;
        std::mt19937 chance(27);
        for (int day = 0; day < 31; ++day) {
            const sys_days today = Today + days{day};
            int introduced = 0;
            for (int round = 0; round < 2; ++round) {
                const std::vector<int> asked = dueRound(birds, today, {introduced});
                for (const int bird : asked) {
                    Candidate &candidate = birds[std::size_t(bird - 100)];
                    const bool right = bird == alwaysRight || (bird != alwaysMissed && chance() % 10 != 0);
                    const Grade grade = right ? Grade::Good : Grade::Again;
                    introduced += candidate.memory ? 0 : 1;
                    candidate.memory =
                        candidate.memory ? next(*candidate.memory, grade, today) : first(grade, today);
                    askedOn[bird].push_back(day);
                }
            }
            QVERIFY(introduced <= NewBirdsPerDay);
        }
        QCOMPARE(askedOn[alwaysMissed], Range(0, 31));
        const std::vector<int> &right = askedOn[alwaysRight];
        QVERIFY(right.size() >= 3);
        for (std::size_t i = 2; i < right.size(); ++i)
            QVERIFY2(right[i] - right[i - 1] > right[i - 1] - right[i - 2], "intervals grow");
        QCOMPARE(stage(birds[1].memory), Stage::Secure);
        QVERIFY(std::count_if(birds.begin(), birds.end(), [](const Candidate &bird) {
                    return stage(bird.memory) == Stage::Secure;
                }) >= 10);
        QVERIFY(std::none_of(birds.begin(), birds.end(), [](const Candidate &bird) { return !bird.memory; }));
    }

    // A damaged store: never a crash; broken values make a bird due soon, and an answer in the future
    // counts as given today, so that a clock once set ahead does not put a bird off for years.
    void hostileMemories()
    {
        const double NaN = std::numeric_limits<double>::quiet_NaN();
        const double Inf = std::numeric_limits<double>::infinity();
        const std::vector<Candidate> candidates{
            {1, MemoryState{NaN, NaN, Today - days{1}}},
            {2, MemoryState{-Inf, 5, Today - days{1}}},
            {3, MemoryState{Inf, 5, Today - days{1}}},
            {4, MemoryState{1e308, 1e308, Today - days{1}}},
            {5, MemoryState{3, 5, CalendarDay{days{std::numeric_limits<int>::max()}}}},
            {6, MemoryState{3, 5, CalendarDay{days{std::numeric_limits<std::int64_t>::max() / 2}}}},
            {7, MemoryState{3, 5, CalendarDay{days{std::numeric_limits<std::int64_t>::min() / 2}}}},
        };
        QCOMPARE(dueRound(candidates, Today, {}), (std::vector<int>{7, 1, 2, 3}));
        QCOMPARE(dueCount(candidates, Today), 4);
        const std::vector<Candidate> future{candidates[4], candidates[5]};
        QCOMPARE(nextDueDay(future, Today, {}), std::optional(Today + days{4}));
        // A today beyond the last day of the calendar is that day: all is due but what was answered then.
        const CalendarDay farAhead{days{std::numeric_limits<std::int64_t>::max() / 3}};
        QCOMPARE(dueRound(candidates, farAhead, {}), (std::vector<int>{1, 2, 3, 7, 4}));
    }
};

QTEST_GUILESS_MAIN(TestDueRound)
#include "tst_dueround.moc"
