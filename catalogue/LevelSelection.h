#pragma once

#include "TTLRecord.h"

// Copies the birds of source whose Levels hold levelCode, in catalogue order, into levelBirds (element 0
// empty) with a clear flag each in shown; both stay at length 0 when no bird has the code.
void SelectLevel(const TTLRecords &source, char levelCode, TTLRecords &levelBirds, TTLBooleans &shown);
