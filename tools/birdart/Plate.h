#pragma once

#include "BirdMarks.h"

#include <QImage>

// The width and height of a bird's picture in pixels.
inline constexpr int PictureSize = 400;

// The picture of one bird: the bird from its field marks, in its setting, size × size pixels.
QImage PaintPlate(const BirdMarks &marks, int size = PictureSize);
