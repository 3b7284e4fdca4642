#pragma once

#include "BirdCatalogues.h"

// True when not a single bird of either catalogue carries a valid level code ("1" to "4" or "X") in its
// Levels: then no level can ever hold a bird, and the data files are most likely damaged or no bird lists at
// all (junk, or a file cut short of its first record). Also true when both catalogues are empty.
bool NoBirdHasALevel(const BirdCatalogues &catalogues);
