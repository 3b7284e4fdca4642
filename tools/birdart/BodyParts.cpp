#include "BirdParts.h"
#include "HeadOutlines.h"
#include "Shading.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

#include <tuple>

namespace {

// The unit vector square to the way from p to q, on its left as drawn on the picture.
QPointF Across(QPointF p, QPointF q)
{
    const QPointF along = q - p;
    return QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
}

// The tail's breadth at its root, between its outer edges.
double TailWidth(const BirdShape &shape)
{
    return QLineF(shape.tailEdges.elementAt(0), shape.tailEdges.elementAt(2)).length();
}

// A band across path, from the point at share `from` to share `to` of the way from p to q.
QPainterPath Band(QPointF p, QPointF q, double from, double to, double reach)
{
    const QPointF along = q - p, normal = Across(p, q);
    QPainterPath band(p + along * from + normal * reach);
    band.lineTo(p + along * to + normal * reach);
    band.lineTo(p + along * to - normal * reach);
    band.lineTo(p + along * from - normal * reach);
    band.closeSubpath();
    return band;
}

// A peacock's eye-spots over its train, in rows that widen with it, largest at its end.
void PaintEyeSpots(QPainter &painter, const BirdShape &shape)
{
    const QPointF along = shape.tailTip - shape.tailRoot, across = Across(shape.tailRoot, shape.tailTip);
    const double length = QLineF(shape.tailRoot, shape.tailTip).length();
    const double angle = -QLineF(shape.tailRoot, shape.tailTip).angle();
    for (int row = 0; row < 6; ++row) {
        const double at = 0.3 + 0.14 * row, size = length * (0.035 + 0.008 * row);
        for (int column = -row / 2 - 1; column <= row / 2 + 1; ++column) {
            const QPointF centre =
                shape.tailRoot + along * at + across * (column + (row % 2) * 0.5) * size * 2.4;
            painter.save();
            painter.translate(centre);
            painter.rotate(angle);
            for (const auto &[scale, colour] : {std::pair{1.0, QColor("#c8a040")},
                                                {0.72, QColor("#2a9a7a")},
                                                {0.5, QColor("#8a5a20")},
                                                {0.36, QColor("#1a2a90")}}) {
                QPainterPath ring;
                ring.addEllipse(QPointF(), size * scale * 1.25, size * scale);
                painter.fillPath(ring, colour);
            }
            painter.restore();
        }
    }
}

// An arc across the underparts round the head, reach head radii away, or round the neck's base where a
// long neck lifts the head away from the body, neckReach radii away; width radii wide. A band that meets
// the throat rises from its lower edge up under the head and neck, which are drawn over it, so that no strip
// of breast shows between the throat and the band, whatever the head's outline.
void PaintBreastArc(QPainter &painter, const BirdShape &shape, double reach, double neckReach, double width,
                    bool meetsThroat, const QColor &colour)
{
    const double r = shape.headRadius;
    const bool neck = !shape.neck.isEmpty();
    const QPointF centre = neck ? shape.neckBase : shape.headCentre;
    const double outer = r * ((neck ? neckReach : reach) + width / 2);
    const double inner = meetsThroat ? 0 : outer - r * width;
    QPainterPath band;
    band.addEllipse(centre, outer, outer);
    if (inner > 0)
        band.addEllipse(centre, inner, inner); // the path's odd-even fill leaves the inner disc open
    painter.save();
    painter.setClipPath(shape.underparts, Qt::IntersectClip);
    painter.fillPath(band, colour);
    painter.restore();
}

// A hooded crow's bib: from under the head down over the throat onto the upper breast, its lower edge
// ragged.
QPainterPath BreastBib(const BirdShape &shape)
{
    const double r = shape.headRadius;
    // Under a long neck the bib starts where the neck meets the breast.
    const QPointF c = shape.neck.isEmpty() ? shape.headCentre : shape.neckBase - QPointF(0, r * 0.8);
    QPainterPath bib(c + QPointF(-r * 0.7, 0));
    bib.lineTo(c + QPointF(r * 1.6, 0));
    bib.lineTo(c + QPointF(r * 1.6, r * 1.3));
    for (int i = 0; i <= 8; ++i) { // teeth from the front back, hanging lowest in the breast's middle
        const double t = i / 8.0;
        const double depth = 1.5 + 0.55 * std::sin(M_PI * (1 - t) * 0.8) + (i % 2 ? 0.35 : 0);
        bib.lineTo(c + QPointF(r * (1.3 - 2.1 * t), r * depth));
    }
    bib.closeSubpath();
    return bib;
}

// A crane's bustle: long curved tertials falling from the rear of the back over the tail and below it, their
// loose ends darker.
void PaintBustle(QPainter &painter, const BirdShape &shape, const QColor &colour)
{
    const QRectF egg = shape.bodyFrame.inverted().map(shape.body).boundingRect();
    const double l = egg.width() / 2, h = egg.height() / 2;
    for (int i = 7; i >= 0; --i) { // the upper plumes lie over the lower ones
        const double t = i / 7.0;
        const QPointF root(-l * (0.2 + 0.4 * t), -h * (0.75 - 0.45 * t));
        const QPointF tip(-l * (1.22 + 0.12 * std::sin(M_PI * t)), h * (0.15 + 0.8 * t));
        const QPointF c1 = root + QPointF(-l * 0.45, -h * 0.4), c2 = tip + QPointF(l * 0.12, -h * 0.75);
        const QPointF along = tip - root;
        const QPointF side = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y()) * h * 0.13;
        QPainterPath plume(root + side);
        plume.cubicTo(c1 + side, c2 + side * 0.45, tip);
        plume.cubicTo(c2 - side * 0.45, c1 - side, root - side);
        plume.closeSubpath();
        const QPainterPath feather = shape.bodyFrame.map(plume);
        FillShaded(painter, feather, colour);
        QPainterPath end;
        end.addEllipse(tip, l * 0.2, h * 0.5);
        painter.fillPath(feather.intersected(shape.bodyFrame.map(end)), colour.darker(160));
        Outline(painter, feather, colour);
    }
}

