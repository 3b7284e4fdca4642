// The marks of head and neck that only a few birds carry, each where the guides put it.
#include "BirdParts.h"
#include "HeadOutlines.h"

#include <QPainterPathStroker>

#include <cmath>

namespace {

QPainterPath Ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Bars in rings round the face, each rippling, over the hind head: a budgerigar's crown and nape.
void PaintNapeBars(QPainter &painter, const BirdShape &s, const QColor &colour)
{
    const double r = s.headRadius;
    const QPointF centre = s.eye + QPointF(r * 0.45, r * 0.55);
    QPainterPath rings;
    for (double radius = r * 0.9; radius < r * 2.4; radius += r * 0.13) {
        for (int step = 0; step <= 90; ++step) {
            const double a = (60 + step * 2.0) * M_PI / 180;
            const double ripple = radius + r * 0.025 * std::sin(step * 1.3);
            const QPointF at = centre + QPointF(std::cos(a), -std::sin(a)) * ripple;
            step == 0 ? rings.moveTo(at) : rings.lineTo(at);
        }
    }
    painter.save();
    painter.setClipPath(HindHead(s), Qt::IntersectClip);
    painter.strokePath(rings, QPen(colour, r * 0.05, Qt::SolidLine, Qt::FlatCap));
    painter.restore();
}

} // namespace

void PaintNeckMarks(QPainter &painter, const BirdShape &s, const BirdMarks &marks)
{
    if (s.neck.isEmpty())
        return;
    painter.save();
    painter.setClipPath(s.neck);
    if (marks.has("lowerneck")) { // a crane's grey lower neck below the black upper one
        const QPointF bend = s.neckLine.pointAtPercent(0.42);
        QPainterPath lower(bend + QPointF(-s.neckWidth * 3, -s.neckWidth * 0.2));
        lower.lineTo(bend + QPointF(s.neckWidth * 3, s.neckWidth * 0.2));
        lower.lineTo(bend + QPointF(s.neckWidth * 3, s.neckWidth * 20));
        lower.lineTo(bend + QPointF(-s.neckWidth * 3, s.neckWidth * 20));
        painter.fillPath(lower, marks.colour("lowerneck", {}));
    }
    if (marks.has("neckstreaks")) { // a heron's: a line of dark dashes down the front of the neck
        QPen dashes(marks.colour("neckstreaks", {}), s.neckWidth * 0.2, Qt::CustomDashLine, Qt::FlatCap);
        dashes.setDashPattern({1.6, 0.9});
        painter.strokePath(s.neckLine.translated(s.neckWidth * 0.3, 0), dashes);
    }
    painter.restore();
}

void PaintFaceMarks(QPainter &painter, const BirdShape &s, const BirdMarks &marks, const QPainterPath &cap)
{
    const double r = s.headRadius;
    // The cap is small, so its streaks are fine and close; they stop at the brow, which stays clean.
    const QPainterPath crown = marks.has("brow") ? cap.subtracted(Brow(s, marks.brow)) : cap;
    PaintPatterns(painter, crown, marks, "crown", 0, 0.5);
    if (marks.has("napebars")) // fine wavy bars round the plain face, from the crown back over the nape
        PaintNapeBars(painter, s, marks.colour("napebars", {}));
    if (marks.has("napestripe"))
        painter.fillPath(NapeStripe(s), marks.colour("napestripe", {}));
    if (marks.has("blaze"))
        painter.fillPath(Blaze(s), marks.colour("blaze", {}));
    if (marks.has("cheekpatch"))
        painter.fillPath(CheekPatch(s), marks.colour("cheekpatch", {}));
    if (marks.has("throatspots"))
        painter.fillPath(ThroatSpots(s), marks.colour("throatspots", {}));
    if (marks.has("lores")) { // between the bill and the eye only, as an oriole's
        QPainterPath line(s.billBase + QPointF(r * 0.05, -r * 0.05));
        line.lineTo(s.eye);
        QPainterPathStroker stroker;
        stroker.setWidth(r * 0.26);
        stroker.setCapStyle(Qt::RoundCap);
        painter.fillPath(stroker.createStroke(line), marks.colour("lores", {}));
    }
    if (marks.has("eyecrescent")) { // a pale arc hugging the eye from below, under the eye stripe
        const double e = s.eyeRadius;
        QPainterPath arc(s.eye + QPointF(-e * 1.3, e * 0.8));
        arc.quadTo(s.eye + QPointF(0, e * 2.1), s.eye + QPointF(e * 1.2, e * 0.8));
        painter.fillPath(Stroke(arc, r * 0.12), marks.colour("eyecrescent", {}));
    }
    if (marks.has("headedge")) { // a band bordering the dark head, from the forehead round the nape
        QPainterPath band;
        const QRectF round(s.headCentre - QPointF(r, r) * 0.86, QSizeF(2 * r, 2 * r) * 0.86);
        band.arcMoveTo(round, 75);
        band.arcTo(round, 75, 190);
        painter.strokePath(band, QPen(marks.colour("headedge", {}), r * 0.16, Qt::SolidLine, Qt::FlatCap));
    }
}

void PaintTippets(QPainter &painter, const BirdShape &s, const BirdMarks &marks)
{
    if (!marks.has("tippets"))
        return;
    // A grebe's frill: from behind the white face round to the throat, framing it, its rim dark.
    const double r = s.headRadius;
    const QPainterPath face = Ellipse(s.eye + QPointF(r * 0.25, r * 0.3), r * 0.72, r * 0.62);
    const QPointF centre = s.headCentre + QPointF(-r * 0.3, r * 0.5);
    const QPainterPath frill = Ellipse(centre, r * 0.95, r * 0.75).subtracted(face);
    const QPainterPath inner =
        Ellipse(centre + QPointF(r * 0.06, -r * 0.04), r * 0.78, r * 0.6).subtracted(face);
    painter.fillPath(frill, marks.colour("crest", QColor("#151515")));
    painter.fillPath(inner, marks.colour("tippets", {}));
}
