#pragma once

#include "Palette.h"

#include <QPainter>

// The box an owl seen from the front fills, in model units; its feet stand on the bottom edge.
QRectF OwlBounds(const BirdMarks &marks);
// Paints an owl seen from the front in its build: facial disc, both eyes, ear tufts when the entry has
// a crest.
void PaintOwl(QPainter &painter, const BirdMarks &marks, const Palette &colours);
