#pragma once

#include "TTLRecord.h"

#include <filesystem>
#include <string>
#include <vector>

// Findings of birds whose picture, at the path the quiz loads in either language, is missing or does not
// decode as JPEG; folder is the one the quiz starts in.
std::vector<std::string> PictureFindings(const std::filesystem::path &folder, const TTLRecords &birdsGer,
                                         const TTLRecords &birdsEng);
