#pragma once

#include <QImage>

#include <cstddef>
#include <stdexcept>
#include <string>

// A picture that cannot be shown; what() is the text the user sees, path the file it concerns (empty when
// only bytes were decoded).
class PictureError : public std::runtime_error
{
public:
    enum class Kind { CannotOpen, BadData };
    PictureError(Kind kind, const std::string &message, std::string path = {})
        : std::runtime_error(message), kind(kind), path(std::move(path))
    {
    }
    const Kind kind;
    const std::string path;
};

// The width and height in pixels of a bird's picture: the sample pictures are drawn at this size, and the
// window shows the middle square of this size of any picture.
inline constexpr int PictureSize = 400;

// The largest picture decoded, in pixels and in file bytes: beyond that a file fails like bad data instead
// of exhausting memory. 16 megapixels cover the photographs of ordinary cameras.
inline constexpr std::size_t MaxPicturePixels = 16u * 1024 * 1024;
inline constexpr std::size_t MaxPictureFileBytes = 64u * 1024 * 1024;

// Loads the bird picture at path, relative to folder. Throws PictureError:
// "Unable to open file \"path\"" when the file cannot be opened (or the path would leave the picture
// folder), "JPEG error" when it is not a whole, decodable JPEG. Messages name path as the catalogue gives it.
QImage LoadBirdPicture(const std::string &path, const std::string &folder);

// Decodes a complete JPEG strictly: truncated or corrupt data, too many scans, too many pixels or a file that
// needs more than 64 MB of decoder memory throw PictureError("JPEG error").
QImage DecodeJpeg(const unsigned char *data, std::size_t size);

