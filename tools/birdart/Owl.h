#pragma once

#include "Palette.h"

#include <QPainter>

// The box an owl seen from the front fills, in model units; its feet stand on the bottom edge.
QRectF OwlBounds();
// Paints an owl seen from the front: facial disc, both eyes, ear tufts when the entry has a crest.
void PaintOwl(QPainter &painter, const BirdMarks &marks, const Palette &colours);
