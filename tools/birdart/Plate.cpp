#include "Plate.h"

#include "BirdParts.h"
#include "Owl.h"
#include "Scenery.h"

namespace {

Anatomy AnatomyFor(const BirdMarks &marks)
{
    Anatomy anatomy = AnatomyOf(marks.plan);
    if (marks.has("forktail"))
        anatomy.tailShape = TailShape::Forked;
    if (marks.has("longtail")) {
        anatomy.tailLength *= 1.9;
        anatomy.tailWidth *= 0.8;
        if (anatomy.tailShape != TailShape::Forked)
            anatomy.tailShape = TailShape::Pointed;
    }
    return anatomy;
}

// Scales the model box bird into the picture so that the model's footY stands on the ground line, at
// preferredGround or higher when a long tail hangs below the perch; returns the transform and sets ground.
QTransform Placement(const QRectF &bird, double footY, const QSizeF &size, double centreX, double &ground)
{
    const double top = size.height() * 0.07, bottom = size.height() * 0.97;
    const double above = footY - bird.top(), below = std::max(0.0, bird.bottom() - footY);
    ground = std::min(ground, top + (bottom - top) * above / (above + below));
    const double scale = std::min(size.width() * 0.9 / bird.width(), (ground - top) / above);
    QTransform placement;
    placement.translate(centreX, ground);
    placement.scale(scale, scale);
    placement.translate(-bird.center().x(), -footY);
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
    const double footY = owl || anatomy.clings ? bounds.bottom() : shape.footY;
    const QTransform placement = Placement(bounds, footY, stage.size, centreX, stage.groundY);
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
