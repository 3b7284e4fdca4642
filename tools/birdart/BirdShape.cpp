#include "BirdShape.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Degree = M_PI / 180.0;

QPointF Direction(double degrees)
{
    return {std::cos(degrees * Degree), -std::sin(degrees * Degree)};
}

// An egg, blunt at the breast and tapering to the tail.
QPainterPath Egg(double length, double height)
{
    const double l = length / 2, h = height / 2;
    QPainterPath path(QPointF(-l, -h * 0.1));
    path.cubicTo(-l * 0.5, -h * 1.15, l * 0.75, -h * 1.2, l, -h * 0.05);
    path.cubicTo(l * 1.05, h * 1.15, -l * 0.35, h * 1.2, -l, h * 0.15);
    path.closeSubpath();
    return path;
}

QPainterPath FoldedWing(const Anatomy &a)
{
    const double l = a.bodyLength / 2, h = a.bodyHeight / 2, w = a.wingLength;
    const QPointF shoulder(l * 0.55, -h * 0.55), tip(l * 0.55 - w, h * 0.05);
    QPainterPath path(shoulder);
    path.cubicTo(shoulder + QPointF(-w * 0.3, -h * 0.5), tip + QPointF(w * 0.45, -h * 0.45), tip);
    path.cubicTo(tip + QPointF(w * 0.4, h * 0.45), shoulder + QPointF(-w * 0.05, h * 1.25), shoulder);
    return path;
}

QPainterPath Flipper(const Anatomy &a)
{
    const double l = a.bodyLength / 2, h = a.bodyHeight / 2;
    const QPointF shoulder(l * 0.45, -h * 0.35), tip(l * 0.45 - a.wingLength, h * 0.65);
    QPainterPath path(shoulder);
    path.cubicTo(shoulder + QPointF(-20, -10), tip + QPointF(20, -12), tip);
    path.cubicTo(tip + QPointF(30, 10), shoulder + QPointF(0, h * 0.7), shoulder);
    return path;
}

// Where the tail's outer feathers end, in its own frame: a wedge's outer feathers are the shortest.
QPointF OuterTip(const Anatomy &a)
{
    const double t = a.tailLength, w = a.tailWidth / 2;
    switch (a.tailShape) {
    case TailShape::Pointed:
        return {t, w * 0.3};
    case TailShape::Wedge: // flaring out first, so that the wedge's two sides show from the side too
        return {t * 0.5, w * 1.5};
    default:
        return {t, w * 1.2};
    }
}

// The tail in its own frame: x runs from the rump to the tip.
QPainterPath Tail(const Anatomy &a)
{
    const double t = a.tailLength, w = a.tailWidth / 2;
    const QPointF outer = OuterTip(a);
    const double tip = outer.y();
    QPainterPath path(QPointF(0, -w));
    path.lineTo(outer.x(), -tip);
    switch (a.tailShape) {
    case TailShape::Forked:
        path.lineTo(t * (1 - a.forkDepth), 0);
        break;
    case TailShape::Pointed:
        path.quadTo(t * 1.12, 0, t, tip);
        break;
    case TailShape::Rounded:
        path.quadTo(t * 1.25, 0, t, tip);
        break;
    case TailShape::Wedge: // each feather shorter than the next towards the middle: a pointed wedge
        path.lineTo(t * 0.85, -w * 0.75);
        path.lineTo(t * 1.2, 0);
        path.lineTo(t * 0.85, w * 0.75);
        break;
    case TailShape::Square:
    case TailShape::Plan:
        path.lineTo(t * 1.03, 0);
        break;
    }
    path.lineTo(outer.x(), tip);
    path.lineTo(0, w);
    path.closeSubpath();
    return path;
}

QPainterPath TailEdges(const Anatomy &a)
{
    const double w = a.tailWidth / 2;
    const QPointF outer = OuterTip(a);
    QPainterPath edges(QPointF(0, -w));
    edges.lineTo(outer.x(), -outer.y());
    edges.moveTo(0, w);
    edges.lineTo(outer);
    return edges;
}