// A cuckoo's white spots: pairs along the tail, one each side of its middle, and a row at the tips.
void PaintTailSpots(QPainter &painter, const BirdShape &shape, double width, const QColor &colour)
{
    const QPointF along = shape.tailTip - shape.tailRoot, across = Across(shape.tailRoot, shape.tailTip);
    const double spot = std::max(2.5, width * 0.11);
    for (double at = 0.2; at < 1.05; at += 0.14)
        for (double side : {-0.22, 0.22}) {
            QPainterPath mark;
            mark.addEllipse(shape.tailRoot + along * at + across * width * side, spot, spot);
            painter.fillPath(mark, colour);
        }
}

// A pale bar across the folded wing whose edges step back halfway across it, as a short-toed treecreeper's:
// broad enough for each step to read, edged dark against the spotted coverts around it.
void PaintStepBar(QPainter &painter, const BirdShape &shape, QPointF shoulder, QPointF tip, const QColor &bar,
                  const QColor &wings)
{
    const QPointF along = tip - shoulder, across = Across(shoulder, tip);
    double low = 0, high = 0; // the wing's extent across the line from shoulder to tip
    for (int i = 0; i < shape.wing.elementCount(); ++i) {
        const double at = QPointF::dotProduct(shape.wing.elementAt(i) - shoulder, across);
        low = std::min(low, at), high = std::max(high, at);
    }
    const auto slab = [&](double from, double to, double near, double far) {
        QPainterPath part(shoulder + along * from + across * near);
        part.lineTo(shoulder + along * to + across * near);
        part.lineTo(shoulder + along * to + across * far);
        part.lineTo(shoulder + along * from + across * far);
        part.closeSubpath();
        return part;
    };
    const double middle = (low + high) / 2;
    const QPainterPath steps =
        slab(0.3, 0.42, low - 1, middle).united(slab(0.42, 0.54, middle, high + 1)).intersected(shape.wing);
    painter.fillPath(steps, bar);
    painter.strokePath(steps, QPen(wings.darker(160), 0.9));
}

} // namespace

