/*
 * Draws the program's icon into a transparent image. PaintIcon scales the painter so that every
 * coordinate is in a 256-unit grid. It then paints layers in order: the sky disc, the twig clipped
 * to that disc, the body, and the head, each later layer covering the earlier ones. UnitPen turns
 * a minimum width in pixels into grid units, so thin lines survive small sizes. Ellipse builds the
 * rotated ellipses that the body and head are made of.
 */
#include "IconPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

// The picture is drawn on a grid of 256 units; a unit is size / 256 pixels.
constexpr qreal Grid = 256.0;

// Colours used by more than one layer.
const QColor Outline(0x1d, 0x2a, 0x3c);
const QColor CapBlue(0x2f, 0x7f, 0xe0);
const QColor WingBlue(0x3a, 0x74, 0xc4);
const QColor BackGreen(0x8a, 0xa2, 0x4e);
const QColor Black(0x18, 0x1e, 0x2a);

// A pen of width units, but never thinner than minPixels, so outlines still show in the smallest sizes.
QPen UnitPen(const QColor &colour, qreal units, qreal minPixels, int size)
{
    // Pen widths are in grid units because the painter is scaled. At size 16 a minimum of 1 pixel
    // is 16 units and wins over 6 units; at size 256 it is 1 unit, so the 6 units stand.
    QPen pen(colour, std::max(units, minPixels * Grid / size));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPainterPath Ellipse(qreal x, qreal y, qreal rx, qreal ry, qreal degrees)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform turn;
    turn.translate(x, y);
    turn.rotate(degrees);
    // The ellipse is built about the origin and mapped with a rotation and then a translation, so
    // it turns about its own centre (x, y).
    return turn.map(path);
}

void PaintSky(QPainter &painter, const QPainterPath &disc, int size)
{
    // The gradient's centre lies up and left of the disc's centre (128, 128), so the sky is
    // lightest at the upper left.
    QRadialGradient sky(QPointF(104, 84), 170);
    sky.setColorAt(0, QColor(0xf0, 0xf9, 0xff));
    sky.setColorAt(1, QColor(0x86, 0xc3, 0xea));
    painter.setPen(UnitPen(QColor(0x3f, 0x7f, 0xae), 6, 1, size));
    painter.setBrush(sky);
    painter.drawPath(disc);
}

void PaintTwig(QPainter &painter, const QPainterPath &disc, int size)
{
    // Save and restore keep the disc clip away from the body and head that follow.
    painter.save();
    painter.setClipPath(disc);
    painter.setPen(UnitPen(QColor(0x7a, 0x52, 0x30), 16, 2, size));
    // The twig runs past the disc's edge; the clip cuts it at the rim.
    painter.drawLine(QPointF(10, 214), QPointF(246, 188));
    painter.setPen(UnitPen(QColor(0x7a, 0x52, 0x30), 8, 1, size));
    painter.drawLine(QPointF(196, 194), QPointF(222, 222));
    painter.setPen(UnitPen(QColor(0x3d, 0x6b, 0x2a), 3, 0, size));
    painter.setBrush(QColor(0x6d, 0xa8, 0x3c));
    // A leaf hanging from the side branch.
    painter.drawPath(Ellipse(228, 224, 15, 7, 40));
    painter.restore();
}

void PaintBody(QPainter &painter, int size)
{
    // This outline stays the pen for the tail, breast, back and wing until NoPen is set for the
    // wing bar.
    const QPen outline = UnitPen(Outline, 3, 0.5, size);

    // Legs and toes, gripping the twig.
    painter.setPen(UnitPen(QColor(0x5d, 0x6b, 0x85), 5, 1, size));
    // The legs come before the body, so the body covers their upper ends.
    painter.drawLine(QPointF(122, 176), QPointF(116, 204));
    painter.drawLine(QPointF(146, 174), QPointF(144, 201));

    QPainterPath tail;
    tail.moveTo(96, 150);
    tail.lineTo(34, 206);
    tail.lineTo(50, 222);
    tail.lineTo(116, 170);
    tail.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(WingBlue.darker(115));
    painter.drawPath(tail);

    QRadialGradient breast(QPointF(150, 118), 90);
    breast.setColorAt(0, QColor(0xff, 0xe8, 0x6e));
    breast.setColorAt(1, QColor(0xd8, 0xa8, 0x16));
    painter.setBrush(breast);
    painter.drawPath(Ellipse(130, 140, 64, 48, -25));

    // Green back, blue wing with its white bar.
    painter.setBrush(BackGreen);
    painter.drawPath(Ellipse(116, 122, 46, 26, -28));
    painter.setBrush(WingBlue);
    painter.drawPath(Ellipse(106, 140, 50, 24, -22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(Ellipse(104, 132, 30, 4.5, -22));
}

void PaintHead(QPainter &painter, int size)
{
    const QPainterPath head = Ellipse(172, 96, 40, 38, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The head is filled without an outline first; its markings are clipped inside it, and the
    // outline is drawn last, over their cut edges.
    painter.drawPath(head);

    painter.save();
    // The clip keeps the cap, stripe and collar within the head ellipse.
    painter.setClipPath(head);
    // The blue cap behind a white forehead band.
    painter.setBrush(CapBlue);
    painter.drawPath(Ellipse(166, 52, 44, 26, 0));
    // The black stripe from the bill through the eye to the nape, and the dark collar below the cheek.
    painter.setPen(UnitPen(Black, 9, 1, size));
    painter.drawLine(QPointF(212, 98), QPointF(130, 88));
    painter.setPen(UnitPen(QColor(0x1e, 0x3a, 0x72), 10, 1, size));
    // The angles are in sixteenths of a degree: from 200° for 140°, the lower part of the ellipse,
    // under the cheek.
    painter.drawArc(QRectF(128, 48, 92, 86), 200 * 16, 140 * 16);
    painter.restore();

    // The outline is drawn after restore, so the clip no longer cuts it.
    painter.setPen(UnitPen(Outline, 3, 0.5, size));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(head);

    // Black bib under the bill.
    QPainterPath bib;
    bib.moveTo(190, 122);
    bib.quadTo(194, 142, 176, 154);
    bib.quadTo(166, 134, 190, 122);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawPath(bib);

    QPainterPath bill;
    bill.moveTo(207, 90);
    bill.lineTo(228, 99);
    bill.lineTo(207, 106);
    bill.closeSubpath();
    painter.setPen(UnitPen(Outline, 2, 0, size));
    painter.setBrush(QColor(0x2b, 0x2f, 0x38));
    painter.drawPath(bill);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawEllipse(QPointF(187, 94), 7.5, 7.5);
    painter.setBrush(Qt::white);
    // A small highlight up and right of the pupil's centre.
    painter.drawEllipse(QPointF(189.5, 91), 2.8, 2.8);
}

} // namespace

QImage PaintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A transparent fill leaves the corners outside the disc clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, every coordinate is a grid unit of size / 256 pixels.
    painter.scale(size / Grid, size / Grid);

    QPainterPath disc;
    // A radius of 118 around the centre 128 leaves a 10-unit margin for the disc's outline.
    disc.addEllipse(QPointF(128, 128), 118, 118);
    PaintSky(painter, disc, size);
    PaintTwig(painter, disc, size);
    PaintBody(painter, size);
    PaintHead(painter, size);
    return image;
}