// A primary spread apart from the others at a broad wing's tip, from root to tip, width wide.
QPainterPath Finger(QPointF root, QPointF tip, double width)
{
    const QPointF along = tip - root;
    const QPointF side = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y()) * (width / 2);
    QPainterPath finger(root + side);
    finger.cubicTo(root + along * 0.6 + side, tip + side * 0.6, tip);
    finger.cubicTo(tip - side * 0.6, root + along * 0.6 - side, root - side);
    finger.closeSubpath();
    return finger;
}

// A wing spread in flight, raised above the back; `lift` from 0 (straight back) to 1 (straight up).
QPainterPath SpreadWing(const Anatomy &a, double lift, double reach)
{
    const double l = a.bodyLength / 2, h = a.bodyHeight / 2, w = a.wingLength * reach;
    const QPointF shoulder(l * 0.3, -h * 0.45), root(-l * 0.25, -h * 0.4);
    const QPointF tip = shoulder + QPointF(-w * (1 - lift * 0.75), -w * (0.25 + lift * 0.7));
    QPainterPath path(shoulder);
    if (a.angledWing) { // the arm reaches forward and up to the wrist, the hand sweeps back from it
        const QPointF wrist = shoulder + QPointF(w * 0.12, -w * 0.5);
        const QPointF hand = tip + QPointF(w * 0.05, w * 0.05);
        path.cubicTo(shoulder + QPointF(w * 0.1, -w * 0.2), wrist + QPointF(0, w * 0.1), wrist);
        path.cubicTo(wrist + QPointF(-w * 0.1, -w * 0.06), hand + QPointF(w * 0.2, -w * 0.02), hand);
        path.cubicTo(hand + QPointF(w * 0.08, w * 0.16), wrist + QPointF(-w * 0.2, w * 0.3),
                     wrist + QPointF(-w * 0.22, w * 0.4));
        path.cubicTo(wrist + QPointF(-w * 0.25, w * 0.5), root + QPointF(0, -w * 0.2), root);
        path.closeSubpath();
        return path;
    }
    if (a.sickleWing) { // a swift's: one long narrow crescent from the body, swept back to a fine point,
        // its trailing edge close behind the leading one
        const QPointF point = shoulder + QPointF(-w * (0.8 - lift * 0.25), -w * (0.2 + lift * 0.45));
        const QPointF base = shoulder + QPointF(-l * 0.32, h * 0.12);
        path.cubicTo(shoulder + QPointF(w * 0.06, -w * 0.3), point + QPointF(w * 0.5, -w * 0.1), point);
        path.cubicTo(point + QPointF(w * 0.45, w * 0.02), base + QPointF(w * 0.02, -w * 0.2), base);
        path.closeSubpath();
        return path;
    }
    // The leading edge bows forward and the tip sweeps back: the sickle every flying bird shows.
    const double broad = a.fingers > 0 ? 1.5 : 1.0; // fingered wings are broad to the hand
    const QPointF hand = a.fingers > 0 ? shoulder + (tip - shoulder) * 0.8 : tip;
    path.cubicTo(shoulder + QPointF(w * 0.05, -w * 0.35), hand + QPointF(w * 0.35, w * 0.05), hand);
    path.cubicTo(hand + QPointF(w * 0.05 * broad, w * 0.3 * broad),
                 root + QPointF(-w * 0.05, -w * 0.35 * broad), root);
    path.closeSubpath();
    if (a.fingers > 0) { // the primaries fan out from the hand, splayed apart like fingers
        const QPointF along = (tip - shoulder) / QLineF(shoulder, tip).length();
        const QPointF back(-along.y(), along.x());
        const QPointF trailing = back.x() < 0 ? back : -back; // towards the wing's rear edge
        QPainterPath fingers;
        for (int i = 0; i < a.fingers; ++i) {
            const double share = double(i) / (a.fingers - 1);
            const QPointF base = hand - along * w * 0.08 + trailing * w * (0.02 + 0.22 * share);
            const QPointF out = along * (1 - share * 0.35) + trailing * (0.05 + share * 0.75);
            fingers.addPath(
                Finger(base, base + out / std::hypot(out.x(), out.y()) * w * (0.3 - 0.05 * share), w * 0.05));
        }
        fingers.setFillRule(Qt::WindingFill);
        path = path.united(fingers.simplified());
    }
    return path;
}

