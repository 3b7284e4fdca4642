/*
 * Lighting helpers shared by the scenery and the birds, each sized to its path's bounding box,
 * along with Jitter, a fixed number per pair of indices.
 */
#include "Shading.h"

void FillShaded(QPainter &painter, const QPainterPath &path, const QColor &colour)
{
    const QRectF box = path.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, colour.lighter(115));
    gradient.setColorAt(0.55, colour);
    gradient.setColorAt(1, colour.darker(125));
    painter.fillPath(path, gradient);
}

void ShadeVolume(QPainter &painter, const QPainterPath &path)
{
    const QRectF box = path.boundingRect();
    // The light sits 10% of the width right of centre and a quarter of the height above it, with a
    // radius of 75% of the larger side, so the rim shades darker.
    QRadialGradient light(box.center() + QPointF(box.width() * 0.1, -box.height() * 0.25),
                          std::max(box.width(), box.height()) * 0.75);
    light.setColorAt(0, QColor(255, 255, 255, 55));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(0.8, QColor(0, 0, 0, 30));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillPath(path, light);
}

void Outline(QPainter &painter, const QPainterPath &path, const QColor &colour)
{
    painter.strokePath(path, QPen(colour.darker(160), 1.2));
}

double Jitter(int i, int j)
{
    unsigned h = unsigned(i) * 73856093u ^ unsigned(j) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The result is in steps of 0.001 from 0 to 0.999, the same for the same i and j on every
    // call.
    return (h % 1000) / 1000.0;
}
