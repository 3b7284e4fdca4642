/*
 * Tells whether any bird of either catalogue carries a level code, by testing each record after
 * element 0 against every code in LevelCodes.
 */
#include "CatalogueHealth.h"

#include "BirdSource.h"

#include <algorithm>

namespace {

bool AnyBirdHasALevel(const TTLRecords &birds)
{
    // Element 0 is never a bird.
    return std::any_of(birds.begin() + std::min<std::ptrdiff_t>(1, std::ptrdiff_t(birds.size())), birds.end(),
                       [](const TTLRecord &bird) {
                           return std::any_of(LevelCodes.begin(), LevelCodes.end(),
                                              [&](char code) { return bird.belongsTo(code); });
                       });
}

} // namespace

bool NoBirdHasALevel(const BirdCatalogues &catalogues)
{
    return !AnyBirdHasALevel(catalogues.german) && !AnyBirdHasALevel(catalogues.english);
}
