#include "Owl.h"
#include "BirdParts.h"
#include "Shading.h"

#include <array>

namespace {

// The proportions of an owl's build, on the model of a round-headed owl: widths as factors of its.
struct Build
{
    double body = 1, head = 1, headHeight = 1; // body width, head width and head height
    double eyes = 1;                           // how far apart the eyes sit
};

Build BuildOf(OwlBuild build)
{
    switch (build) {
    case OwlBuild::Broad: // an eagle owl's: massive, broad-shouldered, a broad flat head
        return {1.22, 1.18, 0.92, 1.15};
    case OwlBuild::Slim: // a long-eared owl's: slim and upright, a narrow head
        return {0.7, 0.8, 0.98, 0.86};
    case OwlBuild::Heart: // a barn owl's: slender below a large pale face
        return {0.78, 0.92, 1.08, 0.9};
    case OwlBuild::Round:
        break;
    }
    return {1, 1.08, 1.1, 1}; // a tawny owl's: stocky, with a big round head
}

// The outlines of an owl of one build, in model units; the feet stand at y = 120.
struct OwlParts
{
    QPainterPath body, front, head, disc;
    std::array<QPainterPath, 2> wings, tufts;
    double eyeSpread = 24;
};

OwlParts PartsOf(const BirdMarks &marks)
{
    const Build b = BuildOf(marks.owl);
    OwlParts o;
    QTransform widen;
    widen.scale(b.body, 1);
    QPainterPath body;
    body.moveTo(0, -60);
    body.cubicTo(70, -60, 80, 60, 30, 110);
    body.lineTo(-30, 110);
    body.cubicTo(-80, 60, -70, -60, 0, -60);
    o.body = widen.map(body);
    QPainterPath front;
    front.addEllipse(QPointF(0, 30), 42, 78);
    o.front = widen.map(front).intersected(o.body);
    for (int side : {0, 1}) {
        const int x = side == 0 ? -1 : 1;
        QPainterPath wing;
        wing.moveTo(x * 40, -40);
        wing.cubicTo(x * 78, -10, x * 72, 70, x * 30, 118);
        wing.cubicTo(x * 50, 60, x * 44, 0, x * 40, -40);
        o.wings[side] = widen.map(wing);
    }
    const double hw = 58 * b.head, hh = 52 * b.headHeight, top = -88 - hh;
    o.head.addEllipse(QPointF(0, -88), hw, hh);
    o.eyeSpread = 24 * b.eyes;
    for (int side : {0, 1}) {
        const int x = side == 0 ? -1 : 1;
        QPainterPath &tuft = o.tufts[side];
        if (marks.crest == CrestShape::Broad) { // an eagle owl's: broad and splayed outwards
            tuft.moveTo(x * 8, top + 16);
            tuft.quadTo(x * hw * 0.7, top - 10, x * hw * 1.25, top - 26);
            tuft.quadTo(x * hw * 1.1, top + 12, x * hw * 0.92, top + 32);
        } else { // a long-eared owl's: long, narrow and upright, close together over the forehead
            tuft.moveTo(x * 6, top + 12);
            tuft.quadTo(x * hw * 0.4, top - 22, x * hw * 0.62, top - 52);
            tuft.quadTo(x * hw * 0.72, top, x * hw * 0.62, top + 26);
        }
    }
    const double e = o.eyeSpread;
    if (marks.owl == OwlBuild::Heart) { // a barn owl's heart: notched over the bill, pointed at the chin
        o.disc.moveTo(0, -118);
        o.disc.cubicTo(-e * 0.6, -150, -e * 2.5, -140, -e * 2.3, -96);
        o.disc.cubicTo(-e * 2.1, -64, -e * 0.9, -46, 0, -36);
        o.disc.cubicTo(e * 0.9, -46, e * 2.1, -64, e * 2.3, -96);
        o.disc.cubicTo(e * 2.5, -140, e * 0.6, -150, 0, -118);
    } else { // two round halves round the eyes
        o.disc.moveTo(0, -72);
        o.disc.cubicTo(-e * 0.83, -140, -e * 2.9, -110, -e * 2.17, -78);
        o.disc.cubicTo(-e * 2.25, -46, -e * 0.83, -38, 0, -44);
        o.disc.cubicTo(e * 0.83, -38, e * 2.25, -46, e * 2.17, -78);
        o.disc.cubicTo(e * 2.9, -110, e * 0.83, -140, 0, -72);
    }
    return o;
}

} // namespace

QRectF OwlBounds(const BirdMarks &marks)
{
    const OwlParts o = PartsOf(marks);
    QRectF bounds = o.body.boundingRect().united(o.head.boundingRect()).united(QRectF(-30, 110, 60, 10));
    if (marks.has("crest"))
        for (const QPainterPath &tuft : o.tufts)
            bounds = bounds.united(tuft.boundingRect());
    return bounds;
}

void PaintOwl(QPainter &painter, const BirdMarks &marks, const Palette &colours)
{
    const OwlParts o = PartsOf(marks);
    FillShaded(painter, o.body, colours.back);
    painter.fillPath(o.front, colours.breast);
    PaintPatterns(painter, o.front, marks, "breast", 90);
    for (int side : {0, 1}) {
        FillShaded(painter, o.wings[side], colours.wings);
        if (marks.has("backspots")) {
            const QRectF wing = o.wings[side].boundingRect();
            for (int i = 0; i < 5; ++i) {
                QPainterPath spot;
                spot.addEllipse(
                    QPointF(wing.center().x() + (Jitter(i, side) - 0.5) * wing.width() * 0.4, -10 + i * 22),
                    3.5, 2.5);
                painter.fillPath(spot, marks.colour("backspots", {}));
            }
        }
    }
    ShadeVolume(painter, o.body);
    for (int side : {-1, 1}) {
        QPainterPath talon;
        talon.addEllipse(QPointF(side * 16, 114), 10, 6);
        painter.fillPath(talon, colours.legs);
    }
    FillShaded(painter, o.head, colours.crown);
    if (marks.has("crest"))
        for (const QPainterPath &tuft : o.tufts)
            FillShaded(painter, tuft, marks.colour("crest", {}));
    painter.fillPath(o.disc, colours.face);
    painter.strokePath(o.disc, QPen(marks.colour("mask", colours.face.darker(140)), 3));
    if (marks.has("throat")) { // a pale throat below the facial disc
        QPainterPath throat;
        throat.addEllipse(QPointF(0, -40), 24, 10);
        painter.fillPath(throat, marks.colour("throat", {}));
    }
    ShadeVolume(painter, o.head);
    if (marks.has("brow")) // pale brows meeting over the bill: with the pale lores a long-eared owl's "X"
        for (int side : {-1, 1}) {
            QPainterPath brow(QPointF(side * (o.eyeSpread + 15), -99)); // arched over the eye
            brow.quadTo(QPointF(side * o.eyeSpread, -116), QPointF(side * 3, -98));
            brow.lineTo(QPointF(side * 2, -72));
            painter.strokePath(brow, QPen(marks.colour("brow", {}), 7, Qt::SolidLine, Qt::RoundCap));
        }
    const double eye = marks.colour("eye", {}).lightness() < 60 ? 11 : 14;
    for (int side : {-1, 1})
        PaintEye(painter, QPointF(side * o.eyeSpread, -84), eye, colours.eye);
    QPainterPath beak;
    beak.moveTo(-5, -74);
    beak.lineTo(5, -74);
    beak.quadTo(3, -60, 0, -56);
    beak.quadTo(-3, -60, -5, -74);
    FillShaded(painter, beak, colours.bill);
}
