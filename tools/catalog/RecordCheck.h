#pragma once

#include "TTLRecord.h"

#include <string>
#include <vector>

// Names a record in findings: the data file, the record's number in it (from 1) and its name as stored.
std::string RecordName(const char *file, const TTLRecords &records, std::size_t index);

// The records of both data files counted, when they differ: "tirilo.dat has 3 records, avikon.dat 2".
std::string RecordCounts(const TTLRecords &birdsGer, const TTLRecords &birdsEng);

// Findings about the records themselves: unequal record counts, length bytes above capacity, German names
// other than ASCII and UTF-8 umlauts, English names not plain ASCII, level codes and Umlaut codes.
std::vector<std::string> RecordFindings(const TTLRecords &birdsGer, const TTLRecords &birdsEng);