// Bends the points of path beyond share `from` of the bill's length down, by `drop` times their distance.
void BendDown(QPainterPath &path, double length, double from, double drop, double squeeze)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        QPointF p = path.elementAt(i);
        if (p.x() > length * from) {
            const double dx = p.x() - length * from;
            p = QPointF(length * from + dx * squeeze, p.y() + dx * drop);
        }
        path.setElementPositionAt(i, p.x(), p.y());
    }
}

// Bends path down more and more towards its tip, as a curlew's or a treecreeper's bill.
void Decurve(QPainterPath &path, double length, double amount)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF p = path.elementAt(i);
        const double share = std::max(0.0, p.x() / length);
        path.setElementPositionAt(i, p.x() * (1 - 0.12 * amount * share),
                                  p.y() + amount * length * 0.45 * share * share);
    }
}

// A crossbill's mandibles: the upper tip hooks down past the lower, the lower tip turns up past the upper.
void CrossedBill(double l, double d, QPainterPath &upper, QPainterPath &lower)
{
    upper = QPainterPath(QPointF(0, -d));
    upper.cubicTo(l * 0.55, -d * 1.1, l * 0.95, -d * 0.4, l * 0.9, d * 1.5);
    upper.cubicTo(l * 0.8, d * 0.5, l * 0.6, d * 0.2, 0, d * 0.3);
    upper.closeSubpath();
    lower = QPainterPath(QPointF(0, d * 0.2));
    lower.cubicTo(l * 0.5, d * 0.3, l * 0.8, d * 0.1, l * 1.02, -d * 1.3);
    lower.cubicTo(l * 0.85, d * 0.7, l * 0.4, d * 1.05, 0, d);
    lower.closeSubpath();
}

// A parrot's mandibles: the upper one arches high over the base and curls down into a deep hook, as deep as
// the bill is long, its point turned back under; the broad, deep lower one rises into the hook. Being as
// deep as long, the bill takes its whole size from its length.
void ParrotBill(double l, QPainterPath &upper, QPainterPath &lower)
{
    const double d = l / 2;
    upper = QPainterPath(QPointF(0, -d));
    upper.cubicTo(l * 0.4, -d * 1.55, l * 1.15, -d * 1.05, l * 1.04, d * 0.4);
    upper.quadTo(l * 0.98, d * 1.2, l * 0.72, d * 1.65); // the hook's point, turned back under
    upper.quadTo(l * 0.8, d * 0.9, l * 0.55, d * 0.5);
    upper.lineTo(0, d * 0.3);
    upper.closeSubpath();
    lower = QPainterPath(QPointF(0, d * 0.2));
    lower.lineTo(l * 0.5, d * 0.3);
    lower.quadTo(l * 0.64, d * 0.22, l * 0.68, d * 0.55); // its edge rising into the hook
    lower.cubicTo(l * 0.74, d * 0.95, l * 0.58, d * 1.5, l * 0.3, d * 1.55);
    lower.quadTo(l * 0.08, d * 1.58, 0, d * 1.35);
    lower.closeSubpath();
}

// The parts of a bill in its own frame: x runs from the base to the tip, the upper edge at negative y.
struct BillParts
{
    QPainterPath upper, lower, casque;
    QPainterPath tip;  // both mandibles beyond the anatomy's billTipFrom, for a tip of its own colour
    QPainterPath knob; // a swan's knob on the ridge at the base
    QPainterPath cere; // a parrot's: a band over the upper mandible's base, round the nostrils
};

