#pragma once

#include "ToolText.h"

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

// A file that ends before its picture does.
inline PhotoError CutShortError()
{
    return PhotoError(PhotoError::Kind::CutShort,
                      Utf8(QCoreApplication::translate(
                          "PhotoError", "is cut short: the file ends before the picture does")));
}

// A photograph whose pixels do not fit into the memory there is.
inline PhotoError OutOfMemoryError()
{
    return PhotoError(PhotoError::Kind::TooLarge,
                      Utf8(QCoreApplication::translate("PhotoError", "needs more memory than there is")));
}

// A picture of a kind that is known ("a PNG picture") that its reader fails on, with the reader's reason.
inline PhotoError UnreadablePicture(const std::string &kind, const std::string &reason)
{
    return PhotoError(PhotoError::Kind::Damaged,
                      Utf8(QCoreApplication::translate("PhotoError", "is %1 that cannot be read: %2")
                               .arg(Arg(kind), Arg(reason))));
}
