#pragma once

#include "BirdMarks.h"

// Proportions of a bird seen from its right side, in model units (a small songbird's body is 100 long).
struct Anatomy
{
    double bodyLength = 100, bodyHeight = 62;
    double tilt = 25; // degrees the body's front is raised
    double headRadius = 24;
    double neckLength = 0, neckAngle = 55, neckWidth = 0, neckBend = 0; // bend > 0 arches the neck forward
    double billLength = 14, billDepth = 8, billHook = 0, billDroop = 0, billCurve = 0;
    double billDecurve = 0;   // > 0 bends the whole bill down along its length, as a curlew's
    double billTipFrom = 0.8; // share of the bill's length where a tip of its own colour begins
    bool flatBill = false;
    bool crossedBill = false; // a crossbill's: the tips cross
    bool hookTip = false;     // a cormorant's: long and straight, the tip alone curled down past the lower one
    bool parrotBill = false;  // a parrot's: short and deep, the upper mandible a deep hook over a broad lower
    bool casque = false;      // a hornbill's: a horn on top of the bill
    double tailLength = 44, tailWidth = 18, tailDroop = 12;
    TailShape tailShape = TailShape::Square;
    double forkDepth = 0.28; // share of the tail's length a forked tail is cut in
    bool streamers = false;  // a quetzal's: two plumes hanging far below the perch, beyond the length
    double wingLength = 82;
    int fingers = 0;         // separate primaries spread at a flying wing's tip, as eagles and buzzards show
    bool angledWing = false; // a kite's: the spread wing bent back at the wrist
    bool sickleWing = false; // a swift's: the spread wing long, narrow and swept back in a scythe
    bool hiddenWing = false; // a kiwi's: no wing shows
    double legLength = 24, legWidth = 3.5;
    double eyeSize = 0.2;  // radius as a share of the head's
    bool swims = false;    // sits on water: no legs, lower body hidden
    bool clings = false;   // woodpecker: upright, feet and tail against the trunk
    bool flipper = false;  // penguin: flipper instead of folded wing
    bool flies = false;    // wings spread, legs tucked in
    bool headDown = false; // on a trunk with the head down, as a nuthatch
};

// The proportions of a body plan.
Anatomy AnatomyOf(BodyPlan plan);
// The proportions of a bird: its plan's, changed by the bill, tail, posture and sizes its entry gives.
Anatomy AnatomyFor(const BirdMarks &marks);
