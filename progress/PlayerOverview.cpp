/*
 * Answers what the progress window asks about one player. OverviewOf summarizes the answers once
 * and hands that summary to CountStages for each group of birds and to LevelBirdRows for the
 * level's table. Both look birds up with Find, a binary search that works only while the summary
 * stays sorted by name, as SummarizeBirds returns it.
 */
#include "PlayerOverview.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The summary's entry of bird, by binary search of the sorted summary; none when never asked.
const BirdProgress *Find(const std::vector<BirdProgress> &summary, const std::string &bird)
{
    // lower_bound stops at the first entry not less than bird; when bird is absent, the equality
    // check below rejects the larger name found there.
    const auto found = std::lower_bound(
        summary.begin(), summary.end(), bird,
        [](const BirdProgress &entry, const std::string &name) { return entry.bird < name; });
    return found != summary.end() && found->bird == bird ? &*found : nullptr;
}

} // namespace

StageCounts CountStages(const std::vector<std::string> &birds, const std::vector<BirdProgress> &summary)
{
    StageCounts counts;
    for (const std::string &bird : birds) {
        // Empty names, such as element 0 of a level, are skipped instead of being counted as new.
        if (bird.empty())
            continue;
        const BirdProgress *known = Find(summary, bird);
        // A bird that was never asked has no summary entry and counts as new.
        switch (known ? known->stage : fsrs::Stage::New) {
        case fsrs::Stage::New:
            ++counts.fresh;
            break;
        case fsrs::Stage::Learning:
            ++counts.learning;
            break;
        case fsrs::Stage::Secure:
            ++counts.secure;
            break;
        }
    }
    return counts;
}

std::vector<LevelBirdProgress> LevelBirdRows(const std::vector<std::string> &levelBirds,
                                             const std::vector<BirdProgress> &summary)
{
    // Where two birds of the level share a German name, the first is meant, as when judging an answer.
    std::unordered_map<std::string, int> firstOfName;
    // The loop runs backwards, so lower indices overwrite higher ones and each name ends up mapped
    // to its first index: a name at 3 and at 7 keeps 3. Index 0 is left out.
    for (int bird = int(levelBirds.size()) - 1; bird >= 1; --bird)
        firstOfName[levelBirds[std::size_t(bird)]] = bird;
    std::vector<LevelBirdProgress> rows;
    // The guard keeps an empty list from wrapping size() - 1 around to a huge reserve.
    rows.reserve(levelBirds.empty() ? 0 : levelBirds.size() - 1);
    for (std::size_t bird = 1; bird < levelBirds.size(); ++bird) {
        LevelBirdProgress row;
        row.bird = int(bird);
        if (const BirdProgress *known = Find(summary, levelBirds[bird]))
            row.progress = *known;
        else
            row.progress.bird = levelBirds[bird];
        // A confused name that is not among the level's birds leaves namedInsteadBird at 0.
        if (!row.progress.mostOftenNamedInstead.empty())
            if (const auto other = firstOfName.find(row.progress.mostOftenNamedInstead);
                other != firstOfName.end())
                row.namedInsteadBird = other->second;
        rows.push_back(std::move(row));
    }
    return rows;
}

PlayerOverview OverviewOf(const std::vector<AnswerRecord> &answers,
                          const std::vector<std::vector<std::string>> &levels,
                          const std::vector<std::string> &levelBirds, CalendarDay today, int days)
{
    const std::vector<BirdProgress> summary = SummarizeBirds(answers);
    PlayerOverview overview;
    for (const std::vector<std::string> &level : levels)
        overview.levels.push_back(CountStages(level, summary));
    overview.days = AnswersPerDay(answers, today, days);
    overview.birds = LevelBirdRows(levelBirds, summary);
    return overview;
}
