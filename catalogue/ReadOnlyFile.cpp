#include "ReadOnlyFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path &path)
    : path(path), fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
{
    if (fd < 0)
        fail(ReadError::Reason::System, errno);
    struct stat info = {};
    // A directory opens on Linux; only its first read would fail, so it is refused here with that read's
    // code.
    const int code = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (code != 0) {
        // No destructor runs for a constructor that throws.
        ::close(fd);
        fail(ReadError::Reason::System, code);
    }
    regular = S_ISREG(info.st_mode);
    size = regular ? std::size_t(info.st_size) : 0;
}

ReadOnlyFile::~ReadOnlyFile()
{
    ::close(fd);
}

std::vector<unsigned char> ReadOnlyFile::readAll(std::size_t maxBytes) const
{
    if (regular && size > maxBytes)
        fail(ReadError::Reason::TooLarge);
    // Sized once from the file's length: growing as bytes come would copy them again and again.
    return readSome(size);
}

std::vector<unsigned char> ReadOnlyFile::readSome(std::size_t maxBytes) const
{
    if (!regular)
        fail(ReadError::Reason::NotRegular);
    std::vector<unsigned char> bytes(maxBytes);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(ReadError::Reason::System, errno);
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

void ReadOnlyFile::fail(ReadError::Reason reason, int code) const
{
    throw ReadError(reason, code, path);
}
