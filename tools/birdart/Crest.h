#pragma once

#include "BirdShape.h"

#include <QPainterPath>
#include <vector>

// The feathers of a crest on a head seen from its right side, in model units, each its own outline.
std::vector<QPainterPath> CrestFeathers(const BirdShape &shape, CrestShape crest);
// The share of a feather's length from its root where its tip begins, for tips of another colour.
inline constexpr double CrestTipFrom = 0.7;
