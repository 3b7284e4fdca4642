#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// True when head, the first bytes of a file, starts like a JPEG (the start-of-image marker and another
// marker).
bool LooksLikeJpeg(std::string_view head);

// True when head starts like a HEIC or HEIF picture, as phones write them.
bool LooksLikeHeic(std::string_view head);

// True when head, the first bytes of a file, is text: no control characters but tabs, line and page ends.
bool LooksLikeText(std::string_view head);

// What a file that is no JPEG holds, from its first bytes: "a PNG picture", "a HEIC photograph" and so on, or
// "" when the bytes are not recognised. Reading the first 32 bytes is enough.
std::string RecognisedFormat(std::string_view head);

// The first bytes of file, as many as RecognisedFormat needs (fewer when the file is shorter). Throws
// ReadError when it cannot be read.
std::string ReadFileHead(const std::filesystem::path &file);
