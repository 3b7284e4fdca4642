#include "BirdFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Closes the descriptor on every way out, so a failed read never leaks it. Opened without blocking: a named
// pipe in the data file's place would otherwise hold the start-up until some writer came.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const std::filesystem::path &path)
        : path(path), fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
        if (fd < 0)
            fail(errno);
    }
    ~ReadOnlyFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    std::size_t size() const
    {
        struct stat info = {};
        if (::fstat(fd, &info) != 0)
            fail(errno);
        if (S_ISDIR(info.st_mode))
            fail(EISDIR);
        return static_cast<std::size_t>(info.st_size);
    }

    void readExactly(char *into, std::size_t count)
    {
        while (count > 0) {
            const ssize_t got = ::read(fd, into, count);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail(errno);
            if (got == 0)
                throw FileError("Read beyond end of file", path);
            into += got;
            count -= static_cast<std::size_t>(got);
        }
    }

private:
    [[noreturn]] void fail(int code) const { throw FileError(ErrorText(code), path); }

    std::filesystem::path path;
    int fd;
};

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
    ReadOnlyFile input(file);
    const std::size_t count = input.size() / sizeof(TTLRecord);
    TTLRecords records;
    if (count == 0)
        return records;
    // Sized once from the file's length: growing by one record at a time would copy quadratically.
    records.resize(count + 1);
    input.readExactly(reinterpret_cast<char *>(records.data() + 1), count * sizeof(TTLRecord));
    return records;
}

void LoadBirdFiles(TTLRecords &birdsGer, TTLRecords &birdsEng, const std::filesystem::path &folder)
{
    birdsGer.clear();
    birdsEng.clear();
    birdsGer = ReadBirdFile(folder / GermanDataFile);
    birdsEng = ReadBirdFile(folder / EnglishDataFile);
}
