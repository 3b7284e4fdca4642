#pragma once

#include <stdexcept>
#include <string>

// A photograph that cannot be read; what() says why in words that follow its path ("is cut short: ...").
class PhotoError : public std::runtime_error
{
public:
    // What is wrong, so that a caller can say how to mend it.
    enum class Kind { Unreadable, NotJpeg, CutShort, Damaged, TooLarge };
    PhotoError(Kind kind, const std::string &reason) : std::runtime_error(reason), kind(kind) {}
    const Kind kind;
};
