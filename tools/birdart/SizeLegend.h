#pragma once

#include "BirdMarks.h"

#include <QPainter>

// The everyday birds a plate compares its bird's size with, as field guides do beside their plates.
enum class Yardstick { Sparrow, Blackbird, Pigeon, Crow, Goose };

// The everyday bird nearest in length to a bird cm long.
Yardstick YardstickFor(double cm);
// Paints the plate's scale: "ca. 14 cm" in the top left corner and the grey outline of the yardstick bird
// in the bottom right one, larger for the larger yardsticks but never named: those names are answers.
void PaintSizeLegend(QPainter &painter, double cm, int size);
