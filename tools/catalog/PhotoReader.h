#pragma once

#include "JpegPhotoReader.h"

#include <filesystem>

// Reads the photograph at file for fitting, by what its first bytes say it is: a JPEG through libjpeg's
// scaled decoding (ReadPhoto), a PNG reduced while read (ReadPngReduced), any other picture, an interlaced
// PNG among them, through the installed Qt (ReadPictureWithQt). Throws
// PhotoError with the reason it cannot be read, and for a format Qt cannot read what to do instead.
DecodedPhoto ReadAnyPhoto(const std::filesystem::path &file, CoveredSide covered, int side);
