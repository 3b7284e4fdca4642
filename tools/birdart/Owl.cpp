#include "Owl.h"
#include "BirdParts.h"
#include "Shading.h"

QRectF OwlBounds()
{
    return {-90, -175, 180, 295};
}

void PaintOwl(QPainter &painter, const BirdMarks &marks, const Palette &colours)
{
    QPainterPath body;
    body.moveTo(0, -60);
    body.cubicTo(70, -60, 80, 60, 30, 110);
    body.lineTo(-30, 110);
    body.cubicTo(-80, 60, -70, -60, 0, -60);
    FillShaded(painter, body, colours.back);
    QPainterPath front;
    front.addEllipse(QPointF(0, 30), 42, 78);
    front = front.intersected(body);
    painter.fillPath(front, colours.breast);
    PaintPatterns(painter, front, marks, "breast", 90);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(side * 40, -40);
        wing.cubicTo(side * 78, -10, side * 72, 70, side * 30, 118);
        wing.cubicTo(side * 50, 60, side * 44, 0, side * 40, -40);
        FillShaded(painter, wing, colours.wings);
        if (marks.has("backspots"))
            for (int i = 0; i < 5; ++i) {
                QPainterPath spot;
                spot.addEllipse(QPointF(side * (52 + Jitter(i, side) * 10), -10 + i * 22), 3.5, 2.5);
                painter.fillPath(spot, marks.colour("backspots", {}));
            }
    }
    ShadeVolume(painter, body);
    for (int side : {-1, 1}) {
        QPainterPath talon;
        talon.addEllipse(QPointF(side * 16, 114), 10, 6);
        painter.fillPath(talon, colours.legs);
    }
    QPainterPath head;
    head.addEllipse(QPointF(0, -88), 58, 52);
    FillShaded(painter, head, colours.crown);
    if (marks.has("crest"))
        for (int side : {-1, 1}) {
            QPainterPath tuft;
            if (marks.crest == CrestShape::Broad) { // an eagle owl's: broad and splayed outwards
                tuft.moveTo(side * 8, -124);
                tuft.quadTo(side * 40, -150, side * 74, -166);
                tuft.quadTo(side * 64, -128, side * 54, -108);
            } else { // a long-eared owl's: long, narrow and upright
                tuft.moveTo(side * 14, -128);
                tuft.quadTo(side * 34, -150, side * 50, -174);
                tuft.quadTo(side * 52, -140, side * 44, -112);
            }
            FillShaded(painter, tuft, marks.colour("crest", {}));
        }
    QPainterPath disc;
    disc.moveTo(0, -72);
    disc.cubicTo(-20, -140, -70, -110, -52, -78);
    disc.cubicTo(-54, -46, -20, -38, 0, -44);
    disc.cubicTo(20, -38, 54, -46, 52, -78);
    disc.cubicTo(70, -110, 20, -140, 0, -72);
    painter.fillPath(disc, colours.face);
    painter.strokePath(disc, QPen(marks.colour("mask", colours.face.darker(140)), 3));
    if (marks.has("throat")) { // a pale throat below the facial disc
        QPainterPath throat;
        throat.addEllipse(QPointF(0, -40), 24, 10);
        painter.fillPath(throat, marks.colour("throat", {}));
    }
    ShadeVolume(painter, head);
    for (int side : {-1, 1})
        PaintEye(painter, QPointF(side * 24, -84), marks.colour("eye", {}).lightness() < 60 ? 11 : 14,
                 colours.eye);
    QPainterPath beak;
    beak.moveTo(-5, -74);
    beak.lineTo(5, -74);
    beak.quadTo(3, -60, 0, -56);
    beak.quadTo(-3, -60, -5, -74);
    FillShaded(painter, beak, colours.bill);
}
