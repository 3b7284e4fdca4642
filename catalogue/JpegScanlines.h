#pragma once

#include <QImage>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <vector>

// Decodes the picture whose header info has read, at the output size chosen for it, into image as 32-bit RGB,
// colour, greyscale, CMYK and YCCK files alike, and finishes the decompression (info stays the caller's to
// destroy). Errors, a picture too large to allocate among them, go to info's error manager, which must not
// return; as it jumps past this function, image and cmykRow, the one buffer needing a destructor, belong to
// the caller.
void DecodeScanlines(jpeg_decompress_struct &info, QImage &image, std::vector<JSAMPLE> &cmykRow);
