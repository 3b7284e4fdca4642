#include "LevelSelection.h"

void SelectLevel(const TTLRecords &source, char levelCode, TTLRecords &levelBirds, TTLBooleans &shown)
{
    levelBirds.clear();
    shown.clear();
    for (std::size_t i = 1; i < source.size(); ++i) {
        if (!source[i].belongsTo(levelCode))
            continue;
        if (levelBirds.empty())
            levelBirds.emplace_back();
        levelBirds.push_back(source[i]);
    }
    shown.assign(levelBirds.size(), false);
}
