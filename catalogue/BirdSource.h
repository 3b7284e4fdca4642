#pragma once

#include "TTLRecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The columns of a bird source file in their order; the header line names them, tab-separated.
enum SourceColumn {
    GermanNameColumn,
    GermanShortNameColumn,
    EnglishNameColumn,
    EnglishShortNameColumn,
    LevelsColumn
};
inline constexpr std::array<const char *, 5> SourceColumnNames = {
    "German name", "German short name", "English name", "English short name", "Levels"};

// The level codes a bird can carry: levels 1 to 4 and the exotic birds.
inline constexpr std::string_view LevelCodes = "1234X";

// One bird line of a source file, its fields as written, with its line number (counted from 1).
struct SourceLine
{
    int number = 0;
    std::array<std::string, SourceColumnNames.size()> fields;
};

// A fault of the source at a line; field is a column name, or what else of the line is wrong.
struct SourceProblem
{
    int line = 0;
    std::string field;
    std::string message;
};

// Splits source text into its bird lines, skipping blank lines, "#" comments and the header line. A wrong
// header or a line with the wrong number of fields is appended to problems.
std::vector<SourceLine> ParseBirdSource(std::string_view text, std::vector<SourceProblem> &problems);

// The source text of a catalogue: the header line, then one line per bird with the German names as the
// display spells them and the levels of the German record.
std::string FormatBirdSource(const TTLRecords &birdsGer, const TTLRecords &birdsEng);
