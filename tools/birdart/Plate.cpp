#include "Plate.h"

#include "BirdParts.h"
#include "Crest.h"
#include "Owl.h"
#include "Scenery.h"
#include "SizeLegend.h"

#include <cmath>

namespace {

// The share of the frame the bird's longest extent fills, as a field guide's plate or a photograph shows a
// bird whatever its size: the marks of a wren grow as large as a heron's. The size is told by the legend.
constexpr double FrameShare = 0.78;

// Scales the model box bird into the picture so that the model's footY stands on the ground line, at
// preferredGround or higher when a long tail hangs below the perch, and no larger than maxScale; returns
// the transform and sets ground.
QTransform Placement(const QRectF &bird, double footY, const QSizeF &size, double centreX, double maxScale,
                     double &ground)
{
    const double top = size.height() * 0.07, bottom = size.height() * 0.97;
    const double above = footY - bird.top(), below = std::max(0.0, bird.bottom() - footY);
    ground = std::min(ground, top + (bottom - top) * above / (above + below));
    const double scale = std::min({size.width() * 0.9 / bird.width(), (ground - top) / above, maxScale});
    QTransform placement;
    placement.translate(centreX, ground);
    placement.scale(scale, scale);
    placement.translate(-bird.center().x(), -footY);
    return placement;
}

// Everything drawn of the bird as the pose turns it: its shape's bounds and the crest raised above them.
// A turned bird is measured by its outlines, since the turned box of its bounds would be far too large.
QRectF DrawnBounds(const BirdShape &shape, const BirdMarks &marks, const QTransform &pose)
{
    QPainterPath outline;
    if (marks.has("crest"))
        for (const QPainterPath &feather : CrestFeathers(shape, marks.crest))
            outline.addPath(feather);
    if (pose.isIdentity())
        return outline.boundingRect().united(shape.bounds);
    for (const QPainterPath *part : {&shape.body, &shape.tail, &shape.wing, &shape.bill, &shape.lowerBill})
        outline.addPath(*part);
    outline.addEllipse(shape.headCentre, shape.headRadius, shape.headRadius);
    return pose.map(outline).boundingRect().united(
        QRectF(pose.map(QPointF(shape.hips.x(), shape.footY)), QSizeF(1, 1)));
}

void PaintBird(QPainter &painter, const BirdMarks &marks, const Anatomy &anatomy, const BirdShape &shape,
               const Palette &colours)
{
    if (marks.plan == BodyPlan::Owl)
        return PaintOwl(painter, marks, colours);
    PaintFarWing(painter, shape, colours);
    PaintLegs(painter, shape, anatomy, colours);
    PaintTail(painter, shape, marks, colours);
    PaintBody(painter, shape, marks, colours);
    PaintWing(painter, shape, marks, colours);
    PaintUndertail(painter, shape, marks);
    PaintHead(painter, shape, marks, colours);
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
    // A nuthatch's head-down pose: the bird turned head first down the trunk and facing left, so that its
    // feet reach the trunk on the right as a climbing bird's do.
    QTransform pose;
    if (anatomy.headDown)
        pose.scale(-1, 1), pose.rotate(75);
    QRectF bounds = owl ? OwlBounds(marks) : DrawnBounds(shape, marks, pose);
    const double maxScale = size * FrameShare / std::max(bounds.width(), bounds.height());
    Stage stage{marks.setting, QSizeF(size, size)};
    stage.perch = !anatomy.flies;
    stage.groundY = size * (anatomy.swims ? 0.66 : 0.86);
    double centreX = size * 0.5;
    const QPointF foot = pose.map(QPointF(shape.hips.x(), shape.footY));
    if (anatomy.clings || anatomy.headDown) {
        if (anatomy.clings)
            bounds = bounds.united(QRectF(shape.footAnchor, QSizeF(1, 1)));
        centreX = size * 0.44;
        stage.groundY = size * 0.92;
    }
    if (marks.posture == Posture::Upright && marks.setting == Setting::Water) { // stands on a post
        stage.post = true;
        stage.groundY = size * 0.74;
    }
    if (anatomy.flies || anatomy.headDown) // hangs in the middle of the sky or the trunk
        stage.groundY = size * 0.5 + std::min(size * 0.4, bounds.height() * maxScale / 2);
    const double footY =
        owl || anatomy.clings || anatomy.headDown || anatomy.flies ? bounds.bottom() : shape.footY;
    const QTransform placement = Placement(bounds, footY, stage.size, centreX, maxScale, stage.groundY);
    stage.left = placement.map(bounds.bottomLeft()).x();
    stage.right = placement.map(bounds.bottomRight()).x();
    if (stage.post) { // the post stands under the feet, not under the tail hanging beside it
        stage.left = placement.map(foot).x() - size * 0.05;
        stage.right = placement.map(foot).x() + size * 0.05;
    }
    stage.trunkX = anatomy.headDown ? placement.map(foot).x() : placement.map(shape.footAnchor).x() + 2;
    PaintBackdrop(painter, stage);

    painter.save();
    painter.setTransform(pose * placement);
    PaintBird(painter, marks, anatomy, shape, colours);
    painter.restore();
    if (!stage.post)
        PaintForeground(painter, stage, anatomy.swims);
    if (marks.length > 0)
        PaintSizeLegend(painter, marks.length, size);
    return image;
}
