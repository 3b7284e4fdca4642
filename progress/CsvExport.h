#pragma once

#include <string>

class ProgressStore;

// Every stored player's progress as a table for a teacher's spreadsheet: one row per player and bird, in
// the form LibreOffice Calc and Excel open as columns on a German system (UTF-8 with a byte order mark,
// semicolons, German headings, dates as "TT.MM.JJJJ", shares as "75 %"). A cell that a spreadsheet would
// take for a formula starts with an apostrophe, so that a player's name cannot run one.
std::string ProgressCsv(ProgressStore &store);

// Writes ProgressCsv(store) to the file at path; throws a ProgressError naming the file when it cannot.
void ExportProgressCsv(ProgressStore &store, const std::string &path);
