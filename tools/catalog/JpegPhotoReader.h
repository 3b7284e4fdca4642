#pragma once

#include <QImage>

#include <filesystem>
#include <string>

// What the header of a JPEG photograph says, as it is stored (before its Exif orientation is applied).
struct PhotoHeader
{
    int width = 0;
    int height = 0;
    // Exif orientation 1 to 8; 5 to 8 show the stored picture on its side.
    int orientation = 1;
};

// Which side of the upright photograph must still be at least the wanted size after scaled decoding: the
// short side when a square is cut from it, the long side when all of it is fitted into the square.
enum class CoveredSide { Short, Long };

// The size at which the covered side of a picture of the stored size is side pixels long (rounded up), or
// an invalid size when that side is no longer than that already.
QSize ReducedSize(const QSize &stored, CoveredSide covered, int side);

// A photograph decoded at a reduced scale and turned upright.
struct DecodedPhoto
{
    PhotoHeader header;
    QImage upright;
    // The scale of decoding, scaleEighths / 8.
    int scaleEighths = 8;
    // The first of libjpeg's complaints about damaged data that it could decode past, or "".
    std::string warning;
    // A picture read by Qt instead: its format ("PNG"), and the size it was read at when reduced while read.
    std::string format;
    QSize readAt;
};

// The most pixels a photograph may have: beyond that even scaled decoding needs too much memory and time.
inline constexpr long long MaxPhotoPixels = 300'000'000;

// Throws PhotoError (TooLarge) for a photograph of more pixels than MaxPhotoPixels.
void RefuseBeyondMaxPixels(long long pixels);

// A number of pixels in megapixels with one decimal, as "24.0".
std::string Megapixels(long long pixels);

// Reads only the header of the JPEG at file. Throws PhotoError.
PhotoHeader ReadPhotoHeader(const std::filesystem::path &file);

// Decodes the JPEG at file at the smallest of libjpeg's scales 1/8 to 8/8 at which the given side is still
// at least side pixels long (or at full size when it is shorter), CMYK and YCCK as Adobe writes them. Throws
// PhotoError when the file cannot be read, is no JPEG, is cut short, damaged or too large.
DecodedPhoto ReadPhoto(const std::filesystem::path &file, CoveredSide covered, int side);
