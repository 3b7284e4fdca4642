#include "SizeLegend.h"

#include "Anatomy.h"
#include "BirdShape.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

struct Yard
{
    Yardstick bird;
    double cm;
    BodyPlan plan;
};

// House sparrow, blackbird, feral pigeon, carrion crow and greylag goose, by the lengths guides give them.
constexpr std::array<Yard, 5> Yards{{{Yardstick::Sparrow, 15, BodyPlan::Finch},
                                     {Yardstick::Blackbird, 25, BodyPlan::Thrush},
                                     {Yardstick::Pigeon, 33, BodyPlan::Pigeon},
                                     {Yardstick::Crow, 47, BodyPlan::Crow},
                                     {Yardstick::Goose, 82, BodyPlan::Goose}}};

const Yard &YardFor(double cm)
{
    const Yard *best = &Yards.front();
    for (const Yard &yard : Yards)
        if (std::abs(yard.cm - cm) < std::abs(best->cm - cm))
            best = &yard;
    return *best;
}

// "ca. 9,5 cm" small in the top left corner: the length a field guide gives.
void PaintLength(QPainter &painter, double cm, int size)
{
    const QString text = QStringLiteral("ca. %1 cm").arg(QLocale(QLocale::German).toString(cm, 'g', 4));
    QFont font = painter.font();
    font.setPixelSize(std::max(9, size * 15 / 400));
    painter.setFont(font);
    const QRectF box = QFontMetricsF(font).boundingRect(text).adjusted(-5, -2, 5, 2);
    const QRectF at = box.translated(size * 0.025 - box.left(), size * 0.025 - box.top());
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawRoundedRect(at, 4, 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor("#2a2520"));
    painter.drawText(at, Qt::AlignCenter, text);
    painter.setPen(Qt::NoPen);
}

// The whole outline of a bird of the plan standing, legs included, in model units.
QPainterPath Outline(BodyPlan plan)
{
    const Anatomy anatomy = AnatomyOf(plan);
    const BirdShape shape = ShapeOf(anatomy);
    QPainterPath all =
        shape.body.united(shape.tail).united(shape.wing).united(shape.bill).united(shape.lowerBill);
    all.addEllipse(shape.headCentre, anatomy.headRadius, anatomy.headRadius);
    all.addPath(shape.neck);
    for (double side : {-1.0, 1.0}) {
        const QPointF hip = shape.hips + QPointF(side * anatomy.legWidth * 1.5, 0);
        all.addRect(QRectF(hip.x() - anatomy.legWidth / 2, hip.y(), anatomy.legWidth, anatomy.legLength));
    }
    all.setFillRule(Qt::WindingFill);
    return all;
}

// The yardstick's grey outline on a pale card in the bottom right corner, its length growing with the
// yardstick's, so that a goose's card reads larger than a sparrow's at a glance.
void PaintYardstick(QPainter &painter, const Yard &yard, int size)
{
    const QPainterPath outline = Outline(yard.plan);
    const QRectF box = outline.boundingRect();
    const double length = size * (0.075 + 0.045 * std::log2(yard.cm / 15.0));
    const double scale = length / std::max(box.width(), box.height());
    const double margin = size * 0.025, pad = size * 0.012;
    const QSizeF drawn(box.width() * scale, box.height() * scale);
    const QRectF card(size - margin - drawn.width() - 2 * pad, size - margin - drawn.height() - 2 * pad,
                      drawn.width() + 2 * pad, drawn.height() + 2 * pad);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawRoundedRect(card, 4, 4);
    painter.setBrush(Qt::NoBrush);
    QTransform place;
    place.translate(card.left() + pad, card.top() + pad);
    place.scale(scale, scale);
    place.translate(-box.left(), -box.top());
    painter.fillPath(place.map(outline), QColor(128, 128, 128));
}

} // namespace

Yardstick YardstickFor(double cm)
{
    return YardFor(cm).bird;
}

void PaintSizeLegend(QPainter &painter, double cm, int size)
{
    PaintLength(painter, cm, size);
    PaintYardstick(painter, YardFor(cm), size);
}
