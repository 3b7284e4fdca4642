#include "RaptorAnatomy.h"

namespace raptors {

namespace {

// What all birds of prey share: the upright stance, the hooked bill, strong legs and a large eye.
Anatomy BirdOfPrey()
{
    Anatomy a;
    a.tilt = 58, a.billHook = 1, a.tailDroop = 8, a.legWidth = 7, a.eyeSize = 0.24;
    return a;
}

} // namespace

// The folded wing's tip lies at the body's shoulder less wingLength along the body; the tail's tip at the
// rump less tailLength. Each plan's wing length is chosen from those two so that the tip reaches as far
// down the tail as the guides show it.

Anatomy Buzzard()
{
    Anatomy a = BirdOfPrey();
    a.bodyLength = 140, a.bodyHeight = 98, a.tilt = 52, a.headRadius = 31, a.billLength = 20,
    a.billDepth = 17;
    a.tailLength = 56, a.tailWidth = 30, a.tailShape = TailShape::Rounded, a.wingLength = 152;
    a.legLength = 28, a.fingers = 5;
    return a;
}

Anatomy Hawk()
{
    Anatomy a = BirdOfPrey();
    a.bodyLength = 140, a.bodyHeight = 80, a.tilt = 62, a.headRadius = 26, a.billLength = 20,
    a.billDepth = 16;
    a.tailLength = 112, a.tailWidth = 22, a.tailShape = TailShape::Rounded, a.wingLength = 126;
    a.legLength = 40, a.legWidth = 6;
    return a;
}

Anatomy Falcon()
{
    Anatomy a = BirdOfPrey();
    a.bodyLength = 120, a.bodyHeight = 70, a.tilt = 64, a.headRadius = 25, a.billLength = 17,
    a.billDepth = 15;
    a.tailLength = 80, a.tailWidth = 18, a.wingLength = 166, a.legLength = 30, a.legWidth = 6;
    return a;
}

Anatomy Kite()
{
    Anatomy a = BirdOfPrey();
    a.bodyLength = 140, a.bodyHeight = 72, a.headRadius = 21, a.billLength = 18, a.billDepth = 14;
    a.tailLength = 110, a.tailWidth = 30, a.tailShape = TailShape::Forked, a.forkDepth = 0.45;
    a.wingLength = 150, a.angledWing = true, a.legLength = 30;
    return a;
}

Anatomy Eagle()
{
    Anatomy a = BirdOfPrey();
    a.bodyLength = 170, a.bodyHeight = 104, a.tilt = 55, a.headRadius = 30, a.billLength = 40,
    a.billDepth = 30;
    a.tailLength = 64, a.tailWidth = 32, a.tailShape = TailShape::Wedge, a.wingLength = 172;
    a.legLength = 34, a.legWidth = 12, a.fingers = 6;
    return a;
}

Anatomy Vulture()
{
    Anatomy a = Eagle();
    a.bodyLength = 180, a.bodyHeight = 108, a.tilt = 40, a.headRadius = 22, a.neckLength = 18,
    a.neckAngle = 30;
    a.neckWidth = 22, a.billLength = 30, a.billDepth = 22, a.tailLength = 56,
    a.tailShape = TailShape::Rounded;
    a.wingLength = 176, a.legWidth = 9, a.fingers = 7;
    return a;
}

} // namespace raptors
