#pragma once

#include "BirdSource.h"
#include "DataFiles.h"

#include <vector>

// Turns the bird lines into the records of both data files, German names in their ASCII spelling with the
// Umlaut code that gives them back, or in UTF-8 where no code does. Every fault of every line is appended to
// problems.
BirdCatalogues RecordsFromSource(const std::vector<SourceLine> &lines, std::vector<SourceProblem> &problems);
