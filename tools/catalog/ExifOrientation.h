#pragma once

#include <QImage>

#include <cstddef>

// The orientation tag (1 to 8, as in the Exif standard) of an APP1 segment's payload, which starts with
// "Exif\0\0"; 1 (upright as stored) when the segment holds none or is malformed.
int ExifOrientation(const unsigned char *payload, std::size_t size);

// The picture as it is meant to be seen: stored with Exif orientation 1 to 8, turned and mirrored upright.
QImage TurnedUpright(const QImage &stored, int orientation);