BillParts Bill(const Anatomy &a)
{
    const double l = a.billLength, d = a.billDepth / 2, hook = a.billHook * d;
    BillParts bill;
    QPainterPath &upper = bill.upper, &lower = bill.lower, &casque = bill.casque;
    if (a.crossedBill) {
        CrossedBill(l, d, upper, lower);
        return bill;
    }
    if (a.parrotBill) {
        ParrotBill(l, upper, lower);
        return bill;
    }
    if (a.flatBill) {
        // A waterfowl's: high at the forehead, a gently hollow ridge, then broad to a rounded tip.
        upper = QPainterPath(QPointF(0, -d * 1.2));
        upper.cubicTo(l * 0.3, -d * 0.45, l * 0.6, -d * 0.4, l * 0.86, -d * 0.4);
        upper.cubicTo(l * 1.02, -d * 0.4, l * 1.04, d * 0.2, l * 0.94, d * 0.4);
        upper.cubicTo(l * 0.86, d * 0.5, l * 0.6, d * 0.42, l * 0.3, d * 0.42);
        upper.lineTo(0, d * 0.5);
    } else if (a.hookTip) {
        // A straight ridge, then the tip curled down over the lower mandible's end into a clear small hook.
        upper = QPainterPath(QPointF(0, -d));
        upper.lineTo(l * 0.86, -d * 0.55);
        upper.quadTo(l * 1.03, -d * 0.5, l * 0.97, d * 2.1);
        upper.quadTo(l * 0.95, d * 0.4, l * 0.86, d * 0.3);
        upper.lineTo(0, d * 0.3);
    } else if (a.billCurve > 0) {
        // A flamingo's: deep all along, the lower mandible the bigger one, the tip blunt.
        upper = QPainterPath(QPointF(0, -d));
        upper.cubicTo(l * 0.5, -d * 1.05, l * 0.9, -d * 0.6, l * 0.98, -d * 0.2);
        upper.quadTo(l * 1.02, d * 0.2, l * 0.92, d * 0.25);
        upper.lineTo(0, d * 0.05);
    } else {
        upper = QPainterPath(QPointF(0, -d));
        upper.cubicTo(l * 0.5, -d * (0.9 + a.billHook * 0.3), l * 0.9 - hook * 0.3, -d * 0.3 - hook * 0.6, l,
                      hook * 1.3);
        upper.cubicTo(l * 0.92, d * 0.1 + hook * 0.75, l * 0.7, d * 0.25, l * 0.4, d * 0.3);
        upper.lineTo(0, d * 0.3);
    }
    upper.closeSubpath();
    const double lowerLength = l * (a.billHook > 0.5 ? 0.7 : 0.95);
    lower = QPainterPath(QPointF(0, d * 0.25));
    if (a.billCurve > 0) {
        lower.lineTo(l * 0.92, d * 0.25);
        lower.quadTo(l * 0.98, d * 0.9, l * 0.8, d * 1.0);
        lower.cubicTo(l * 0.6, d * 1.3, l * 0.3, d * 1.35, 0, d * 1.1);
    } else {
        lower.cubicTo(lowerLength * 0.5, d * 0.35, lowerLength * 0.9, d * 0.15, lowerLength, d * 0.05);
        lower.cubicTo(lowerLength * 0.7, d * 0.7, lowerLength * 0.3, d * 1.0, 0, d);
    }
    lower.closeSubpath();
    if (a.casque) { // rides on the upper mandible's ridge, curling up at its front end
        casque = QPainterPath(QPointF(-d * 0.3, -d * 0.9));
        casque.cubicTo(0, -d * 2.1, l * 0.35, -d * 2.0, l * 0.6, -d * 1.8);
        casque.quadTo(l * 0.68, -d * 2.3, l * 0.72, -d * 2.0);
        casque.cubicTo(l * 0.66, -d * 1.2, l * 0.5, -d * 0.7, l * 0.3, -d * 0.8);
        casque.lineTo(-d * 0.3, -d * 0.6);
        casque.closeSubpath();
    }
    QPainterPath beyond;
    beyond.addRect(QRectF(QPointF(l * a.billTipFrom, -d * 4), QPointF(l * 2, d * 4)));
    bill.tip = upper.united(lower).intersected(beyond);
    // A swan's knob grows out of the ridge at the bill's base and runs back into the forehead: no gap
    // parts it from the bill.
    bill.knob.moveTo(-l * 0.16, -d * 0.2);
    bill.knob.cubicTo(-l * 0.14, -d * 1.4, l * 0.04, -d * 1.7, l * 0.32, -d * 0.6);
    bill.knob.lineTo(l * 0.28, -d * 0.2);
    bill.knob.closeSubpath();
    bill.cere.addEllipse(QPointF(l * 0.08, -d * 0.85), l * 0.26, d * 0.38);
    for (QPainterPath *part : {&upper, &lower, &casque, &bill.tip, &bill.knob, &bill.cere}) {
        if (a.billCurve > 0) // a flamingo's bill bends down in its middle
            BendDown(*part, l, 0.45, 0.85 * a.billCurve, 0.8);
        if (a.billDecurve > 0)
            Decurve(*part, l, a.billDecurve);
    }
    return bill;
}

