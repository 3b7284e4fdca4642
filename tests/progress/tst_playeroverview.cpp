// What the progress window shows of a player, computed without a display: the stages of a group of birds,
// the rows of the level's birds and the answers per day.
#include "PlayerOverview.h"

#include <QTest>

namespace {

using Stage = fsrs::Stage;
using Names = std::vector<std::string>;

// One summary entry as a test row writes it: a bird, its stage and, optionally, the name most
// often given in its stead.
struct Known
{
    std::string bird;
    Stage stage;
    // Empty by default, so rows without a confusion can list just the bird and its stage.
    std::string namedInstead = {};
};
using Summary = std::vector<Known>;

// A summary as SummarizeBirds gives it: sorted by name.
std::vector<BirdProgress> SummaryOf(Summary known)
{
    // Sorting first lets a test row list its birds in any order and still get the name order the
    // comment above attributes to SummarizeBirds.
    std::sort(known.begin(), known.end(), [](const Known &a, const Known &b) { return a.bird < b.bird; });
    std::vector<BirdProgress> summary;
    for (const Known &bird : known) {
        BirdProgress progress;
        progress.bird = bird.bird;
        // A New bird gets zero asks and any other stage three, so a bird that is in the summary is
        // expected with asked 3 in rowsOfTheLevel. Right is a fixed 2 that no test here checks.
        progress.asked = bird.stage == Stage::New ? 0 : 3;
        progress.right = 2;
        progress.stage = bird.stage;
        progress.mostOftenNamedInstead = bird.namedInstead;
        summary.push_back(progress);
    }
    return summary;
}

// Milliseconds in one day: 24 × 60 × 60 × 1000.
constexpr std::int64_t Day = 86'400'000;
constexpr std::int64_t Noon = 1'760'000'000'000; // a day in October 2025, around noon UTC

// Every answer belongs to the player Anna; named defaults to empty, for answers where no other
// bird was named.
AnswerRecord Answer(std::int64_t utcMillis, const std::string &bird, bool right,
                    const std::string &named = {})
{
    AnswerRecord answer;
    answer.utcMillis = utcMillis;
    answer.player = "Anna";
    answer.bird = bird;
    answer.namedBird = named;
    answer.right = right;
    return answer;
}

} // namespace

class TestPlayerOverview : public QObject
{
    Q_OBJECT

private slots:
    // Each group starts with an empty name that is never counted, so three birds after it give
    // StageCounts{3, 0, 0} when nothing was asked.
    void stagesOfAGroup_data()
    {
        QTest::addColumn<Names>("birds");
        QTest::addColumn<Summary>("summary");
        // The counts are new, learning, secure, in that order: in the second row a secure Star and
        // a learning Zilpzalp leave Amsel new, giving {1, 1, 1}.
        QTest::addColumn<StageCounts>("counts");
        QTest::newRow("nothing asked: all new")
            << Names{"", "Amsel", "Star", "Zilpzalp"} << Summary{} << StageCounts{3, 0, 0};
        QTest::newRow("each stage once")
            << Names{"", "Amsel", "Star", "Zilpzalp"}
            << Summary{{"Star", Stage::Secure}, {"Zilpzalp", Stage::Learning}} << StageCounts{1, 1, 1};
        QTest::newRow("birds of other groups do not count")
            << Names{"", "Amsel", "Star"}
            << Summary{{"Amsel", Stage::Learning}, {"Buchfink", Stage::Secure}, {"Zaunkoenig", Stage::Secure}}
            << StageCounts{1, 1, 0};
        // A bird counts only by its exact name: "Meise, Kohl" matches neither "Meise" nor
        // "Kohlmeise", so both stay new.
        QTest::newRow("a name only close to a known one is new")
            << Names{"", "Meise", "Kohlmeise"} << Summary{{"Meise, Kohl", Stage::Secure}}
            << StageCounts{2, 0, 0};
        // Without even the leading empty name, all counts stay at their default.
        QTest::newRow("an empty group") << Names{} << Summary{{"Star", Stage::Learning}} << StageCounts{};
    }
    void stagesOfAGroup()
    {
        QFETCH(Names, birds);
        QFETCH(Summary, summary);
        QFETCH(StageCounts, counts);
        QCOMPARE(CountStages(birds, SummaryOf(summary)), counts);
    }

