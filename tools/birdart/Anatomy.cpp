/*
 * Builds the proportions of each body plan as an Anatomy value. Each local function starts from
 * the struct's member defaults and overrides only what differs, so any field a function leaves
 * unset keeps its default, such as the 24-unit leg. Owl and Toucan start from Raptor and Parrot
 * and change a few fields on top. AnatomyOf picks one function per plan in a single switch. Plans
 * with no function in this file are reached through the two using directives, from the functions
 * the included headers provide.
 */
#include "Anatomy.h"
#include "RaptorAnatomy.h"
#include "WaterbirdAnatomy.h"

namespace {

// The plain plan is the default Anatomy: a body 100 by 62 units, raised 25 degrees, with a 14-unit
// bill and a square tail.
Anatomy Songbird()
{
    return {};
}

Anatomy Wren()
{
    Anatomy a;
    // The comma operator chains the assignments into one statement, evaluated left to right. Wren
    // keeps the default head radius of 24.
    a.bodyLength = 88, a.bodyHeight = 64, a.tilt = 10, a.billLength = 13, a.billDepth = 5, a.tailLength = 34;
    a.tailDroop = -55, a.tailShape = TailShape::Rounded, a.wingLength = 60;
    return a;
}

Anatomy Thrush()
{
    Anatomy a;
    a.bodyLength = 115, a.bodyHeight = 66, a.headRadius = 25, a.billLength = 20, a.billDepth = 7;
    a.tailLength = 62, a.legLength = 32, a.wingLength = 90;
    return a;
}

Anatomy Finch()
{
    Anatomy a;
    // Finch keeps the default body of 100 by 62. Its bill is 13 deep on a 15-unit length, against
    // 8 on 14 by default.
    a.headRadius = 26, a.billLength = 15, a.billDepth = 13, a.tailLength = 46,
    a.tailShape = TailShape::Forked;
    return a;
}

Anatomy Tit()
{
    Anatomy a;
    a.bodyLength = 92, a.bodyHeight = 66, a.headRadius = 27, a.billLength = 9, a.billDepth = 7;
    a.tailLength = 52, a.tilt = 18;
    return a;
}

Anatomy Crow()
{
    Anatomy a;
    a.bodyLength = 130, a.bodyHeight = 70, a.headRadius = 26, a.billLength = 34, a.billDepth = 14;
    a.billDroop = 6, a.tailLength = 66, a.legLength = 38, a.legWidth = 5, a.wingLength = 112, a.tilt = 22;
    return a;
}

Anatomy Swallow()
{
    Anatomy a;
    a.bodyLength = 96, a.bodyHeight = 52, a.headRadius = 22, a.billLength = 7, a.billDepth = 7;
    a.tailLength = 70, a.tailShape = TailShape::Forked, a.wingLength = 128, a.legLength = 10, a.tilt = 15;
    return a;
}

Anatomy Kingfisher()
{
    Anatomy a;
    a.bodyLength = 92, a.bodyHeight = 62, a.headRadius = 29, a.billLength = 46, a.billDepth = 13;
    a.tailLength = 28, a.legLength = 12, a.wingLength = 70, a.tilt = 32;
    return a;
}

Anatomy Woodpecker()
{
    Anatomy a;
    a.bodyLength = 120, a.bodyHeight = 62, a.headRadius = 25, a.billLength = 30, a.billDepth = 11;
    // Tilt 78 with clings set sets the body close to upright, with feet and tail against the
    // trunk.
    a.tailLength = 60, a.tailShape = TailShape::Pointed, a.tailDroop = 4, a.tilt = 78, a.clings = true;
    a.legLength = 18, a.legWidth = 4, a.wingLength = 92;
    return a;
}

Anatomy Raptor()
{
    Anatomy a;
    a.bodyLength = 140, a.bodyHeight = 80, a.tilt = 58, a.headRadius = 28, a.billLength = 24,
    a.billDepth = 18;
    a.billHook = 1, a.tailLength = 74, a.tailDroop = 8, a.wingLength = 118, a.legLength = 34, a.legWidth = 7;
    // The eye size is a share of the head radius, so 0.24 × 28 gives an eye radius of 6.72 units.
    a.eyeSize = 0.24;
    return a;
}

Anatomy Owl()
{
    // Owl keeps everything else of Raptor, such as the hooked bill, the 58-degree tilt and the
    // 7-unit legs. Its head is 46 units in radius, with an eye of 0.22 × 46 = 10.12.
    Anatomy a = Raptor();
    a.bodyHeight = 100, a.headRadius = 46, a.eyeSize = 0.22, a.tailLength = 40;
    return a;
}

Anatomy Pigeon()
{
    Anatomy a;
    a.bodyLength = 150, a.bodyHeight = 86, a.tilt = 14, a.headRadius = 22, a.billLength = 16, a.billDepth = 7;
    a.billDroop = 8, a.tailLength = 74, a.wingLength = 120, a.legLength = 24, a.legWidth = 5;
    return a;
}

Anatomy Gamebird()
{
    Anatomy a;
    a.bodyLength = 150, a.bodyHeight = 96, a.tilt = 12, a.headRadius = 24, a.billLength = 16,
    a.billDepth = 13;
    a.billHook = 0.5, a.tailLength = 50, a.tailDroop = 26, a.tailShape = TailShape::Rounded,
    a.wingLength = 100;
    a.legLength = 36, a.legWidth = 6;
    return a;
}

Anatomy Parrot()
{
    Anatomy a;
    a.bodyLength = 130, a.bodyHeight = 76, a.tilt = 55, a.headRadius = 30, a.billLength = 26,
    a.billDepth = 26;
    a.billHook = 1.3, a.parrotBill = true, a.tailLength = 90, a.tailShape = TailShape::Pointed,
    a.wingLength = 110;
    a.legLength = 18, a.legWidth = 6;
    return a;
}

Anatomy Toucan()
{
    // Toucan copies Parrot's legs, wing and pointed-tail length, then replaces the bill and clears
    // parrotBill.
    Anatomy a = Parrot();
    a.tilt = 40, a.headRadius = 27, a.billLength = 86, a.billDepth = 34, a.billHook = 0.3, a.billDroop = 8;
    a.parrotBill = false;
    // The bill's own coloured tip begins at 0.72 × 86 ≈ 61.9 units along it.
    a.billTipFrom = 0.72;
    a.tailShape = TailShape::Square, a.tailLength = 70;
    return a;
}

Anatomy Penguin()
{
    Anatomy a;
    a.bodyLength = 170, a.bodyHeight = 96, a.tilt = 82, a.headRadius = 30, a.billLength = 36,
    a.billDepth = 12;
    a.billDroop = 8, a.tailLength = 16, a.tailDroop = 30, a.wingLength = 100, a.legLength = 12;
    a.legWidth = 8, a.flipper = true;
    return a;
}

Anatomy Kiwi()
{
    Anatomy a;
    // Tilt 0 keeps the body level; hiddenWing is set even though wingLength is given as 40.
    a.bodyLength = 140, a.bodyHeight = 110, a.tilt = 0, a.headRadius = 24, a.billLength = 74, a.billDepth = 8;
    a.billDroop = 24, a.tailLength = 4, a.wingLength = 40, a.legLength = 30, a.legWidth = 8,
    a.hiddenWing = true;
    return a;
}

} // namespace

