#include "BirdParts.h"
#include "Shading.h"

#include <QPainterPathStroker>

namespace {

QPainterPath Circle(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Stroke(const QPainterPath &line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

QPainterPath Crest(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath crest;
    for (int i = 0; i < 4; ++i) {
        const QPointF root = s.headCentre + QPointF(-r * (0.1 + 0.2 * i), -r * (0.85 - 0.12 * i));
        const QPointF tip = root + QPointF(-r * (0.55 + 0.12 * i), -r * (0.7 - 0.1 * i));
        QPainterPath feather(root + QPointF(r * 0.18, 0));
        feather.quadTo(root + (tip - root) * 0.5 + QPointF(0, -r * 0.1), tip);
        feather.quadTo(root + (tip - root) * 0.4 + QPointF(0, r * 0.15), root - QPointF(r * 0.18, 0));
        crest = crest.united(feather);
    }
    return crest;
}

void PaintBill(QPainter &painter, const BirdShape &s, const Palette &colours)
{
    FillShaded(painter, s.lowerBill, colours.bill.darker(112));
    FillShaded(painter, s.bill, colours.bill);
    Outline(painter, s.bill, colours.bill);
    Outline(painter, s.lowerBill, colours.bill);
}

} // namespace

void PaintEye(QPainter &painter, QPointF centre, double radius, const QColor &iris)
{
    painter.fillPath(Circle(centre, radius * 1.18, radius * 1.18), QColor(20, 16, 14));
    painter.fillPath(Circle(centre, radius, radius), iris);
    painter.fillPath(Circle(centre, radius * 0.55, radius * 0.55), QColor(8, 6, 6));
    painter.fillPath(Circle(centre + QPointF(radius * 0.32, -radius * 0.36), radius * 0.3, radius * 0.3),
                     QColor(255, 255, 255, 235));
}

void PaintHead(QPainter &painter, const BirdShape &s, const BirdMarks &marks, const Palette &colours)
{
    const double r = s.headRadius;
    if (!s.neck.isEmpty()) {
        FillShaded(painter, s.neck, colours.neck);
        if (marks.has("collar")) {
            const QPointF at = s.neckBase + (s.headCentre - s.neckBase) * 0.35;
            painter.save();
            painter.setClipPath(s.neck);
            painter.fillPath(Circle(at, r * 2, r * 0.28), marks.colour("collar", {}));
            painter.restore();
        }
        Outline(painter, s.neck, colours.neck);
    }
    if (marks.has("crest"))
        FillShaded(painter, Crest(s), marks.colour("crest", {}));
    const QPainterPath head = Circle(s.headCentre, r, r);
    painter.save();
    painter.fillPath(head, colours.face);
    painter.setClipPath(head);
    QPainterPath cap(s.eye + QPointF(r * 2, -s.eyeRadius * 1.4));
    cap.lineTo(s.eye + QPointF(-r * 3, -s.eyeRadius * 0.4));
    cap.lineTo(s.headCentre + QPointF(-r * 3, -r * 3));
    cap.lineTo(s.headCentre + QPointF(r * 3, -r * 3));
    painter.fillPath(cap, colours.crown);
    QPainterPath nape(s.eye + QPointF(-r * 1.05, -r * 2));
    nape.lineTo(s.eye + QPointF(-r * 0.9, r * 2));
    nape.lineTo(s.eye + QPointF(-r * 3, r * 2));
    nape.lineTo(s.eye + QPointF(-r * 3, -r * 2));
    painter.fillPath(nape, marks.colour("neck", colours.crown));
    QPainterPath throat(s.billBase + QPointF(r, r * 0.2));
    throat.lineTo(s.billBase + QPointF(-r * 0.15, r * 0.22));
    throat.lineTo(s.headCentre + QPointF(-r * 0.2, r * 1.1));
    throat.lineTo(s.headCentre + QPointF(r, r * 2));
    painter.fillPath(throat, colours.throat);
    if (marks.has("cheek"))
        painter.fillPath(Circle(s.eye + QPointF(-r * 0.28, r * 0.5), r * 0.52, r * 0.34),
                         marks.colour("cheek", {}));
    if (marks.has("mask")) {
        QPainterPath line(s.billBase + QPointF(0, -r * 0.08));
        line.quadTo(s.eye, s.headCentre + QPointF(-r * 1.1, -r * 0.02));
        painter.fillPath(Stroke(line, r * 0.3), marks.colour("mask", {}));
    }
    if (marks.has("collar") && s.neck.isEmpty()) {
        QPainterPath ring;
        ring.arcMoveTo(QRectF(s.headCentre - QPointF(r, r) * 1.02, QSizeF(2 * r, 2 * r) * 1.02), 200);
        ring.arcTo(QRectF(s.headCentre - QPointF(r, r) * 1.02, QSizeF(2 * r, 2 * r) * 1.02), 200, 120);
        painter.strokePath(ring, QPen(marks.colour("collar", {}), r * 0.28));
    }
    if (marks.has("billbase"))
        painter.fillPath(Circle(s.billBase + QPointF(-r * 0.05, 0), r * 0.42, r * 0.36),
                         marks.colour("billbase", {}));
    ShadeVolume(painter, head);
    painter.restore();
    PaintBill(painter, s, colours);
    if (marks.has("eyering"))
        painter.fillPath(Circle(s.eye, s.eyeRadius * 1.75, s.eyeRadius * 1.75), marks.colour("eyering", {}));
    PaintEye(painter, s.eye, s.eyeRadius, colours.eye);
}
