#pragma once

#include "BirdProgress.h"

#include <string>
#include <vector>

// How many birds of a group one player has never been asked, is learning and knows securely.
struct StageCounts
{
    int fresh = 0;    // "neu": never asked
    int learning = 0; // "am Lernen": asked, stability under 21 days
    int secure = 0;   // "sicher": stability of 21 days or more

    bool operator==(const StageCounts &) const = default;
};

// The stages of birds (German full names; empty ones, as element 0 of a level, are left out) by a player's
// summary (sorted by name, as SummarizeBirds gives it): a bird not in it is new.
StageCounts CountStages(const std::vector<std::string> &birds, const std::vector<BirdProgress> &summary);

// A player's progress with one bird of the level, for the table of the progress window.
struct LevelBirdProgress
{
    int bird = 0;             // its index among the level's birds (from 1)
    BirdProgress progress;    // asked 0, stage New and no next due when never asked
    int namedInsteadBird = 0; // the bird most often named instead as an index of the level; 0 when none is
};

// One row per bird of the level, whose German full names are levelBirds (element 0 none), in its order.
std::vector<LevelBirdProgress> LevelBirdRows(const std::vector<std::string> &levelBirds,
                                             const std::vector<BirdProgress> &summary);

// Everything the progress window shows of one player.
struct PlayerOverview
{
    std::vector<StageCounts> levels; // per group of levels, in the order given
    std::vector<DayCount> days;      // answers per day, oldest first, today last
    std::vector<LevelBirdProgress> birds;
};

// The overview of a player's answers: the stages of each group of birds in levels (German full names), the
// answers of the last days days up to today, and the rows of the level's birds (levelBirds, element 0 none).
PlayerOverview OverviewOf(const std::vector<AnswerRecord> &answers,
                          const std::vector<std::vector<std::string>> &levels,
                          const std::vector<std::string> &levelBirds, CalendarDay today, int days);
