#include "Plate.h"

#include "BirdParts.h"
#include "Owl.h"
#include "Scenery.h"

#include <QLocale>

#include <cmath>

namespace {

// The drawn length in pixels of a bird cm long. Drawn true to scale a wren would be a speck beside a heron,
// so lengths are compressed; birds of 70 cm and more fill the frame and smaller ones keep their ratios.
double DrawnLength(double cm, int size)
{
    return size * 0.86 * std::pow(cm / 70.0, 0.55);
}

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

// "ca. 9,5 cm" small in the top left corner: the length a field guide gives, the scale the drawing lacks.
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
    QRectF bounds = pose.mapRect(owl ? OwlBounds() : shape.bounds);
    const double modelLength = owl ? OwlBounds().height() : ModelLength(anatomy);
    const double maxScale = marks.length > 0 ? DrawnLength(marks.length, size) / modelLength : 1e9;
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
        PaintLength(painter, marks.length, size);
    return image;
}
