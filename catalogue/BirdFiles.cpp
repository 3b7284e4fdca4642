/*
 * Reads the two catalogue data files of a folder into record vectors and turns read failures into
 * FileError texts for the user. ReadBirdFile reads at most MaxBirdFileBytes through ReadOnlyFile
 * and passes the bytes to ParseBirdRecords, which places whole records behind an empty element 0.
 * A ReadError is rewritten: too large gets a German text with grouped sizes, system errors a short
 * text.
 */
#include "BirdFiles.h"

#include "ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Only the common errno cases get short texts; any other code falls back to strerror's text.
std::string ErrorText(int code)
{
    switch (code) {
    case ENOENT:
        return "File not found";
    case EACCES:
    case EPERM:
        return "Access denied";
    default:
        return std::strerror(code);
    }
}

// A count of bytes as a German reader writes it: "16.777.217".
std::string GroupedDigits(std::uintmax_t bytes)
{
    std::string digits = std::to_string(bytes);
    // Inserting from the right keeps earlier positions valid: for "16777217" dots go in at 5, then
    // at 2, giving "16.777.217"; with 3 or fewer digits left nothing is inserted, so 999 stays
    // "999".
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ".");
    return digits;
}

std::string TooLargeText(const std::filesystem::path &file)
{
    std::error_code unknown;
    // When the size cannot be read, the error code is set and the size part of the message is left
    // out instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    return "Die Datei „" + file.filename().string() + "“ ist " +
           (unknown ? std::string() : "mit " + GroupedDigits(size) + " Bytes ") +
           "zu groß für eine Vogelliste: Tirilo liest höchstens " + GroupedDigits(MaxBirdFileBytes) + " Bytes (" +
           std::to_string(MaxBirdFileBytes / (1024 * 1024)) + " MB).";
}

} // namespace

TTLRecords ParseBirdRecords(const char *data, std::size_t size)
{
    const std::size_t count = size / sizeof(TTLRecord);
    TTLRecords records;
    if (count == 0)
        return records;
    // One extra element so records start at index 1; without any whole record the vector stays
    // empty instead of holding only element 0.
    records.resize(count + 1);
    std::memcpy(static_cast<void *>(records.data() + 1), data, count * sizeof(TTLRecord));
    return records;
}

TTLRecords ReadBirdFile(const std::filesystem::path &file)
{
    try {
        const ReadOnlyFile input(file);
        // A pipe or device is no file of records: it holds none, and is never read.
        if (!input.isRegular())
            return {};
        const std::vector<unsigned char> bytes = input.readAll(MaxBirdFileBytes);
        return ParseBirdRecords(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    } catch (const ReadError &error) {
        // TooLarge gets the German size text; a System failure gets ErrorText's mapping, any other
        // reason keeps ReadError's own text.
        if (error.reason == ReadError::Reason::TooLarge)
            throw FileError(TooLargeText(file), file);
        throw FileError(error.reason == ReadError::Reason::System ? ErrorText(error.code) : error.what(),
                        file);
    }
}

void LoadBirdFiles(TTLRecords &birdsGer, TTLRecords &birdsEng, const std::filesystem::path &folder)
{
    // Clearing first means a failing German read leaves both catalogues empty, and a failing
    // English read leaves the new German records with an empty English catalogue.
    birdsGer.clear();
    birdsEng.clear();
    birdsGer = ReadBirdFile(folder / GermanDataFile);
    birdsEng = ReadBirdFile(folder / EnglishDataFile);
}
