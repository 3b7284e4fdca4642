#include "BirdFiles.h"

#include "ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <limits>

namespace {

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

} // namespace

TTLRecords ParseBirdRecords(const char *data, std::size_t size)
{
    const std::size_t count = size / sizeof(TTLRecord);
    TTLRecords records;
    if (count == 0)
        return records;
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
        const std::vector<unsigned char> bytes = input.readAll(std::numeric_limits<std::size_t>::max());
        return ParseBirdRecords(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    } catch (const ReadError &error) {
        throw FileError(error.reason == ReadError::Reason::System ? ErrorText(error.code) : error.what(),
                        file);
    }
}

void LoadBirdFiles(TTLRecords &birdsGer, TTLRecords &birdsEng, const std::filesystem::path &folder)
{
    birdsGer.clear();
    birdsEng.clear();
    birdsGer = ReadBirdFile(folder / GermanDataFile);
    birdsEng = ReadBirdFile(folder / EnglishDataFile);
}