    // One row per bird in the level's order; the bird named instead as a bird of the level where it is
    // one (the first of two of one name), else by its German name alone.
    void rowsOfTheLevel_data()
    {
        QTest::addColumn<Names>("level");
        QTest::addColumn<Summary>("summary");
        QTest::addColumn<std::vector<int>>("asked");
        QTest::addColumn<std::vector<int>>("namedInsteadBird");
        QTest::addColumn<Names>("namedInstead");
        // Each expected vector has one entry per level bird after the empty name; namedInsteadBird
        // is that bird's index in the level, and 0 when the name is no bird of the level.
        QTest::newRow("none asked") << Names{"", "Star", "Amsel"} << Summary{} << std::vector<int>{0, 0}
                                    << std::vector<int>{0, 0} << Names{"", ""};
        QTest::newRow("confused with a bird of the level")
            << Names{"", "Star", "Amsel"} << Summary{{"Amsel", Stage::Learning, "Star"}}
            << std::vector<int>{0, 3} << std::vector<int>{0, 1} << Names{"", "Star"};
        QTest::newRow("confused with a bird of another level")
            << Names{"", "Star", "Amsel"} << Summary{{"Star", Stage::Learning, "Buchfink"}}
            << std::vector<int>{3, 0} << std::vector<int>{0, 0} << Names{"Buchfink", ""};
        // Star stands at index 1 and again at 3, and the confusion must point at 1.
        QTest::newRow("two birds of one name: the first")
            << Names{"", "Star", "Amsel", "Star"} << Summary{{"Amsel", Stage::Learning, "Star"}}
            << std::vector<int>{0, 3, 0} << std::vector<int>{0, 1, 0} << Names{"", "Star", ""};
    }
    void rowsOfTheLevel()
    {
        QFETCH(Names, level);
        QFETCH(Summary, summary);
        QFETCH(std::vector<int>, asked);
        QFETCH(std::vector<int>, namedInsteadBird);
        QFETCH(Names, namedInstead);
        const std::vector<LevelBirdProgress> rows = LevelBirdRows(level, SummaryOf(summary));
        // One row fewer than level entries, because entry 0 is the empty name.
        QCOMPARE(rows.size(), level.size() - 1);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Row k describes level entry k + 1.
            QCOMPARE(rows[k].bird, int(k + 1));
            QCOMPARE(rows[k].progress.bird, level[k + 1]);
            QCOMPARE(rows[k].progress.asked, asked[k]);
            QCOMPARE(rows[k].namedInsteadBird, namedInsteadBird[k]);
            QCOMPARE(rows[k].progress.mostOftenNamedInstead, namedInstead[k]);
            // A bird never asked must come back New with no next due day.
            if (asked[k] == 0) {
                QCOMPARE(rows[k].progress.stage, Stage::New);
                QVERIFY(!rows[k].progress.nextDue);
            }
        }
    }

    // Real answers over several days: the groups' stages, today's right answers in the last day of the
    // chart, and the level's rows with their counts and dates.
    void overviewOfAnswers()
    {
        // Today is the local calendar day that contains Noon, and every answer time is a whole
        // number of days away from Noon.
        const CalendarDay today = localDay(Noon);
        const std::vector<AnswerRecord> answers = {
            Answer(Noon - 40 * Day, "Amsel", true),  Answer(Noon - 35 * Day, "Amsel", true),
            Answer(Noon - 10 * Day, "Amsel", true),  Answer(Noon - 2 * Day, "Star", false, "Amsel"),
            Answer(Noon - Day, "Star", true),        Answer(Noon, "Star", false, "Buchfink"),
            Answer(Noon, "Star", false, "Buchfink"), Answer(Noon, "Kiebitz", true),
            Answer(Noon + 3 * Day, "Kiebitz", true), // dated in the future: counted as today's
        };
        // The third level is empty and must still get its own all-zero counts.
        const std::vector<Names> levels = {{"", "Amsel", "Star", "Zilpzalp"}, {"", "Kiebitz"}, {}};
        // The third argument holds the birds whose rows come back, in this order: Star, Amsel,
        // Zilpzalp. The 28 is the number of days in the chart.
        const PlayerOverview overview =
            OverviewOf(answers, levels, {"", "Star", "Amsel", "Zilpzalp"}, today, 28);

        QCOMPARE(overview.levels.size(), std::size_t(3));
        QCOMPARE(overview.levels[0], (StageCounts{1, 1, 1})); // Amsel right three times over 40 days: secure
        // Level two holds only Kiebitz, which is expected to be learning.
        QCOMPARE(overview.levels[1], (StageCounts{0, 1, 0}));
        QCOMPARE(overview.levels[2], StageCounts{});

        QCOMPARE(overview.days.size(), std::size_t(28));
        QCOMPARE(overview.days.back().day, today);
        // Today holds four answers: Star wrong twice and Kiebitz right twice, the future-dated
        // answer included.
        QCOMPARE(overview.days.back().right, 2);
        QCOMPARE(overview.days.back().asked, 4);
        // Index 27 is today, so index 26 is yesterday and holds Star's one right answer.
        QCOMPARE(overview.days[26].right, 1);
        QCOMPARE(overview.days[17].right, 1); // ten days ago
        // Index 0 is 27 days ago; the Amsel answers 35 and 40 days back fall outside the chart.
        QCOMPARE(overview.days.front().asked, 0);

        QCOMPARE(overview.birds.size(), std::size_t(3));
        const LevelBirdProgress &star = overview.birds[0];
        // Star was answered two days ago, yesterday and twice today, and only yesterday's answer
        // was right.
        QCOMPARE(star.progress.asked, 4);
        QCOMPARE(star.progress.right, 1);
        QCOMPARE(star.progress.lastSeenUtc, Noon);
        // Buchfink was named twice and Amsel once. Buchfink is not in this level, so
        // namedInsteadBird stays 0.
        QCOMPARE(star.progress.mostOftenNamedInstead, std::string("Buchfink"));
        QCOMPARE(star.namedInsteadBird, 0);
        // Star is expected due tomorrow, the day after its last answer.
        QCOMPARE(star.progress.nextDue, std::optional<CalendarDay>(today + std::chrono::days(1)));
        // birds[1] is Amsel, with its three right answers 40, 35 and 10 days back.
        QCOMPARE(overview.birds[1].progress.asked, 3);
        QCOMPARE(overview.birds[1].progress.stage, Stage::Secure);
        // Zilpzalp was never answered.
        QCOMPARE(overview.birds[2].progress.asked, 0);
    }
};

QTEST_GUILESS_MAIN(TestPlayerOverview)
#include "tst_playeroverview.moc"
