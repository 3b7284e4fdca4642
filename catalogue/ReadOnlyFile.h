#pragma once

#include "ReadError.h"

#include <cstddef>
#include <filesystem>
#include <vector>

// A file opened for reading only, closed on every way out. Opened without blocking: a named pipe in the
// place of a data file or a picture would otherwise hold the program until some writer came.
class ReadOnlyFile
{
public:
    // Opens path; throws ReadError (System) when the system refuses it or when it is a directory (EISDIR).
    explicit ReadOnlyFile(const std::filesystem::path &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // True for an ordinary file; pipes, devices and sockets are refused by readAll.
    bool isRegular() const { return regular; }

    // Every byte of an ordinary file (fewer if it shrinks while read). Throws ReadError: NotRegular for any
    // other kind of file, TooLarge beyond maxBytes, System when a read fails.
    std::vector<unsigned char> readAll(std::size_t maxBytes) const;

    // The next bytes of an ordinary file, up to maxBytes (fewer only at its end). Throws ReadError:
    // NotRegular for any other kind of file, System when a read fails.
    std::vector<unsigned char> readSome(std::size_t maxBytes) const;

private:
    [[noreturn]] void fail(ReadError::Reason reason, int code = 0) const;

    std::filesystem::path path;
    int fd = -1;
    bool regular = false;
    std::size_t size = 0;
};
