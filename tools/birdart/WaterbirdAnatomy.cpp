/*
 * Builds each waterbird plan's Anatomy by setting fields on a fresh Anatomy or on another plan's
 * result, so that fields left unset keep the base's values. Goose, Swan and Grebe start from Duck,
 * and Rail from Grebe; Stork, Flamingo and Ratite start from Heron, Tern from Gull and Plover from
 * Wader. A change to a base therefore carries into every plan built on it, so Rail still swims
 * through Duck's swims = true.
 */
#include "WaterbirdAnatomy.h"

namespace waterbirds {

Anatomy Duck()
{
    Anatomy a;
    // A tilt of 0 keeps the body level, as it floats on the water.
    a.bodyLength = 170, a.bodyHeight = 76, a.tilt = 0, a.headRadius = 26, a.neckLength = 22, a.neckAngle = 72,
    a.neckWidth = 38, a.billLength = 36, a.billDepth = 19, a.flatBill = true;
    a.tailLength = 30, a.tailShape = TailShape::Pointed, a.tailDroop = -16, a.wingLength = 118,
    a.swims = true;
    return a;
}

Anatomy Goose()
{
    Anatomy a = Duck();
    a.bodyLength = 190, a.bodyHeight = 84, a.neckLength = 70, a.neckAngle = 76, a.neckWidth = 26;
    a.billLength = 36, a.billDepth = 23, a.headRadius = 24;
    return a;
}

Anatomy Swan()
{
    Anatomy a = Duck();
    a.bodyLength = 220, a.bodyHeight = 90, a.neckLength = 120, a.neckAngle = 84, a.neckWidth = 24;
    a.neckBend = 48, a.billLength = 46, a.billDepth = 22, a.headRadius = 22, a.billDroop = 34;
    a.wingLength = 150;
    return a;
}

Anatomy Grebe()
{
    Anatomy a = Duck();
    a.bodyLength = 150, a.bodyHeight = 64, a.neckLength = 60, a.neckAngle = 82, a.neckWidth = 24;
    // Clears the flat bill taken from Duck, giving a thin pointed bill and an almost absent tail.
    a.flatBill = false, a.billLength = 38, a.billDepth = 10, a.tailLength = 8;
    return a;
}

Anatomy Rail()
{
    Anatomy a = Grebe();
    a.bodyLength = 130, a.bodyHeight = 70, a.neckLength = 16, a.neckWidth = 34, a.neckAngle = 60;
    // Keeps the swimming and unflattened bill it inherits through Grebe.
    a.billLength = 22, a.billDepth = 12, a.tailLength = 18, a.tailDroop = -30;
    return a;
}

Anatomy Heron()
{
    Anatomy a;
    a.bodyLength = 160, a.bodyHeight = 70, a.tilt = 28, a.headRadius = 20, a.neckLength = 110;
    a.neckAngle = 70, a.neckWidth = 20, a.neckBend = -22, a.billLength = 66, a.billDepth = 12;
    a.tailLength = 34, a.tailDroop = 40, a.wingLength = 150, a.legLength = 150, a.legWidth = 6;
    return a;
}

Anatomy Stork()
{
    Anatomy a = Heron();
    // A neckBend of 0 removes the heron's bend of -22, giving the stork a straight neck.
    a.bodyHeight = 82, a.neckLength = 70, a.neckWidth = 26, a.neckBend = 0, a.neckAngle = 75;
    a.billLength = 80, a.billDepth = 16, a.headRadius = 22, a.legLength = 140;
    return a;
}

Anatomy Gull()
{
    Anatomy a;
    a.bodyLength = 170, a.bodyHeight = 74, a.tilt = 8, a.headRadius = 27, a.billLength = 40, a.billDepth = 13;
    a.billHook = 0.4, a.tailLength = 46, a.wingLength = 178, a.legLength = 48, a.legWidth = 5;
    return a;
}

Anatomy Tern()
{
    Anatomy a = Gull();
    // Sets billHook to 0 to drop the gull's hook, and gives the tern a forked tail and longer
    // wings.
    a.bodyLength = 140, a.bodyHeight = 58, a.billHook = 0, a.billLength = 48, a.billDepth = 10;
    a.tailLength = 70, a.tailShape = TailShape::Forked, a.legLength = 22, a.wingLength = 190;
    return a;
}

Anatomy Wader()
{
    Anatomy a;
    a.bodyLength = 120, a.bodyHeight = 64, a.tilt = 12, a.headRadius = 22, a.billLength = 40, a.billDepth = 7;
    a.tailLength = 32, a.legLength = 66, a.legWidth = 3.5, a.wingLength = 110;
    return a;
}

Anatomy Plover()
{
    Anatomy a = Wader();
    // Keeps the wader's body and tail, with a shorter bill and legs and a larger head.
    a.headRadius = 25, a.billLength = 16, a.billDepth = 8, a.legLength = 46;
    return a;
}

Anatomy Flamingo()
{
    Anatomy a = Heron();
    a.bodyLength = 150, a.bodyHeight = 76, a.tilt = 10, a.neckLength = 140, a.neckBend = 40, a.neckAngle = 84;
    // Inherits the heron's tail and wings, adding a curved, drooping bill whose tip begins halfway
    // along.
    a.neckWidth = 16, a.billLength = 56, a.billDepth = 26, a.billCurve = 1, a.billDroop = 22,
    a.billTipFrom = 0.5, a.legLength = 170;
    return a;
}

Anatomy Ratite()
{
    Anatomy a = Heron();
    a.bodyLength = 200, a.bodyHeight = 130, a.tilt = 12, a.neckLength = 120, a.neckAngle = 80, a.neckBend = 0;
    // Replaces the heron's thin legs (width 6) with legs of width 12 under a much deeper body.
    a.neckWidth = 22, a.headRadius = 24, a.billLength = 30, a.billDepth = 14, a.legLength = 130,
    a.legWidth = 12;
    a.tailLength = 40, a.tailDroop = 30, a.tailShape = TailShape::Rounded, a.wingLength = 120,
    a.eyeSize = 0.26;
    return a;
}

} // namespace waterbirds