// Two long plumes from the rump, along the tail and on beyond it, falling away far below the perch.
QPainterPath Streamers(const Anatomy &a, QPointF root, QPointF tip)
{
    const double reach = a.bodyLength * 2.2;
    const QPointF along = (tip - root) / QLineF(root, tip).length();
    QPainterPath plumes;
    for (int i = 0; i < 2; ++i) {
        const double share = 1 - 0.18 * i;
        const QPointF end =
            root + along * reach * 0.55 * share + QPointF(reach * 0.12 * i, reach * 0.8 * share);
        QPainterPath centre(root);
        centre.cubicTo(root + along * reach * 0.4, end + QPointF(0, -reach * 0.45), end);
        QPainterPathStroker stroker;
        stroker.setWidth(a.tailWidth * (0.42 - 0.08 * i));
        stroker.setCapStyle(Qt::RoundCap);
        plumes.addPath(stroker.createStroke(centre));
    }
    return plumes.simplified();
}

// The middle line of a neck from its base to the head, bowed by bend.
QPainterPath NeckLine(QPointF from, QPointF to, double bend)
{
    const QPointF along = to - from;
    const QPointF normal(along.y(), -along.x());
    const double length = std::hypot(along.x(), along.y());
    const QPointF side = length > 0 ? normal / length * bend : QPointF();
    QPainterPath centre(from);
    centre.cubicTo(from + along * 0.35 - side, from + along * 0.7 + side * 1.4, to);
    return centre;
}

QPainterPath Neck(const QPainterPath &line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line).simplified();
}

// The frame of a tail from root, pointing down and towards the trunk's edge at trunkX so that its tip
// just reaches the bark, as a woodpecker props itself on its stiff tail.
QTransform BracedTail(QPointF root, double trunkX, double length)
{
    const double reach = std::clamp((trunkX - root.x()) / length, -0.95, 0.95);
    const double angle = std::atan2(std::sqrt(1 - reach * reach), reach) * 180 / M_PI;
    return QTransform().translate(root.x(), root.y()).rotate(angle);
}

} // namespace

