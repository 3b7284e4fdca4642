#pragma once

#include "BirdMarks.h"

// The colour of every part of a bird, with the parts an entry leaves out taken from their neighbours.
struct Palette
{
    QColor crown, face, throat, neck, breast, belly, flank, rump, back, wings, primaries, tail, bill, legs,
        eye;

    // The colours of marks, completed.
    static Palette of(const BirdMarks &marks);
};
