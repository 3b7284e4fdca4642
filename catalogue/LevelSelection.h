#pragma once

#include "TTLRecord.h"

#include <string>
#include <vector>

// Copies the birds of source whose Levels hold levelCode, in catalogue order, into levelBirds (element 0
// empty) with a clear flag each in shown; both stay at length 0 when no bird has the code.
void SelectLevel(const TTLRecords &source, char levelCode, TTLRecords &levelBirds, TTLBooleans &shown);

// The German full names, as stored, of the birds of levelCode in the German catalogue, in catalogue order
// (element 0 empty): the names a player's progress knows them by.
std::vector<std::string> GermanNamesOfLevel(const TTLRecords &germanCatalogue, char levelCode);
