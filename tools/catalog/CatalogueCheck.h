#pragma once

#include "TTLRecord.h"

#include <filesystem>
#include <string>
#include <vector>

// Names a record in findings: the data file, the record's number in it (from 1) and its name as stored.
std::string RecordName(const char *file, const TTLRecords &records, std::size_t index);

// Findings about the records themselves: unequal record counts, a file with a partial record, length bytes
// above capacity, names that are not plain ASCII, level codes and Umlaut codes.
std::vector<std::string> RecordFindings(const TTLRecords &birdsGer, const TTLRecords &birdsEng);

// Findings of two birds of one level that the answer list would show as equal items, in either language,
// with or without short names and simplified English names.
std::vector<std::string> NameCollisions(const TTLRecords &birdsGer, const TTLRecords &birdsEng);

// Findings of birds whose picture, at the path the quiz loads in either language, is missing or does not
// decode as JPEG; folder is the one the quiz starts in.
std::vector<std::string> PictureFindings(const std::filesystem::path &folder, const TTLRecords &birdsGer,
                                         const TTLRecords &birdsEng);

// All findings about the data files and pictures in folder; none when all is well. Throws FileError when a
// data file cannot be read.
std::vector<std::string> CheckCatalogue(const std::filesystem::path &folder);