void PaintTail(QPainter &painter, const BirdShape &shape, const BirdMarks &marks, const Palette &colours)
{
    FillShaded(painter, shape.tail, colours.tail);
    painter.save();
    painter.setClipPath(shape.tail);
    if (marks.has("train"))
        PaintEyeSpots(painter, shape);
    const double width = TailWidth(shape);
    if (marks.has("tailside")) // the outer feathers, a quarter of the tail's width each side
        painter.strokePath(shape.tailEdges, QPen(marks.colour("tailside", {}), std::max(5.0, width * 0.5)));
    if (marks.has("tailcorners")) { // the tips of the outer feathers, as a mistle thrush's white corners
        for (int end : {1, 3}) {
            QPainterPath corner;
            corner.addEllipse(shape.tailEdges.elementAt(end), width * 0.5, width * 0.5);
            painter.fillPath(corner, marks.colour("tailcorners", {}));
        }
    }
    if (marks.has("tailbase")) { // the outer feathers' bases only: the middle feathers and the tip stay dark
        painter.save();
        painter.setClipPath(Band(shape.tailRoot, shape.tailTip, -0.2, 0.5, 200), Qt::IntersectClip);
        painter.strokePath(shape.tailEdges, QPen(marks.colour("tailbase", {}), std::max(5.0, width * 0.6)));
        painter.restore();
    }
    if (marks.has("tailband")) { // with dark middle feathers a wheatear's "T", its band running out to the tip
        const double end = marks.has("tailcentre") ? 1.2 : 0.94;
        painter.fillPath(Band(shape.tailRoot, shape.tailTip, 0.8, end, 200), marks.colour("tailband", {}));
    }
    if (marks.has("uppertail")) // the coverts lie over the tail's root
        painter.fillPath(Band(shape.tailRoot, shape.tailTip, -0.2, 0.22, 200), marks.colour("uppertail", {}));
    if (marks.has("tailcentre")) // the middle feathers, along the whole tail: with a band at its end a "T"
        painter.fillPath(Band(shape.tailRoot, shape.tailTip, -0.2, 1.2, width * 0.2),
                         marks.colour("tailcentre", {}));
    if (marks.has("tailspots")) // white spots along the shafts and at the tips of the feathers
        PaintTailSpots(painter, shape, width, marks.colour("tailspots", {}));
    if (marks.has("tailbars")) // evenly spaced dark bands across the whole tail, as a hawk's
        for (double at = 0.14; at < 0.8; at += 0.17)
            painter.fillPath(Band(shape.tailRoot, shape.tailTip, at, at + 0.07, 200), marks.colour("tailbars", {}));
    painter.restore();
    Outline(painter, shape.tail, colours.tail);
    if (!shape.streamers.isEmpty()) {
        const QColor plumes = marks.colour("streamers", {});
        FillShaded(painter, shape.streamers, plumes);
        Outline(painter, shape.streamers, plumes);
    }
}

