#pragma once

#include "BirdCatalogues.h"

#include <filesystem>
#include <stdexcept>

// A data file that could not be written; what() names the file and the cause.
class WriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes the birds of both catalogues as "tirilo.dat" and "avikon.dat" into folder, creating it when needed.
// Both files are written in full beside their final names before either replaces an old file, so a failure
// leaves the old files (or none) in place. Throws WriteError.
void WriteBirdFiles(const std::filesystem::path &folder, const TTLRecords &german, const TTLRecords &english);

// Reads "tirilo.dat" and "avikon.dat" from folder. Throws FileError whose text names the file that failed,
// why in the user's language and what to do.
BirdCatalogues ReadBirdCatalogues(const std::filesystem::path &folder);
