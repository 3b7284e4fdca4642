#pragma once

#include "JpegPhotoReader.h"

#include <filesystem>

// Reads the PNG at file with libpng a row at a time, at any bit depth, reduced while it is read until the
// given side is side pixels long (a box average, as libjpeg's scaled decoding does; the sharp filter of
// FitIntoSquare does the rest). Memory is needed only for the reduced picture: Qt reads a 16-bit PNG whole
// before reducing it, and refuses one beyond its allocation limit. Returns false, having read nothing, for
// an interlaced PNG, which cannot be read a row at a time. Throws PhotoError when the file is cut short,
// damaged or too large.
bool ReadPngReduced(const std::filesystem::path &file, CoveredSide covered, int side, DecodedPhoto &photo);
