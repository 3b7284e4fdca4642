#include "BirdParts.h"
#include "Shading.h"

const std::vector<std::string> &PatternKinds()
{
    static const std::vector<std::string> kinds{"streaks", "spots", "bars", "arrows", "blots", "bands"};
    return kinds;
}

void PaintPattern(QPainter &painter, const QPainterPath &area, const std::string &kind, const QColor &colour,
                  double angle, double scale)
{
    const QRectF box = area.boundingRect();
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    // Bars lie close together across the body, bands broad and further apart; arrows in tidy lines along
    // it; streaks, spots and the bold blots sit apart in staggered rows.
    const bool bars = kind == "bars", bands = kind == "bands", lines = bars || bands || kind == "arrows";
    const double base = bars ? 7 : bands ? 11 : kind == "arrows" ? 8 : kind == "blots" ? 13 : 11;
    const double step = base * scale;
    const int columns = int(box.width() / step) + 4, rows = int(box.height() / step) + 4;
    const QPointF centre = box.center();
    for (int i = -columns / 2; i <= columns / 2; ++i)
        for (int j = -rows / 2; j <= rows / 2; ++j) {
            painter.save();
            // The grid turns with the body, so that streaks run along it and bars across it.
            painter.translate(centre);
            painter.rotate(-angle);
            const double stagger = lines ? 0 : (j % 2) * 0.5, wobble = lines ? 0.08 : 0.3;
            painter.translate((i + stagger + Jitter(i + 50, j + 50) * wobble) * step,
                              (j + Jitter(j + 50, i + 50) * wobble) * step);
            painter.scale(scale, scale);
            QPainterPath mark;
            if (kind == "streaks") {
                mark.addEllipse(QPointF(0, 0), 4.4, 1.0); // fine, so that they never read as spots
                painter.fillPath(mark, colour);
            } else if (kind == "spots") {
                mark.moveTo(-2.5, -2.6);
                mark.quadTo(3.5, -2, 2.5, 0);
                mark.quadTo(3.5, 2, -2.5, 2.6);
                mark.closeSubpath();
                painter.fillPath(mark, colour);
            } else if (kind == "arrows") { // small arrowheads pointing to the head
                mark.moveTo(2.4, 0);
                mark.lineTo(-1.8, -2);
                mark.lineTo(-0.8, 0);
                mark.lineTo(-1.8, 2);
                mark.closeSubpath();
                painter.fillPath(mark, colour);
            } else if (kind == "blots") { // bold round spots
                mark.addEllipse(QPointF(0, 0), 3.3, 3.1);
                painter.fillPath(mark, colour);
            } else if (bands) { // bold and straight, a ladder across back and wings
                mark.addRect(QRectF(-base * 0.2, -base * 0.55, base * 0.4, base * 1.1));
                painter.fillPath(mark, colour);
            } else if (bars) {
                mark.moveTo(-base * 0.1, -base * 0.7);
                mark.quadTo(-base * 0.3, 0, -base * 0.1, base * 0.7);
                painter.strokePath(mark, QPen(colour, 1.5));
            }
            painter.restore();
        }
    painter.restore();
}

void PaintPatterns(QPainter &painter, const QPainterPath &area, const BirdMarks &marks,
                   const std::string &region, double angle, double scale)
{
    for (const std::string &kind : PatternKinds()) {
        if (!marks.has(region + kind))
            continue;
        // The breast's feathers hang down whatever the body's tilt, so the bars across them lie level; on
        // the flanks and the back the feathers lie along the body and their bars stand across it.
        const bool level = kind == "bars" && region == "breast";
        PaintPattern(painter, area, kind, marks.colour(region + kind, {}), level ? 90 : angle, scale);
    }
}
