#pragma once

#include <QImage>

#include <vector>

// The picture as a baseline (sequential, Huffman-coded) JPEG with 4:4:4 colour at the given quality, the
// form every JPEG decoder reads. Throws std::runtime_error when libjpeg fails.
std::vector<unsigned char> EncodeBaselineJpeg(const QImage &picture, int quality = 90);
