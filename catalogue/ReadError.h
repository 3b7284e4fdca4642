#pragma once

#include <filesystem>
#include <stdexcept>

// Why a file could not be read whole; each reader turns it into the text its user sees.
class ReadError : public std::runtime_error
{
public:
    enum class Reason {
        System,     // the system refused: code holds its errno value (EISDIR for a directory)
        NotRegular, // a pipe, device or socket: never read, as it may block or never end
        TooLarge    // more bytes than the caller allows
    };
    // A failure of the given reason at path; code is the errno value of a System failure, else 0.
    ReadError(Reason reason, int code, std::filesystem::path path);

    const Reason reason;
    const int code;
    const std::filesystem::path path;
};
