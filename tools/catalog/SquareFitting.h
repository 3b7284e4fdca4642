#pragma once

#include "BirdPicture.h"

#include <QImage>

// How a photograph becomes a square: a square cut from it, centred at (centreX, centreY) in per cent of its
// width and height as far as the photograph allows, or the whole photograph on a neutral background.
struct SquareFit
{
    bool pad = false;
    double centreX = 50;
    double centreY = 50;
};

// The neutral grey around a padded photograph.
inline constexpr QRgb PaddingColour = 0xff808080;

// The upright photograph as a side × side picture, scaled sharply (ScaledSharply).
QImage FitIntoSquare(const QImage &upright, const SquareFit &fit, int side = PictureSize);
