#include "BirdParts.h"
#include "Shading.h"

void PaintPattern(QPainter &painter, const QPainterPath &area, const BirdMarks &marks, double angle)
{
    const QRectF box = area.boundingRect();
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    const double step = 11;
    const int columns = int(box.width() / step) + 2, rows = int(box.height() / step) + 2;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const QPointF at(box.left() + (i + (j % 2) * 0.5 + Jitter(i, j) * 0.3) * step,
                             box.top() + (j + 0.3 + Jitter(j, i) * 0.3) * step);
            painter.save();
            painter.translate(at);
            painter.rotate(-angle);
            QPainterPath mark;
            if (marks.has("streaks")) {
                mark.addEllipse(QPointF(0, 0), 4.2, 1.4);
                painter.fillPath(mark, marks.colour("streaks", {}));
            } else if (marks.has("spots")) {
                mark.moveTo(-2.5, -2.6);
                mark.quadTo(3.5, -2, 2.5, 0);
                mark.quadTo(3.5, 2, -2.5, 2.6);
                mark.closeSubpath();
                painter.fillPath(mark, marks.colour("spots", {}));
            } else if (marks.has("bars")) {
                mark.moveTo(-1, -step * 0.6);
                mark.quadTo(-2.5, 0, -1, step * 0.6);
                painter.strokePath(mark, QPen(marks.colour("bars", {}), 1.6));
            }
            painter.restore();
        }
    painter.restore();
}
