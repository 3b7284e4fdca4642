#pragma once

#include "BirdMarks.h"

// How the end of a tail is cut.
enum class TailShape { Square, Forked, Pointed, Rounded };

// Proportions of a bird seen from its right side, in model units (a small songbird's body is 100 long).
struct Anatomy
{
    double bodyLength = 100, bodyHeight = 62;
    double tilt = 25; // degrees the body's front is raised
    double headRadius = 24;
    double neckLength = 0, neckAngle = 55, neckWidth = 0, neckBend = 0; // bend > 0 arches the neck forward
    double billLength = 14, billDepth = 8, billHook = 0, billDroop = 0, billCurve = 0;
    bool flatBill = false;
    double tailLength = 44, tailWidth = 18, tailDroop = 12;
    TailShape tailShape = TailShape::Square;
    double wingLength = 82;
    double legLength = 24, legWidth = 3.5;
    double eyeSize = 0.2; // radius as a share of the head's
    bool swims = false;   // sits on water: no legs, lower body hidden
    bool clings = false;  // woodpecker: upright, feet and tail against the trunk
    bool upright = false; // penguin: flipper instead of folded wing
};

// The proportions of a body plan.
Anatomy AnatomyOf(BodyPlan plan);
