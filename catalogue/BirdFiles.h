#pragma once

#include "TTLRecord.h"

#include <filesystem>
#include <stdexcept>

// The input/output error of reading a data file; what() is the text the user sees, file the path it concerns.
class FileError : public std::runtime_error
{
public:
    FileError(const std::string &message, std::filesystem::path file)
        : std::runtime_error(message), file(std::move(file))
    {
    }
    const std::filesystem::path file;
};

inline constexpr const char *GermanDataFile = "tirilo.dat";
inline constexpr const char *EnglishDataFile = "avikon.dat";

// The largest data file read: 16 MB hold some 280,000 birds, twenty-five times a list of the world's birds;
// beyond that a file is no bird list, and reading it would only exhaust memory.
inline constexpr std::size_t MaxBirdFileBytes = 16u * 1024 * 1024;

// Reads "tirilo.dat" into birdsGer and then "avikon.dat" into birdsEng from folder. Throws FileError at the
// first failure; a catalogue already read stays, the other stays empty.
void LoadBirdFiles(TTLRecords &birdsGer, TTLRecords &birdsEng, const std::filesystem::path &folder);

// Reads one data file: element 0 empty, then one element per whole 60-byte record; length 0 without records.
// A file larger than MaxBirdFileBytes throws FileError naming the file and its size.
TTLRecords ReadBirdFile(const std::filesystem::path &file);

// Parses the bytes of a data file the same way; trailing bytes of an incomplete record are ignored.
TTLRecords ParseBirdRecords(const char *data, std::size_t size);
