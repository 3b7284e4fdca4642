#pragma once

#include "BirdMarks.h"

#include <QPainter>

// Where the bird stands in the picture, in pixels.
struct Stage
{
    Setting setting = Setting::Branch;
    QSizeF size;
    double groundY = 0;         // feet, perch or waterline
    double left = 0, right = 0; // the bird's feet from left to right
    double trunkX = 0;          // the trunk's left edge, for woodpeckers
    bool perch = true;          // false for a bird in flight: no branch or wire under it
    bool post = false;          // a post standing in the water, its top at groundY
};

// The setting behind the bird: sky or foliage, and the branch, trunk, ground or water it stands on.
void PaintBackdrop(QPainter &painter, const Stage &stage);
// What lies in front of the bird: the water surface that hides a swimmer's lower body and a wader's feet.
void PaintForeground(QPainter &painter, const Stage &stage, bool swims);
