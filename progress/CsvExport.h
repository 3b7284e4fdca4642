#pragma once

#include "TTLRecord.h"

#include <string>

class ProgressStore;

// The two tables for a teacher's spreadsheet, in the form LibreOffice Calc and Excel open as columns on a
// German system (UTF-8 with a byte order mark, semicolons, German headings, dates as "TT.MM.JJJJ", shares as
// "75 %"). A cell that a spreadsheet would take for a formula starts with an apostrophe, so that a player's
// name cannot run one. Birds are named as German readers spell them, by the Umlaut codes of germanCatalogue
// (the bird list played); a bird not in it keeps the name it is stored under.

// Every stored player's progress: one row per player and bird.
std::string ProgressCsv(ProgressStore &store, const TTLRecords &germanCatalogue);

// One row per stored player: answers, share right, per level of germanCatalogue the birds secure, being
// learnt and new, and the first and last day played.
std::string SummaryCsv(ProgressStore &store, const TTLRecords &germanCatalogue);

// Writes csv to the file at path; throws a ProgressError naming the file when it cannot.
void WriteCsvFile(const std::string &csv, const std::string &path);
