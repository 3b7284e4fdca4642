/*
 * Paints the scenery around a plate's bird from a Stage. PaintBackdrop lays a sky gradient, then
 * chooses by stage.setting the foliage and branch, trunk, bank and water with an optional post,
 * ground, rock, wire or reeds. Each of these is placed from stage.groundY, and the branch leaves,
 * rock and post also use the feet's span in stage.left and stage.right. Jitter from Shading places
 * every blob, blade and crack, so a plate comes out the same on each run. PaintForeground must run
 * after the bird is drawn, since its water is laid over the bird's lower part.
 */
#include "Scenery.h"
#include "Shading.h"

namespace {

// Fills the whole frame top to bottom, so each backdrop starts on it and covers whatever was on
// the image before.
void Sky(QPainter &painter, const QSizeF &size, QColor top, QColor bottom)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(QRectF(QPointF(), size), sky);
}

// Soft, out-of-focus blobs of foliage, as behind a bird photographed in a garden.
void Foliage(QPainter &painter, const QSizeF &size, QColor colour)
{
    // Fourteen blobs at fixed Jitter slots 1 to 3, kept in the top 80% of the height; the radius
    // runs from 8% to 20% of the width, 32 to 80 px on a 400 px plate.
    for (int i = 0; i < 14; ++i) {
        const QPointF at(size.width() * Jitter(i, 1), size.height() * Jitter(i, 2) * 0.8);
        const double r = size.width() * (0.08 + Jitter(i, 3) * 0.12);
        QRadialGradient blob(at, r);
        // colour is a by-value copy, so changing its alpha here leaves the caller's colour alone;
        // outside the radius the gradient pads with its transparent end, so filling the whole
        // frame only tints the blob.
        colour.setAlpha(90);
        blob.setColorAt(0, colour);
        colour.setAlpha(0);
        blob.setColorAt(1, colour);
        painter.fillRect(QRectF(QPointF(), size), blob);
    }
}

void Branch(QPainter &painter, const Stage &stage)
{
    const double y = stage.groundY, w = stage.size.width();
    // A closed band that starts and ends 10 px beyond the frame so no cut end shows: 18 px thick
    // at the left (y+22 to y+40) and 16 px at the right (y+8 to y+24), its upper edge curving up
    // towards groundY for the feet.
    QPainterPath branch(QPointF(-10, y + 22));
    branch.cubicTo(w * 0.3, y - 4, w * 0.6, y - 6, w + 10, y + 8);
    branch.lineTo(w + 10, y + 24);
    branch.cubicTo(w * 0.6, y + 12, w * 0.3, y + 14, -10, y + 40);
    branch.closeSubpath();
    FillShaded(painter, branch, QColor("#6b5038"));
    painter.strokePath(branch, QPen(QColor("#3e2c1e"), 1.5));
    for (int i = 0; i < 5; ++i) {
        QPainterPath leaf;
        // Five leaves at 10%, 30% … 90% of the width, each pushed right by up to 20 px and hung 10
        // to 20 px below groundY.
        const QPointF at(w * (0.1 + 0.2 * i) + Jitter(i, 4) * 20, y + 10 + Jitter(i, 5) * 10);
        leaf.moveTo(at);
        leaf.quadTo(at + QPointF(14, 12), at + QPointF(6, 34));
        leaf.quadTo(at + QPointF(-8, 14), at);
        // A leaf is filled only when it lies more than 10 px outside the feet's span, so no leaf
        // covers the bird's feet.
        if (at.x() < stage.left - 10 || at.x() > stage.right + 10)
            FillShaded(painter, leaf, QColor("#5f8a3a"));
    }
}

// alpha lets one helper paint both the opaque backdrop water and the see-through water laid over
// the bird.
void Water(QPainter &painter, const Stage &stage, int alpha)
{
    const QSizeF &size = stage.size;
    const QRectF water(0, stage.groundY, size.width(), size.height() - stage.groundY);
    QLinearGradient gradient(water.topLeft(), water.bottomLeft());
    gradient.setColorAt(0, QColor(96, 140, 170, alpha));
    gradient.setColorAt(1, QColor(40, 80, 112, alpha));
    painter.fillRect(water, gradient);
    painter.setPen(QPen(QColor(230, 240, 250, alpha), 1.5));
    for (int i = 0; i < 9; ++i) {
        // Highlight lines spread out quadratically downwards and grow longer: the first is at
        // groundY+6 and 60 px long, the last (i = 8) at groundY+146.8 and 124 px long.
        const double y = stage.groundY + 6 + i * i * 2.2, x = size.width() * Jitter(i, 8);
        painter.drawLine(QPointF(x - 30 - i * 4, y), QPointF(x + 30 + i * 4, y));
    }
    // The fills in this file are drawn with the pen set back to none.
    painter.setPen(Qt::NoPen);
}

