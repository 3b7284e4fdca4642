#include "SchemaSteps.h"

namespace {

// Each step, in order: steps[v] takes version v to v + 1. A new version is one more step at the end, and a
// store of any earlier version comes up through every step after its own.
const std::vector<std::vector<std::string>> steps = {
    // 0 → 1: the players, and every judged answer of theirs. uid is a random key given when the answer is
    // recorded, so that reading in another computer's store never counts an answer twice.
    {"CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
     "CREATE TABLE answers (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, "
     "player INTEGER NOT NULL REFERENCES players (id), utc_millis INTEGER NOT NULL, bird TEXT NOT NULL, "
     "named_bird TEXT NOT NULL, answer TEXT NOT NULL, is_right INTEGER NOT NULL, level TEXT NOT NULL, "
     "data_folder TEXT NOT NULL, round TEXT NOT NULL)"},
    // 1 → 2: one player's answers in time order without reading everyone's.
    {"CREATE INDEX answers_by_player ON answers (player, utc_millis)"},
};

const std::vector<TableShape> tablesSinceVersion1 = {
    {"players", {"id", "name"}},
    {"answers",
     {"id", "uid", "player", "utc_millis", "bird", "named_bird", "answer", "is_right", "level", "data_folder",
      "round"}},
};

} // namespace

static_assert(CurrentSchemaVersion == 2, "one step per version");

const std::vector<std::string> &SchemaStep(int from)
{
    return steps.at(std::size_t(from));
}

const std::vector<TableShape> &TablesOf(int)
{
    // The columns have not changed since version 1; a step that changes them gives its version a list here.
    return tablesSinceVersion1;
}
