#include "Anatomy.h"

#include <cmath>

namespace {

// Bill proportions by shape, relative to the head, so that one shape looks alike on a tit and a raven.
void ShapeBill(Anatomy &a, BillShape shape)
{
    if (shape == BillShape::Plan) // the plan's own bill keeps its hook, droop, bend and flat tip
        return;
    const double r = a.headRadius;
    a.billHook = 0, a.billDroop = 0, a.billCurve = 0, a.billDecurve = 0, a.flatBill = false,
    a.parrotBill = false, a.hookTip = false;
    switch (shape) {
    case BillShape::Plan:
        return;
    case BillShape::Conical:
        a.billLength = r * 0.62, a.billDepth = r * 0.52;
        break;
    case BillShape::Thin:
        a.billLength = r * 0.7, a.billDepth = r * 0.22;
        break;
    case BillShape::Decurved:
        a.billLength = r * 1.5, a.billDepth = r * 0.24, a.billDecurve = 1;
        break;
    case BillShape::Hooked:
        a.billLength = r * 0.95, a.billDepth = r * 0.62, a.billHook = 1.1;
        break;
    case BillShape::HookTip: // long and slender, only its tip bent into a small hook
        a.billLength = r * 1.9, a.billDepth = r * 0.3, a.hookTip = true;
        break;
    case BillShape::Crossed:
        a.billLength = r * 0.8, a.billDepth = r * 0.55, a.crossedBill = true;
        break;
    case BillShape::Heavy:
        a.billLength = r * 1.55, a.billDepth = r * 0.78, a.billHook = 0.45, a.billDroop = 4;
        break;
    case BillShape::Dagger:
        a.billLength = r * 2.3, a.billDepth = r * 0.42;
        break;
    case BillShape::Spatulate:
        a.billLength = r * 1.45, a.billDepth = r * 0.55, a.flatBill = true;
        break;
    case BillShape::Needle:
        a.billLength = r * 2.2, a.billDepth = r * 0.13;
        break;
    case BillShape::Casque:
        a.billLength = r * 2.7, a.billDepth = r * 0.8, a.billHook = 0.3, a.billDecurve = 0.35,
        a.casque = true;
        break;
    }
}

void Pose(Anatomy &a, Posture posture)
{
    switch (posture) {
    case Posture::Plan:
        return;
    case Posture::Perched:
    case Posture::Standing:
        a.swims = a.clings = a.flies = a.headDown = false;
        break;
    case Posture::Clinging: // stiff tail propped against the trunk, as woodpeckers and treecreepers
        a.swims = a.flies = a.headDown = false, a.clings = true;
        a.tilt = 78, a.tailDroop = 4;
        break;
    case Posture::HeadDown:
        a.swims = a.clings = a.flies = false, a.headDown = true;
        a.legLength = std::max(a.legLength, 20.0);
        break;
    case Posture::Flight:
        a.swims = a.clings = a.headDown = false, a.flies = true;
        a.tilt = 6, a.tailDroop = 4;
        break;
    case Posture::Swimming:
        a.clings = a.flies = a.headDown = false, a.swims = true;
        a.tilt = 0;
        break;
    case Posture::Upright:
        a.swims = a.clings = a.flies = a.headDown = false;
        a.tilt = 72, a.tailDroop = 14;
        break;
    }
}

} // namespace

Anatomy AnatomyFor(const BirdMarks &marks)
{
    Anatomy anatomy = AnatomyOf(marks.plan);
    anatomy.headRadius *= marks.headSize;
    ShapeBill(anatomy, marks.bill);
    anatomy.billLength *= marks.billSize;
    anatomy.billDecurve *= marks.billSize; // a longer curved bill is also the more curved one
    anatomy.wingLength *= marks.wingSize;
    anatomy.tailLength *= marks.tailSize;
    if (marks.tailSize < 1) // a short forked tail is also the shallower fork, as a house martin's
        anatomy.forkDepth *= std::sqrt(marks.tailSize);
    anatomy.legLength *= marks.legSize;
    anatomy.legWidth /= marks.legSize;
    anatomy.eyeSize *= marks.eyeSize;
    // A heavy bird is deep in the chest and broader still in the tail, which carries its weight in flight.
    anatomy.bodyHeight *= marks.bodyDepth;
    anatomy.tailWidth *= marks.bodyDepth * marks.bodyDepth;
    Pose(anatomy, marks.posture);
    if (marks.tail != TailShape::Plan)
        anatomy.tailShape = marks.tail;
    if (anatomy.tailShape == TailShape::Wedge) // spread, or the wedge would not show from the side
        anatomy.tailWidth *= 1.6, anatomy.tailDroop -= 22;
    if (marks.has("forktail"))
        anatomy.tailShape = TailShape::Forked;
    if (marks.has("longtail")) {
        anatomy.tailLength *= 1.9;
        anatomy.tailWidth *= 0.8;
        if (anatomy.tailShape != TailShape::Forked && marks.tail == TailShape::Plan)
            anatomy.tailShape = TailShape::Pointed;
    }
    if (marks.has("train")) { // a peacock's train, trailing from the rump to the ground far behind it
        anatomy.tailLength = anatomy.bodyLength * 1.5, anatomy.tailWidth = anatomy.bodyHeight * 0.55;
        anatomy.tailDroop = 14, anatomy.tailShape = TailShape::Rounded;
    }
    anatomy.streamers = marks.has("streamers");
    anatomy.sickleWing = marks.wing == WingShape::Sickle;
    return anatomy;
}