void PaintLegs(QPainter &painter, const BirdShape &shape, const Anatomy &anatomy, const Palette &colours)
{
    if (anatomy.swims || anatomy.flies)
        return;
    const double w = anatomy.legWidth;
    for (int side = 0; side < 2; ++side) {
        const QColor colour = side == 0 ? colours.legs.darker(135) : colours.legs;
        const QPointF hip = shape.hips + QPointF(side == 0 ? -w * 2.2 : w * 1.2, 0);
        const QPointF foot = anatomy.clings ? shape.footAnchor + QPointF(side * w * 2, side * w * 3)
                                            : QPointF(hip.x() + (side == 0 ? -w : w), shape.footY);
        QPen pen(colour, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath leg(hip);
        leg.quadTo(QPointF(hip.x() + w * 1.5, (hip.y() + foot.y()) / 2), foot);
        painter.drawPath(leg);
        pen.setWidthF(w * 0.7);
        painter.setPen(pen);
        const double toe = std::max(6.0, w * 2.6);
        painter.drawLine(foot, foot + QPointF(toe, anatomy.clings ? -toe * 0.4 : 1));
        painter.drawLine(foot, foot + QPointF(toe * 0.7, anatomy.clings ? toe * 0.7 : 2));
        painter.drawLine(foot, foot + QPointF(-toe * 0.6, anatomy.clings ? toe * 0.6 : 1));
    }
    painter.setPen(Qt::NoPen);
}

void PaintBody(QPainter &painter, const BirdShape &shape, const BirdMarks &marks, const Palette &colours)
{
    painter.save();
    FillShaded(painter, shape.body, colours.back);
    painter.setClipPath(shape.body);
    const QRectF body = shape.body.boundingRect();
    const QPointF front = shape.bodyFrame.map(QPointF(body.width() * 0.45, 0));
    const QPointF rear = shape.bodyFrame.map(QPointF(-body.width() * 0.45, 0));
    QLinearGradient underside(front, rear);
    underside.setColorAt(0.15, colours.breast);
    underside.setColorAt(0.55, colours.belly);
    underside.setColorAt(0.8, colours.flank);
    underside.setColorAt(1, colours.rump);
    painter.fillPath(shape.underparts, underside);
    if (marks.has("stripe"))
        painter.fillPath(
            shape.underparts.intersected(
                Band(front, rear, 0.0, 0.6, 400).intersected(Band(shape.hips, shape.neckBase, -2, 2, 7))),
            marks.colour("stripe", {}));
    // A narrow band across the upper breast right below the throat, following its round, a thin necklace
    // between them, and a buzzard's broad pale U lower down with dark breast above it.
    for (const auto &[key, reach, neckReach, width, meetsThroat] :
         {std::tuple{"breastband", 1.38, 1.1, 0.44, true},
          {"necklace", 1.12, 0.9, 0.2, true},
          {"uband", 2.1, 1.6, 0.85, false}})
        if (marks.has(key))
            PaintBreastArc(painter, shape, reach, neckReach, width, meetsThroat, marks.colour(key, {}));
    if (marks.has("breastbib"))
        painter.fillPath(BreastBib(shape), marks.colour("breastbib", {}));
    const double axis = shape.bodyFrame.map(QLineF(0, 0, 1, 0)).angle();
    // The breast is the front two fifths of the underparts: a lark's or a flycatcher's streaks end there.
    const QPainterPath breast = shape.underparts.intersected(Band(front, rear, -0.5, 0.4, 400));
    PaintPatterns(painter, breast, marks, "breast", axis);
    PaintPatterns(painter, shape.underparts.subtracted(breast), marks, "flank", axis);
    PaintPatterns(painter, shape.body.subtracted(shape.underparts), marks, "back", axis);
    if (!shape.farWing.isEmpty() && marks.has("rump")) { // the wings lifted in flight bare the rump above
        const double l = body.width() / 2, h = body.height() / 2;
        QPainterPath rump;
        rump.addEllipse(QPointF(-l * 0.58, -h * 0.42), l * 0.42, h * 0.56); // broad, from the wing to the tail
        painter.fillPath(shape.bodyFrame.map(rump), colours.rump);
    }
    if (marks.has("uppertail")) { // the rump and uppertail coverts, between the back and the tail's root
        const double l = body.width() / 2, h = body.height() / 2;
        QPainterPath rump;
        rump.addEllipse(QPointF(-l * 0.85, -h * 0.3), l * 0.4, h * 0.6);
        painter.fillPath(shape.bodyFrame.map(rump).subtracted(shape.underparts), marks.colour("uppertail", {}));
    }
    ShadeVolume(painter, shape.body);
    painter.restore();
    Outline(painter, shape.body, colours.back);
}

void PaintWing(QPainter &painter, const BirdShape &shape, const BirdMarks &marks, const Palette &colours)
{
    if (shape.wing.isEmpty()) // a kiwi's wing hides in its plumage
        return;
    const QRectF box = shape.wing.boundingRect();
    const QPointF shoulder = shape.wing.elementAt(0);
    QPointF tip = shoulder;
    for (int i = 0; i < shape.wing.elementCount(); ++i)
        if (QLineF(shoulder, shape.wing.elementAt(i)).length() > QLineF(shoulder, tip).length())
            tip = shape.wing.elementAt(i);
    painter.save();
    FillShaded(painter, shape.wing, colours.wings);
    painter.setClipPath(shape.wing);
    painter.fillPath(Band(shoulder, tip, 0.55, 1.1, 100), colours.primaries);
    const QPen edge(colours.primaries.darker(130), 1.0);
    for (double at : {0.62, 0.72, 0.82, 0.92})
        painter.strokePath(Band(shoulder, tip, at, at, 100), edge);
    if (marks.has("patch") || marks.has("patchbars")) {
        QPainterPath patch = Band(shoulder, tip, 0.26, 0.46, 100);
        patch = patch.intersected(Band(shoulder, tip, -1, 2, 100).translated(0, box.height() * 0.45));
        painter.fillPath(patch, marks.colour("patch", colours.wings));
        if (marks.has("patchbars")) // a jay's: fine dark bars across the blue
            PaintPattern(painter, patch, "bars", marks.colour("patchbars", {}),
                         QLineF(shoulder, tip).angle());
    }
    if (marks.has("scapulars")) { // a large oval on the shoulder, along the folded wing's upper edge from the
        // bend over its front half, as a great spotted woodpecker's white
        const QPointF along = tip - shoulder;
        QPointF across = Across(shoulder, tip);
        if (across.x() < 0) // towards the wing's front edge, the side nearer the breast
            across = -across;
        const double reach = QLineF(shoulder, tip).length();
        QTransform frame;
        const QPointF centre = shoulder + along * 0.24 + across * reach * 0.02;
        frame.translate(centre.x(), centre.y());
        frame.rotate(-QLineF(shoulder, tip).angle());
        QPainterPath oval;
        oval.addEllipse(QPointF(), reach * 0.22, reach * 0.11);
        painter.fillPath(frame.map(oval), marks.colour("scapulars", {}));
    }
    if (marks.has("panel")) { // broad pale edges along the secondaries, a condor's
        QPainterPath panel = Band(shoulder, tip, 0.08, 0.62, 100);
        panel = panel.intersected(Band(shoulder, tip, -1, 2, 100).translated(0, box.height() * 0.3));
        painter.fillPath(panel, marks.colour("panel", {}));
    }
    if (marks.has("bar")) {
        const QColor bar = marks.colour("bar", {});
        painter.fillPath(Band(shoulder, tip, 0.2, 0.235, 100), bar);
        painter.fillPath(Band(shoulder, tip, 0.34, 0.38, 100), bar);
    }
    if (marks.has("wingedges")) { // fringes along the tertials and secondaries, in the wing's rear half
        const QPointF along = tip - shoulder;
        QPointF across = Across(shoulder, tip);
        if (across.y() < 0) // towards the wing's lower edge, below the line from shoulder to tip
            across = -across;
        const double width = box.height();
        for (int i = 0; i < 4; ++i) {
            const QPointF from = shoulder + along * (0.1 + 0.03 * i) + across * width * (0.12 + 0.1 * i);
            QPainterPath edge(from);
            edge.lineTo(from + along * (0.5 - 0.05 * i));
            painter.strokePath(
                edge, QPen(marks.colour("wingedges", {}), width * 0.07, Qt::SolidLine, Qt::RoundCap));
        }
    }
    if (marks.has("primaryedges")) { // pale edges of the primaries: a stripe along the folded wing's lower
        // edge, from the middle of the wing nearly to its tip, the way the closed primaries' outer webs show
        const QPointF along = tip - shoulder;
        const double reach = QLineF(shoulder, tip).length();
        QPainterPath edge;
        for (int i = 0; i <= 60; ++i) { // the outline's second half runs from the tip back to the shoulder
            const QPointF p = shape.wing.pointAtPercent(0.5 + i / 120.0);
            const double share = QPointF::dotProduct(p - shoulder, along) / (reach * reach);
            if (share < 0.42 || share > 0.93)
                continue;
            if (edge.elementCount() == 0)
                edge.moveTo(p);
            else
                edge.lineTo(p);
        }
        painter.strokePath(edge, QPen(marks.colour("primaryedges", {}), box.height() * 0.16, Qt::SolidLine,
                                      Qt::RoundCap, Qt::RoundJoin));
    }
    if (marks.has("window")) // a pale window at the base of the primaries, as a kite shows in flight
        painter.fillPath(Band(shoulder, tip, 0.52, 0.7, 100), marks.colour("window", {}));
    if (marks.has("wingband"))
        painter.fillPath(Band(shoulder, tip, 0.1, 0.2, 100), marks.colour("wingband", {}));
    PaintPatterns(painter, shape.wing, marks, "back", QLineF(shoulder, tip).angle());
    if (marks.has("stepbar")) // over the spots of the coverts, which would break it up
        PaintStepBar(painter, shape, shoulder, tip, marks.colour("stepbar", {}), colours.wings);
    ShadeVolume(painter, shape.wing);
    painter.restore();
    Outline(painter, shape.wing, colours.wings);
    if (marks.has("flank") && shape.swims) { // a swimmer's flank feathers cover the lower half of its wing
        const double l = shape.body.boundingRect().width() / 2, h = shape.body.boundingRect().height() / 2;
        QPainterPath side;
        side.addEllipse(QPointF(-l * 0.12, h * 0.3), l * 0.78, h * 0.5);
        painter.save();
        painter.setClipPath(shape.body);
        FillShaded(painter, shape.bodyFrame.map(side), marks.colour("flank", {}));
        painter.restore();
    }
    if (marks.has("bustle"))
        PaintBustle(painter, shape, marks.colour("bustle", {}));
    if (marks.has("shoulder")) { // a heron's dark patch at the bend of the wing, beside the breast
        QPainterPath patch;
        const double h = shape.body.boundingRect().height();
        patch.addEllipse(shoulder + QPointF(h * 0.05, h * 0.12), h * 0.13, h * 0.17);
        FillShaded(painter, patch, marks.colour("shoulder", {}));
    }
    if (marks.has("flankline")) { // a line of white feather edges along the wing's lower edge
        painter.save();
        painter.setClipPath(shape.body);
        const QRectF body = shape.body.boundingRect();
        QPainterPath line(shape.bodyFrame.map(QPointF(body.width() * 0.28, body.height() * 0.12)));
        line.quadTo(shape.bodyFrame.map(QPointF(-body.width() * 0.1, body.height() * 0.2)),
                    shape.bodyFrame.map(QPointF(-body.width() * 0.42, body.height() * 0.02)));
        painter.strokePath(
            line, QPen(marks.colour("flankline", {}), body.height() * 0.08, Qt::SolidLine, Qt::RoundCap));
        painter.restore();
    }
}

void PaintFarWing(QPainter &painter, const BirdShape &shape, const Palette &colours)
{
    if (shape.farWing.isEmpty())
        return;
    FillShaded(painter, shape.farWing, colours.wings.darker(125));
    painter.save();
    painter.setClipPath(shape.farWing);
    const QPointF shoulder = shape.farWing.elementAt(0);
    const QRectF box = shape.farWing.boundingRect();
    painter.fillPath(Band(shoulder, QPointF(box.left(), box.top()), 0.55, 1.3, 100),
                     colours.primaries.darker(125));
    painter.restore();
    Outline(painter, shape.farWing, colours.wings);
}

void PaintUndertail(QPainter &painter, const BirdShape &shape, const BirdMarks &marks)
{
    if (!marks.has("undertail"))
        return;
    const QPointF along = shape.tailTip - shape.tailRoot;
    QPointF under = Across(shape.tailRoot, shape.tailTip);
    // Below the tail is the side of the belly, whichever way the tail points: down on a perched bird, towards
    // the trunk on a clinging one.
    const QPointF belly = shape.bodyFrame.map(QPointF(0, 1)) - shape.bodyFrame.map(QPointF(0, 0));
    if (QPointF::dotProduct(under, belly) < 0)
        under = -under;
    // Sized by the body's own depth, not by its box on the picture, which an upright body makes tall.
    const double r = shape.bodyFrame.inverted().map(shape.body).boundingRect().height() * 0.2;
    // Soft feathers: a rounded mass whose outer edge is a row of puffs.
    QPainterPath coverts;
    coverts.setFillRule(Qt::WindingFill);
    // Beside the tail's root on the belly's side, however broad the tail.
    const QPointF centre = shape.tailRoot + along * 0.12 + under * (TailWidth(shape) / 2 + r * 0.05);
    const QPointF ahead = along / QLineF(QPointF(), along).length();
    coverts.addEllipse(centre, r * 1.1, r * 0.75);
    for (int i = -1; i <= 1; ++i)
        coverts.addEllipse(centre + under * r * (0.55 - 0.1 * std::abs(i)) + ahead * r * 0.55 * i, r * 0.38,
                           r * 0.38);
    FillShaded(painter, coverts.simplified().subtracted(shape.tail), marks.colour("undertail", {}));
}
