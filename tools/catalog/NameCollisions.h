#pragma once

#include "TTLRecord.h"

#include <string>
#include <vector>

// Findings of two birds of one level that the answer list would show as equal items, in either language,
// with or without short names and simplified English names.
std::vector<std::string> NameCollisions(const TTLRecords &birdsGer, const TTLRecords &birdsEng);
