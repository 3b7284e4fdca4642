/*
 * Builds per-level views of a catalogue: both functions scan records from index 1 and keep those
 * whose Levels hold the code, behind an empty element 0.
 */
#include "LevelSelection.h"

#include "BirdNames.h"

void SelectLevel(const TTLRecords &source, char levelCode, TTLRecords &levelBirds, TTLBooleans &shown)
{
    levelBirds.clear();
    shown.clear();
    for (std::size_t i = 1; i < source.size(); ++i) {
        if (!source[i].belongsTo(levelCode))
            continue;
        // Element 0 is added only with the first match; shown then gets one flag per element,
        // element 0 included.
        if (levelBirds.empty())
            levelBirds.emplace_back();
        levelBirds.push_back(source[i]);
    }
    shown.assign(levelBirds.size(), false);
}

std::vector<std::string> GermanNamesOfLevel(const TTLRecords &germanCatalogue, char levelCode)
{
    // Unlike SelectLevel, element 0 is present even when no bird matches.
    std::vector<std::string> names(1);
    for (std::size_t bird = 1; bird < germanCatalogue.size(); ++bird)
        if (germanCatalogue[bird].belongsTo(levelCode))
            names.push_back(Trim(germanCatalogue[bird].Name.value()));
    return names;
}
