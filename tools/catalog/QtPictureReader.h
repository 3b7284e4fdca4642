#pragma once

#include "JpegPhotoReader.h"

#include <filesystem>
#include <string>

// Reads a picture that is no JPEG with the image readers of the installed Qt (PNG, BMP, GIF, TIFF, WebP and
// whatever else its plugins read), turned upright where the file says so, on white where it is transparent.
// A reader that can shrink while it reads (PNG's) reads the picture reduced until the given side is side
// pixels long: a large 16-bit PNG then fits within Qt's allocation limit. head is the file's first bytes.
// Throws PhotoError: for a format Qt cannot read, how to convert it (HEIC above all); for a file Qt fails
// on, Qt's reason.
DecodedPhoto ReadPictureWithQt(const std::filesystem::path &file, const std::string &head,
                               CoveredSide covered, int side);

// The formats the installed Qt reads, as "BMP, GIF, PNG, ...".
std::string QtReadableFormats();
