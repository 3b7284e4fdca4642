#include "Plate.h"

#include "BirdParts.h"
#include "Owl.h"
#include "Scenery.h"

namespace {

Anatomy AnatomyFor(const BirdMarks &marks)
{
    Anatomy anatomy = AnatomyOf(marks.plan);
    if (marks.has("longtail")) {
        anatomy.tailLength *= 1.9;
        anatomy.tailWidth *= 0.8;
        if (anatomy.tailShape != TailShape::Forked)
            anatomy.tailShape = TailShape::Pointed;
    }
    return anatomy;
}

// Scales the model box bird into the picture so that its bottom stands on groundY.
QTransform Placement(const QRectF &bird, const QSizeF &size, double groundY, double centreX)
{
    const double room = groundY - size.height() * 0.07;
    const double scale = std::min(size.width() * 0.9 / bird.width(), room / bird.height());
    QTransform placement;
    placement.translate(centreX, groundY);
    placement.scale(scale, scale);
    placement.translate(-bird.center().x(), -bird.bottom());
    return placement;
}

} // namespace

QImage PaintPlate(const BirdMarks &marks, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const Palette colours = Palette::of(marks);
    const Anatomy anatomy = AnatomyFor(marks);
    const bool owl = marks.plan == BodyPlan::Owl;
    const BirdShape shape = ShapeOf(anatomy);
    QRectF bounds = owl ? OwlBounds() : shape.bounds;
    Stage stage{marks.setting, QSizeF(size, size)};
    stage.groundY = size * (anatomy.swims ? 0.66 : 0.86);
    double centreX = size * 0.5;
    if (anatomy.clings) {
        bounds = bounds.united(QRectF(shape.footAnchor, QSizeF(1, 1)));
        centreX = size * 0.44;
        stage.groundY = size * 0.92;
    }
    const QTransform placement = Placement(bounds, stage.size, stage.groundY, centreX);
    stage.left = placement.map(bounds.bottomLeft()).x();
    stage.right = placement.map(bounds.bottomRight()).x();
    stage.trunkX = placement.map(shape.footAnchor).x() + 2;
    PaintBackdrop(painter, stage);

    painter.save();
    painter.setTransform(placement);
    if (owl) {
        PaintOwl(painter, marks, colours);
    } else {
        PaintLegs(painter, shape, anatomy, colours);
        PaintTail(painter, shape, marks, colours);
        PaintBody(painter, shape, marks, colours);
        PaintWing(painter, shape, marks, colours);
        PaintHead(painter, shape, marks, colours);
    }
    painter.restore();
    PaintForeground(painter, stage, anatomy.swims);
    return image;
}