BirdShape ShapeOf(const Anatomy &a)
{
    BirdShape s;
    const double l = a.bodyLength / 2, h = a.bodyHeight / 2;
    s.bodyFrame.rotate(-a.tilt);
    s.body = s.bodyFrame.map(Egg(a.bodyLength, a.bodyHeight));
    // A bird in flight is seen a little from above, its back showing broad below the lifted wings.
    const double side = a.flies ? 0.3 : 0;
    QPainterPath lowerHalf(QPointF(l * 1.2, -h * (0.35 - side)));
    lowerHalf.lineTo(-l * 1.2, h * (0.05 + side));
    lowerHalf.lineTo(-l * 1.2, h * 2);
    lowerHalf.lineTo(l * 1.2, h * 2);
    s.underparts = s.bodyFrame.map(lowerHalf).intersected(s.body);
    if (a.flies) {
        s.wing = s.bodyFrame.map(SpreadWing(a, 0.55, 1.35));
        s.farWing = s.bodyFrame.map(SpreadWing(a, 0.9, 1.15));
    } else if (!a.hiddenWing) {
        s.wing = s.bodyFrame.map(a.flipper ? Flipper(a) : FoldedWing(a));
    }

    // A climber's feet grip the trunk at the foot anchor, the trunk's edge rising straight up through it.
    s.footAnchor = s.bodyFrame.map(QPointF(-l * 0.1, h * 1.3));
    QTransform tailFrame = QTransform(s.bodyFrame).translate(-l * 0.82, -h * 0.05).rotate(180 - a.tailDroop);
    if (a.clings) { // the stiff tail is braced against the bark: aimed down so that its tip reaches the trunk
        const QPointF root = s.bodyFrame.map(QPointF(-l * 0.82, h * 0.1));
        // A short tail cannot reach a trunk far out: the bird then clings closer, feet and tail on the bark.
        s.footAnchor.setX(std::min(s.footAnchor.x(), root.x() + a.tailLength * 0.85));
        tailFrame = BracedTail(root, s.footAnchor.x(), a.tailLength);
    }
    s.tail = tailFrame.map(Tail(a));
    s.tailEdges = tailFrame.map(TailEdges(a));
    s.tailRoot = tailFrame.map(QPointF(0, 0));
    s.tailTip = tailFrame.map(QPointF(a.tailLength, 0));
    if (a.streamers)
        s.streamers = Streamers(a, s.tailRoot, s.tailTip);

    s.neckBase = s.bodyFrame.map(QPointF(l * 0.62, -h * 0.45));
    s.headRadius = a.headRadius;
    s.headCentre = s.neckBase + Direction(a.neckAngle) * (a.neckLength + a.headRadius * 0.45);
    if (a.neckLength > 0) {
        s.neckLine = NeckLine(s.neckBase, s.headCentre, a.neckBend), s.neckWidth = a.neckWidth;
        s.neck = Neck(s.neckLine, a.neckWidth);
    }
    s.eyeRadius = a.headRadius * a.eyeSize;
    s.eye = s.headCentre + QPointF(a.headRadius * 0.32, -a.headRadius * 0.18);
    s.billBase = s.headCentre + QPointF(a.headRadius * 0.82, a.headRadius * 0.08);
    const BillParts bill = Bill(a);
    const QTransform billFrame = QTransform().translate(s.billBase.x(), s.billBase.y()).rotate(a.billDroop);
    s.bill = billFrame.map(bill.upper);
    s.lowerBill = billFrame.map(bill.lower);
    s.casque = billFrame.map(bill.casque);
    s.billTip = billFrame.map(bill.tip);
    s.knob = billFrame.map(bill.knob);
    s.cere = billFrame.map(bill.cere);
    const double d = a.billDepth / 2;
    s.forehead = billFrame.map(QPointF(0, -d));
    s.gape = billFrame.map(QPointF(0, d * 0.28));
    s.chin = billFrame.map(QPointF(-a.headRadius * 0.08, d * 1.05));
    s.nape = s.headCentre + QPointF(-a.headRadius * 0.95, -a.headRadius * 0.18);

    // A penguin stands on the lower end of its body, not on its belly.
    s.hips = s.bodyFrame.map(a.flipper ? QPointF(-l * 0.7, h * 0.3) : QPointF(-l * 0.05, h * 0.8));
    s.footY = a.swims ? s.bodyFrame.map(QPointF(0, h * 0.4)).y() : s.hips.y() + a.legLength;
    s.swims = a.swims;

    QPainterPath all =
        s.body.united(s.tail).united(s.wing).united(s.farWing).united(s.bill).united(s.lowerBill);
    all.addPath(s.casque);
    all.addPath(s.streamers);
    all.addEllipse(s.headCentre, a.headRadius, a.headRadius);
    all.addPath(s.neck);
    QRectF bounds = all.boundingRect();
    if (!a.swims && !a.clings && !a.flies)
        bounds.setBottom(std::max(bounds.bottom(), s.footY));
    if (a.swims)
        bounds.setBottom(s.footY);
    s.bounds = bounds;
    return s;
}