void Ground(QPainter &painter, const Stage &stage, QColor earth, QColor grass)
{
    const QSizeF &size = stage.size;
    QPainterPath ground(QPointF(0, stage.groundY - 6));
    // The earth's top curves from groundY-6 at the left to groundY-4 at the right and rises to
    // about groundY-10.5 mid-frame, so feet at groundY stand in the ground rather than on its
    // edge.
    ground.quadTo(size.width() / 2, stage.groundY - 16, size.width(), stage.groundY - 4);
    ground.lineTo(size.width(), size.height());
    ground.lineTo(0, size.height());
    FillShaded(painter, ground, earth);
    painter.setPen(QPen(grass, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 60; ++i) {
        // Sixty blades from just above the ground line to the bottom, each 8 to 18 px tall and
        // leaning up to 4 px either way.
        const double x = size.width() * Jitter(i, 11),
                     y = stage.groundY - 6 + (size.height() - stage.groundY) * Jitter(i, 12);
        painter.drawLine(QPointF(x, y), QPointF(x + 4 - 8 * Jitter(i, 13), y - 8 - 10 * Jitter(i, 14)));
    }
    painter.setPen(Qt::NoPen);
}

// A weathered boulder under the feet, broad enough for a large bird of prey to stand on.
void Rock(QPainter &painter, const Stage &stage)
{
    const QSizeF &size = stage.size;
    // Centred under the feet; half is the larger of 45% of the feet's span and 22% of the width,
    // so on a 400 px plate with a 100 px span, half = max(45, 88) = 88.
    const double y = stage.groundY, middle = (stage.left + stage.right) / 2;
    const double half = std::max((stage.right - stage.left) * 0.45, size.width() * 0.22);
    // The outline starts and ends 2 px below the frame, so only the rock's top edge shows.
    QPainterPath rock(QPointF(middle - half * 1.3, size.height() + 2));
    rock.cubicTo(middle - half * 1.2, y + 30, middle - half * 0.8, y - 4, middle - half * 0.2, y - 2);
    rock.cubicTo(middle + half * 0.4, y - 6, middle + half * 1.1, y + 4, middle + half * 1.25, y + 40);
    rock.lineTo(middle + half * 1.4, size.height() + 2);
    rock.closeSubpath();
    FillShaded(painter, rock, QColor("#8a8680"));
    painter.setPen(QPen(QColor(60, 56, 52, 160), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        // Six cracks lie within 0.9 half either side of the middle and between y+20 and the
        // bottom.
        const QPointF at(middle + half * (Jitter(i, 20) * 1.8 - 0.9),
                         y + 20 + Jitter(i, 21) * (size.height() - y));
        painter.drawLine(at, at + QPointF(12 + 16 * Jitter(i, 22), 6 - 12 * Jitter(i, 23)));
    }
    painter.setPen(Qt::NoPen);
    // The rim is stroked after the cracks, so they run under it.
    painter.strokePath(rock, QPen(QColor("#4e4a46"), 1.5));
}

} // namespace

void PaintBackdrop(QPainter &painter, const Stage &stage)
{
    const QSizeF &size = stage.size;
    switch (stage.setting) {
    case Setting::Branch:
        Sky(painter, size, QColor("#c9dcc0"), QColor("#e8eedc"));
        Foliage(painter, size, QColor("#7fa86a"));
        // perch is false for a bird in flight, so no branch is drawn for it.
        if (stage.perch)
            Branch(painter, stage);
        break;
    case Setting::Trunk: {
        Sky(painter, size, QColor("#b9cfa8"), QColor("#dfe6cf"));
        Foliage(painter, size, QColor("#6f9a5a"));
        // The trunk reaches 10 px past the right edge; its bark shading is lightest at 40% of its
        // width, so it reads as round.
        const QRectF trunk(stage.trunkX, 0, size.width() - stage.trunkX + 10, size.height());
        QLinearGradient bark(trunk.topLeft(), trunk.topRight());
        bark.setColorAt(0, QColor("#5a4a3c"));
        bark.setColorAt(0.4, QColor("#8a7866"));
        bark.setColorAt(1, QColor("#4a3c30"));
        painter.fillRect(trunk, bark);
        painter.setPen(QPen(QColor(50, 38, 30, 140), 2));
        for (int i = 0; i < 10; ++i)
            painter.drawLine(
                QPointF(stage.trunkX + 8 + Jitter(i, 9) * trunk.width(), Jitter(i, 10) * size.height()),
                QPointF(stage.trunkX + 8 + Jitter(i, 9) * trunk.width(), Jitter(i, 10) * size.height() + 40));
        painter.setPen(Qt::NoPen);
        break;
    }
    case Setting::Water:
        Sky(painter, size, QColor("#a9c8de"), QColor("#dfeaf0"));
        {
            // With a post, the water surface drops to 84% of the height while stage.groundY stays
            // the post's top; without one, surface keeps groundY.
            Stage surface = stage;
            if (stage.post)
                surface.groundY = size.height() * 0.84;
            // The bank is a Ground band whose line lies 30 px above the water, and the water then
            // covers its lower part.
            Ground(painter, Stage{stage.setting, size, surface.groundY - 30}, QColor("#6f7f4a"),
                   QColor("#55703a"));
            Water(painter, surface, 255);
            if (stage.post) {
                const QRectF post(stage.left, stage.groundY, stage.right - stage.left,
                                  size.height() - stage.groundY);
                QLinearGradient wood(post.topLeft(), post.topRight());
                wood.setColorAt(0, QColor("#5a4636"));
                wood.setColorAt(0.45, QColor("#8a7058"));
                wood.setColorAt(1, QColor("#4a3828"));
                painter.fillRect(post, wood);
                // See-through water from 4 px below the surface is laid over the post's foot, so
                // the post seems to stand in the water.
                Water(painter, Stage{stage.setting, size, surface.groundY + 4}, 150);
            }
            break;
        }
        break;
    case Setting::Ground:
        Sky(painter, size, QColor("#cfdbe4"), QColor("#ece8dc"));
        Ground(painter, stage, QColor("#a08a68"), QColor("#8a8a50"));
        break;
    case Setting::Rock:
        Sky(painter, size, QColor("#8fb6dc"), QColor("#e2ebf2"));
        Rock(painter, stage);
        break;
    case Setting::Meadow:
        Sky(painter, size, QColor("#a9cbe8"), QColor("#e4eee0"));
        Ground(painter, stage, QColor("#7ea050"), QColor("#4f7a30"));
        break;
    case Setting::Sky:
        Sky(painter, size, QColor("#6fa6dc"), QColor("#d3e5f3"));
        if (!stage.perch)
            break;
        // A wire across the full width, 1 px below groundY at the left and 5 px below at the
        // right.
        painter.setPen(QPen(QColor("#2e2e2e"), 2.5));
        painter.drawLine(QPointF(0, stage.groundY + 1), QPointF(size.width(), stage.groundY + 5));
        painter.setPen(Qt::NoPen);
        break;
    case Setting::Reeds:
        Sky(painter, size, QColor("#c8d8c0"), QColor("#ece6c8"));
        painter.setPen(QPen(QColor("#a89a60"), 4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            // Twelve stalks, one in each twelfth of the width at a jittered offset, running from
            // the bottom to tops within the top 10% of the height.
            const double x = size.width() * (i + Jitter(i, 15)) / 12;
            painter.drawLine(QPointF(x, size.height()),
                             QPointF(x + 10 - 20 * Jitter(i, 16), size.height() * 0.1 * Jitter(i, 17)));
        }
        if (!stage.perch)
            break;
        painter.setPen(QPen(QColor("#8a7a40"), 6, Qt::SolidLine, Qt::RoundCap));
        // The perching stem is thicker and rises from groundY+14 at the left to groundY+2 at the
        // right.
        painter.drawLine(QPointF(-10, stage.groundY + 14), QPointF(size.width() + 10, stage.groundY + 2));
        break;
    }
    // Whatever the setting, the pen is left empty for the fills that follow.
    painter.setPen(Qt::NoPen);
}

void PaintForeground(QPainter &painter, const Stage &stage, bool swims)
{
    // Only the water setting has anything in front of the bird.
    if (stage.setting != Setting::Water)
        return;
    Stage surface = stage;
    // For a bird that does not swim the surface moves 6 px up and is drawn more see-through, so
    // the feet still show; a swimmer's lower body lies under water at alpha 235.
    if (!swims)
        surface.groundY -= 6;
    Water(painter, surface, swims ? 235 : 150);
}