// Each case returns at once, so no plan falls through into the next one's proportions.
Anatomy AnatomyOf(BodyPlan plan)
{
    using namespace waterbirds;
    using namespace raptors;
    switch (plan) {
    case BodyPlan::Songbird:
        return Songbird();
    case BodyPlan::Wren:
        return Wren();
    case BodyPlan::Thrush:
        return Thrush();
    case BodyPlan::Finch:
        return Finch();
    case BodyPlan::Tit:
        return Tit();
    case BodyPlan::Crow:
        return Crow();
    case BodyPlan::Swallow:
        return Swallow();
    case BodyPlan::Kingfisher:
        return Kingfisher();
    case BodyPlan::Woodpecker:
        return Woodpecker();
    case BodyPlan::Duck:
        return Duck();
    case BodyPlan::Goose:
        return Goose();
    case BodyPlan::Swan:
        return Swan();
    case BodyPlan::Grebe:
        return Grebe();
    case BodyPlan::Rail:
        return Rail();
    case BodyPlan::Heron:
        return Heron();
    case BodyPlan::Stork:
        return Stork();
    case BodyPlan::Raptor:
        return Raptor();
    case BodyPlan::Falcon:
        return Falcon();
    case BodyPlan::Buzzard:
        return Buzzard();
    case BodyPlan::Hawk:
        return Hawk();
    case BodyPlan::Kite:
        return Kite();
    case BodyPlan::Eagle:
        return Eagle();
    case BodyPlan::Vulture:
        return Vulture();
    case BodyPlan::Owl:
        return Owl();
    case BodyPlan::Gull:
        return Gull();
    case BodyPlan::Tern:
        return Tern();
    case BodyPlan::Wader:
        return Wader();
    case BodyPlan::Plover:
        return Plover();
    case BodyPlan::Pigeon:
        return Pigeon();
    case BodyPlan::Gamebird:
        return Gamebird();
    case BodyPlan::Parrot:
        return Parrot();
    case BodyPlan::Toucan:
        return Toucan();
    case BodyPlan::Penguin:
        return Penguin();
    case BodyPlan::Flamingo:
        return Flamingo();
    case BodyPlan::Ratite:
        return Ratite();
    case BodyPlan::Kiwi:
        return Kiwi();
    }
    // Reached only when plan matches none of the cases, as an integer cast to BodyPlan could. The
    // default plan is returned then.
    return Songbird();
}
