#pragma once

#include "NameOptions.h"
#include "TTLRecord.h"

#include <string>
#include <string_view>

// Replaces every occurrence of from, left to right, never searching the inserted text again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Replaces only the leftmost occurrence of from.
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to);
// Removes bytes 0 to 32 at both ends.
std::string Trim(std::string_view text);
// The same, as a view of text.
std::string_view Trimmed(std::string_view text);
// Lower-cases A to Z only; every other byte, those of UTF-8 letters included, stays.
std::string AsciiLower(std::string text);

// The German spelling of a stored name: code 'u' turns ae, oe, ue into ä, ö, ü; 's' turns ss into ß.
std::string GermanSpelling(std::string name, std::string_view umlautCode);
// Drops the first "common ", "European ", "Eurasian ", "Western " and "Northern " of an English name.
std::string SimplifiedEnglish(std::string name);

// The name under which bird index of birds is listed, judged and shown (UTF-8 bytes).
std::string DisplayName(const TTLRecords &birds, int index, const NameOptions &options);

// The German full name, trimmed, of the first English record named englishName; empty when there is none.
std::string GermanNameFor(const std::string &englishName, const TTLRecords &birdsGer,
                          const TTLRecords &birdsEng);
