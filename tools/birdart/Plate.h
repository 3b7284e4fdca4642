#pragma once

#include "BirdMarks.h"
#include "BirdPicture.h"

#include <QImage>

// The picture of one bird: the bird from its field marks, in its setting, size × size pixels.
QImage PaintPlate(const BirdMarks &marks, int size = PictureSize);
