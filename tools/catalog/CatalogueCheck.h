#pragma once

#include <filesystem>
#include <string>
#include <vector>

// All findings about the data files and pictures in folder; none when all is well. Throws FileError when a
// data file cannot be read.
std::vector<std::string> CheckCatalogue(const std::filesystem::path &folder);
