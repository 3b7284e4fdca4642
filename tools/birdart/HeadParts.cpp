#include "BirdParts.h"
#include "Crest.h"
#include "HeadOutlines.h"
#include "Shading.h"

#include <cmath>

#include <QPainterPathStroker>

namespace {

QPainterPath Circle(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

void PaintCrest(QPainter &painter, const BirdShape &s, const BirdMarks &marks)
{
    const QColor colour = marks.colour("crest", {}), edge = marks.colour("crestedge", {});
    const double r = s.headRadius;
    for (const QPainterPath &feather : CrestFeathers(s, marks.crest)) {
        FillShaded(painter, feather, colour);
        if (!edge.isValid())
            continue;
        // The feather's tip: the part of it beyond CrestTipFrom of the way from the head.
        const QPointF root = feather.elementAt(0), tip = feather.pointAtPercent(0.5);
        QPainterPath beyond;
        beyond.addEllipse(root, QLineF(root, tip).length() * CrestTipFrom,
                          QLineF(root, tip).length() * CrestTipFrom);
        painter.fillPath(feather.subtracted(beyond), edge);
        painter.strokePath(feather, QPen(edge, r * 0.06));
    }
}

// Marks on the head's outline or beyond it: drawn after the head without its clip.
void PaintOuterMarks(QPainter &painter, const BirdShape &s, const BirdMarks &marks)
{
    const double r = s.headRadius;
    if (marks.has("neckpatch")) { // on the side of the neck, where head and body meet
        QPainterPath patch;
        patch.addEllipse(s.headCentre + QPointF(-r * 0.45, r * 0.9), r * 0.56, r * 0.36);
        FillShaded(painter, patch, marks.colour("neckpatch", {}));
    }
    if (marks.has("napepatch")) { // a coal tit's: behind the cap, on the back of the head and the hind neck
        QPainterPath patch;
        patch.addEllipse(s.nape + QPointF(r * 0.22, -r * 0.02), r * 0.17, r * 0.3); // apart from the cheek
        painter.save(); // on the head and neck, never past their outline
        painter.setClipPath(s.body.united(s.neck).united(Circle(s.headCentre, r, r)));
        FillShaded(painter, patch, marks.colour("napepatch", {}));
        painter.restore();
    }
    if (marks.has("gorget")) { // over the throat and on down the upper breast, beyond the head's outline
        painter.save();
        painter.setClipPath(s.body.united(Circle(s.headCentre, r, r)));
        FillShaded(painter, Gorget(s), marks.colour("gorget", {}));
        painter.restore();
    }
    if (marks.has("hackles")) { // a raven's shaggy throat: long pointed feathers bearding the chin's outline
        QPainterPath hackles;
        for (int i = 0; i < 7; ++i) {
            const QPointF root = s.billBase + QPointF(-r * (0.05 + 0.18 * i), r * (0.3 + 0.1 * i));
            hackles.moveTo(root + QPointF(r * 0.2, 0));
            hackles.lineTo(root + QPointF(r * 0.12, r * (1.35 - 0.1 * i))); // pointing down and forward
            hackles.lineTo(root + QPointF(-r * 0.26, 0));
            hackles.closeSubpath();
        }
        painter.fillPath(hackles, marks.colour("hackles", {}));
        painter.strokePath(hackles, QPen(marks.colour("hackles", {}).lighter(170), r * 0.03));
    }
}

// A crane's stripe: from behind the eye over the rear of the head and down the hind side of the upper neck,
// ending where the lower neck begins; the front of the neck keeps its colour.
void PaintNeckStripe(QPainter &painter, const BirdShape &s, const QColor &colour)
{
    const double r = s.headRadius;
    QPainterPath stripe(s.eye + QPointF(-r * 0.4, r * 0.05));
    stripe.lineTo(s.headCentre + QPointF(-r * 0.72, r * 0.45));
    const double width = s.neckLine.isEmpty() ? r * 0.4 : s.neckWidth * 0.55;
    for (double at = 0.85; !s.neckLine.isEmpty() && at >= 0.44; at -= 0.08) {
        const double angle = s.neckLine.angleAtPercent(at) * M_PI / 180;
        const QPointF back(-std::sin(angle), -std::cos(angle)); // across the neck, to its hind side
        stripe.lineTo(s.neckLine.pointAtPercent(at) + back * s.neckWidth * 0.28);
    }
    painter.save();
    painter.setClipPath(s.neck.united(Circle(s.headCentre, r, r)));
    painter.strokePath(stripe, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

// A ruff of fluffy feathers round the base of the neck, drawn before the head that sits in it.
void PaintRuff(QPainter &painter, const BirdShape &s, const QColor &colour)
{
    const double r = s.headRadius;
    QPainterPath ruff;
    ruff.setFillRule(Qt::WindingFill); // the overlapping puffs make one ruff, not a chequer
    const QPointF centre = s.neckBase + (s.headCentre - s.neckBase) * 0.15 + QPointF(-r * 0.2, r * 0.5);
    for (int i = 0; i < 9; ++i) {
        const double a = (200 + 20 * i) * M_PI / 180;
        ruff.addEllipse(centre + QPointF(std::cos(a) * r * 0.9, -std::sin(a) * r * 0.45), r * 0.36, r * 0.3);
    }
    ruff.addEllipse(centre, r * 0.95, r * 0.5);
    FillShaded(painter, ruff.simplified(), colour);
}

void PaintBill(QPainter &painter, const BirdShape &s, const BirdMarks &marks, const Palette &colours)
{
    if (!s.casque.isEmpty()) {
        const QColor casque = marks.colour("knob", colours.bill);
        FillShaded(painter, s.casque, casque);
        Outline(painter, s.casque, casque);
    }
    FillShaded(painter, s.lowerBill, marks.colour("lowerbill", colours.bill.darker(112)));
    FillShaded(painter, s.bill, colours.bill);
    Outline(painter, s.bill, colours.bill);
    Outline(painter, s.lowerBill, colours.bill);
    if (marks.has("billtip")) // a duck's nail, a flamingo's or a toucan's dark tip
        FillShaded(painter, s.billTip, marks.colour("billtip", {}));
    if (marks.has("knob") && s.casque.isEmpty()) // a swan's knob, on top of the bill's base
        FillShaded(painter, s.knob, marks.colour("knob", {}));
    if (marks.has("bristles")) { // a crow's nasal bristles: a tuft lying forward over the ridge at the base
        const double r = s.headRadius;
        QPainterPath tuft(s.billBase + QPointF(-r * 0.12, -r * 0.3));
        tuft.cubicTo(s.billBase + QPointF(r * 0.2, -r * 0.36), s.billBase + QPointF(r * 0.42, -r * 0.18),
                     s.billBase + QPointF(r * 0.55, -r * 0.04));
        tuft.cubicTo(s.billBase + QPointF(r * 0.3, -r * 0.02), s.billBase + QPointF(r * 0.1, r * 0.02),
                     s.billBase + QPointF(-r * 0.08, r * 0.02));
        tuft.closeSubpath();
        const QColor bristles = marks.colour("bristles", {});
        painter.fillPath(tuft, bristles);
        for (int i = 0; i < 4; ++i) { // the hair-fine feathers, lying forward
            QPainterPath hair(s.billBase + QPointF(-r * 0.05, -r * (0.24 - 0.06 * i)));
            hair.quadTo(s.billBase + QPointF(r * 0.2, -r * (0.26 - 0.05 * i)),
                        s.billBase + QPointF(r * (0.48 - 0.06 * i), -r * (0.08 - 0.01 * i)));
            painter.strokePath(hair, QPen(bristles.lighter(160), r * 0.025));
        }
    }
    if (marks.has("cere")) // over the upper mandible's base, the bill's hook showing below it
        FillShaded(painter, s.cere, marks.colour("cere", {}));
}

} // namespace

void PaintEye(QPainter &painter, QPointF centre, double radius, const QColor &iris)
{
    painter.fillPath(Circle(centre, radius * 1.18, radius * 1.18), QColor(20, 16, 14));
    painter.fillPath(Circle(centre, radius, radius), iris);
    painter.fillPath(Circle(centre, radius * 0.55, radius * 0.55), QColor(8, 6, 6));
    painter.fillPath(Circle(centre + QPointF(radius * 0.32, -radius * 0.36), radius * 0.3, radius * 0.3),
                     QColor(255, 255, 255, 235));
}

void PaintHead(QPainter &painter, const BirdShape &s, const BirdMarks &marks, const Palette &colours)
{
    const double r = s.headRadius;
    if (!s.neck.isEmpty()) {
        FillShaded(painter, s.neck, colours.neck);
        if (marks.has("collar")) {
            const QPointF at = s.neckBase + (s.headCentre - s.neckBase) * 0.35;
            painter.save();
            painter.setClipPath(s.neck);
            painter.fillPath(Circle(at, r * 2, r * 0.28), marks.colour("collar", {}));
            painter.restore();
        }
        PaintNeckMarks(painter, s, marks);
        Outline(painter, s.neck, colours.neck);
    }
    if (marks.has("ruff"))
        PaintRuff(painter, s, marks.colour("ruff", {}));
    const bool helmet =
        marks.crest == CrestShape::Round; // covers the bill's base, so it comes after the bill
    if (marks.has("crest") && !helmet)
        PaintCrest(painter, s, marks);
    QPainterPath head = Circle(s.headCentre, r, r);
    if (marks.head == HeadShape::Flat) { // the forehead runs straight from the crown to the bill's ridge
        // The slope clears the eye: it meets the crown behind the eye, not above it.
        const QPointF ridge = s.bill.elementAt(0), crown = s.headCentre + QPointF(r * 0.05, -r);
        QPainterPath above(ridge);
        above.lineTo(crown);
        above.lineTo(crown + QPointF(0, -r));
        above.lineTo(ridge + QPointF(r * 3, -r * 3));
        above.lineTo(ridge + QPointF(r * 3, 0));
        above.closeSubpath();
        QPainterPath slope(ridge);
        slope.lineTo(crown);
        slope.lineTo(s.headCentre);
        slope.closeSubpath();
        head = head.subtracted(above).united(slope);
    }
    painter.save();
    painter.fillPath(head, colours.face);
    painter.setClipPath(head);
    // A cap that takes in the eye ends below it, so that eye and lores lie in its colour and the cheek
    // below them is pale; otherwise it ends just above the eye.
    const double capEdge = marks.cap == CapShape::Eye ? s.eyeRadius * 1.5 : -s.eyeRadius * 1.4;
    QPainterPath cap(s.eye + QPointF(r * 2, capEdge));
    cap.lineTo(s.eye + QPointF(-r * 3, capEdge + s.eyeRadius));
    cap.lineTo(s.headCentre + QPointF(-r * 3, -r * 3));
    cap.lineTo(s.headCentre + QPointF(r * 3, -r * 3));
    // Under a crown stripe only the stripe has the crown's colour; the rest of the cap is the back's.
    const QColor capColour = marks.has("crownstripe") ? colours.back : colours.crown;
    painter.fillPath(cap, capColour);
    QPainterPath nape(s.eye + QPointF(-r * 1.05, -r * 2));
    nape.lineTo(s.eye + QPointF(-r * 0.9, r * 2));
    nape.lineTo(s.eye + QPointF(-r * 3, r * 2));
    nape.lineTo(s.eye + QPointF(-r * 3, -r * 2));
    painter.fillPath(nape, marks.colour("neck", capColour));
    if (marks.has("hindcrown"))
        painter.fillPath(HindCrown(s), marks.colour("hindcrown", {}));
    QPainterPath throat(s.gape + QPointF(r, 0)); // from the gape, so that no pale gap parts it from the bill
    throat.lineTo(s.gape + QPointF(-r * 0.15, 0));
    throat.lineTo(s.headCentre + QPointF(-r * 0.2, r * 1.1));
    throat.lineTo(s.headCentre + QPointF(r, r * 2));
    painter.fillPath(throat, colours.throat);
    if (marks.has("bib")) // hangs from the chin, right under the lower mandible, with no pale gap
        painter.fillPath(Bib(s), marks.colour("bib", {}));
    if (marks.has("throatstar")) // a bluethroat's: a spot in the middle of the throat, ringed by its colour
        painter.fillPath(Circle(s.chin + QPointF(-r * 0.25, r * 0.42), r * 0.17, r * 0.15),
                         marks.colour("throatstar", {}));
    if (marks.has("earpatch")) { // behind the eye, fading down the side of the neck into the pale breast
        const QPainterPath patch = EarPatch(s);
        const QRectF box = patch.boundingRect();
        QLinearGradient fade(box.topLeft(), box.bottomLeft());
        fade.setColorAt(0.2, marks.colour("earpatch", {}));
        fade.setColorAt(1, colours.breast);
        painter.fillPath(patch, fade);
    }
    if (marks.has("neckwash")) { // a patch on the side of the neck, along the head's lower rear outline
        // from below the ear coverts towards the throat; the outline bounds it and only its inner rim is
        // softened, so that it reads as plumage rather than a blur
        const QPointF centre = s.headCentre + QPointF(-r * 0.6, r * 0.58);
        QTransform frame; // the patch's own frame: a unit circle stretched along the outline
        frame.translate(centre.x(), centre.y());
        frame.rotate(48);
        frame.scale(r * 0.55, r * 0.3);
        QRadialGradient fade(QPointF(), 1);
        const QColor colour = marks.colour("neckwash", {});
        fade.setColorAt(0, colour);
        fade.setColorAt(0.7, colour);
        fade.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        QBrush wash(fade);
        wash.setTransform(frame);
        painter.fillPath(frame.map(Circle(QPointF(), 1, 1)), wash);
    }
    if (marks.has("sheen")) { // a glossy cap catches the light in a bright spot fading into it
        const QPointF at = s.headCentre + QPointF(-r * 0.1, -r * 0.62);
        QRadialGradient gloss(at, r * 0.55);
        QColor light = marks.colour("sheen", {});
        light.setAlpha(200);
        gloss.setColorAt(0, light);
        light.setAlpha(0);
        gloss.setColorAt(1, light);
        painter.save();
        painter.setClipPath(cap, Qt::IntersectClip);
        painter.fillPath(Circle(at, r * 0.55, r * 0.55), gloss);
        painter.restore();
    }
    if (marks.has("brow")) // the stripe above the eye
        painter.fillPath(Brow(s, marks.brow), marks.colour("brow", {}));
    if (marks.has("crownstripe")) { // a narrow bright stripe along the crown, bordered dark on both sides,
        // over the brow, which runs below it; above a brow it keeps clear of it, so that the brow shows
        // whole between the stripe's lower border and the eye (a firecrest's)
        const bool aboveBrow = marks.has("brow");
        const QPainterPath line = CrownLine(s, aboveBrow);
        painter.fillPath(Stroke(line, r * (aboveBrow ? 0.4 : 0.5), Qt::FlatCap), marks.colour("crownstripe", {}));
        painter.fillPath(Stroke(line, r * 0.22, Qt::FlatCap), colours.crown);
    }
    const QPointF earCoverts = s.eye + QPointF(-r * 0.5, r * 0.42);
    if (marks.has("cheek")) // the ear coverts: behind and below the eye, clear of the throat
        painter.fillPath(Circle(earCoverts, r * 0.3, r * 0.24), marks.colour("cheek", {}));
    if (marks.has("cheekedge")) { // a dark crescent along the ear coverts' rear edge, as a lark's
        const QRectF round(earCoverts - QPointF(r * 0.3, r * 0.24), QSizeF(r * 0.6, r * 0.48));
        QPainterPath edge;
        edge.arcMoveTo(round, 105);
        edge.arcTo(round, 105, 160);
        painter.strokePath(edge, QPen(marks.colour("cheekedge", {}), r * 0.09, Qt::SolidLine, Qt::RoundCap));
    }
    if (marks.has("moustache"))
        painter.fillPath(Moustache(s, marks.moustache), marks.colour("moustache", {}));
    if (marks.has("bridle")) { // from the eye back round the cheek and down to the throat
        QPainterPath line(s.eye);
        line.cubicTo(s.eye + QPointF(-r * 0.8, 0), s.headCentre + QPointF(-r * 0.75, r * 0.75),
                     s.headCentre + QPointF(-r * 0.05, r * 0.95));
        painter.strokePath(line, QPen(marks.colour("bridle", {}), r * 0.13, Qt::SolidLine, Qt::RoundCap));
    }
    if (marks.has("mask")) {
        QPainterPath line(s.billBase + QPointF(0, -r * 0.08));
        line.quadTo(s.eye, s.headCentre + QPointF(-r * 1.1, -r * 0.02));
        painter.fillPath(Stroke(line, r * 0.3), marks.colour("mask", {}));
    }
    if (marks.has("collar") && s.neck.isEmpty()) {
        QPainterPath ring;
        ring.arcMoveTo(QRectF(s.headCentre - QPointF(r, r) * 1.02, QSizeF(2 * r, 2 * r) * 1.02), 200);
        ring.arcTo(QRectF(s.headCentre - QPointF(r, r) * 1.02, QSizeF(2 * r, 2 * r) * 1.02), 200, 120);
        painter.strokePath(ring, QPen(marks.colour("collar", {}), r * 0.28));
    }
    PaintFaceMarks(painter, s, marks, cap);
    if (marks.has("billbase"))
        painter.fillPath(Circle(s.billBase + QPointF(-r * 0.05, 0), r * 0.42, r * 0.36),
                         marks.colour("billbase", {}));
    if (marks.has("forehead")) // from the bill's ridge up the front of the crown, above the eye
        painter.fillPath(Forehead(s), marks.colour("forehead", {}));
    if (marks.has("collaredge")) // a pale rim round the half-collar, as a collared dove's
        painter.strokePath(HalfCollar(s), QPen(marks.colour("collaredge", {}), r * 0.22));
    if (marks.has("halfcollar")) // a band on the hind neck, below the nape, open towards the throat
        painter.fillPath(HalfCollar(s), marks.colour("halfcollar", {}));
    ShadeVolume(painter, head);
    painter.restore();
    if (marks.has("neckstripe"))
        PaintNeckStripe(painter, s, marks.colour("neckstripe", {}));
    PaintOuterMarks(painter, s, marks);
    PaintTippets(painter, s, marks);
    PaintBill(painter, s, marks, colours);
    if (marks.has("crest") && helmet)
        PaintCrest(painter, s, marks);
    if (marks.has("shield")) // a coot's or moorhen's frontal shield: from the bill's ridge up the forehead
        FillShaded(painter, Shield(s), marks.colour("shield", {}));
    if (marks.has("eyering")) { // a ring of feathers or bare skin as wide on a large eye as on a small one
        const double outer = s.eyeRadius * 1.18 + r * 0.11;
        painter.fillPath(Circle(s.eye, outer, outer), marks.colour("eyering", {}));
    }
    if (marks.has("eyearcs")) { // two crescents above and below the eye, broken in front of it and behind it
        QPainterPath arcs;
        const QRectF ring(s.eye - QPointF(1, 1) * s.eyeRadius * 1.5, QSizeF(2, 2) * s.eyeRadius * 1.5);
        for (double start : {35.0, 215.0}) {
            arcs.arcMoveTo(ring, start);
            arcs.arcTo(ring, start, 110);
        }
        painter.strokePath(arcs, QPen(marks.colour("eyearcs", {}), s.eyeRadius * 0.55, Qt::SolidLine, Qt::RoundCap));
    }
    PaintEye(painter, s.eye, s.eyeRadius, colours.eye);
}
