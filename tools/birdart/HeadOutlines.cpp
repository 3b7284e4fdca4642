// The outlines of the head's marks, each placed by the landmarks of the head: eye, forehead, gape, chin, nape.
#include "HeadOutlines.h"

#include <QPainterPathStroker>

QPainterPath Stroke(const QPainterPath &line, double width, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    return stroker.createStroke(line);
}

QPainterPath CrownLine(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath line;
    const QRectF round(s.headCentre - QPointF(r, r) * 0.7, QSizeF(2 * r, 2 * r) * 0.7);
    line.arcMoveTo(round, 55);
    line.arcTo(round, 55, 90);
    return line;
}

QPainterPath Bib(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath bib(s.gape + QPointF(r * 0.05, 0));
    bib.cubicTo(s.chin + QPointF(r * 0.2, r * 0.3), s.chin + QPointF(r * 0.05, r * 0.75),
                s.chin + QPointF(-r * 0.35, r * 0.75));
    bib.cubicTo(s.chin + QPointF(-r * 0.75, r * 0.7), s.chin + QPointF(-r * 0.7, r * 0.15), s.gape);
    bib.closeSubpath();
    return bib;
}

QPainterPath Moustache(const BirdShape &s, MoustacheShape shape)
{
    const double r = s.headRadius, e = s.eyeRadius;
    QPainterPath line;
    switch (shape) {
    case MoustacheShape::Drop: // from the gape down the side of the throat
        line.moveTo(s.gape);
        line.quadTo(s.eye + QPointF(-r * 0.1, r * 0.45), s.eye + QPointF(-r * 0.3, r * 1.05));
        return Stroke(line, r * 0.22);
    case MoustacheShape::Broad: { // a falcon's: dark from the gape and the lores, hanging broad from the eye
        QPainterPath wedge(s.gape);
        wedge.lineTo(s.eye + QPointF(e * 1.6, -e * 1.4));
        wedge.lineTo(s.eye + QPointF(-e * 1.4, -e * 1.4));
        wedge.quadTo(s.eye + QPointF(-r * 0.45, r * 0.6), s.eye + QPointF(-r * 0.4, r * 1.15));
        wedge.lineTo(s.eye + QPointF(r * 0.15, r * 1.05));
        wedge.quadTo(s.eye + QPointF(r * 0.15, r * 0.45), s.gape);
        return wedge;
    }
    case MoustacheShape::Nape: { // from the bill's base back under the cheek to the nape, and down the neck
        line.moveTo(s.gape);
        line.quadTo(s.eye + QPointF(-r * 0.2, r * 0.62), s.nape + QPointF(r * 0.1, r * 0.45));
        line.moveTo(s.eye + QPointF(-r * 0.55, r * 0.62));
        line.lineTo(s.headCentre + QPointF(-r * 0.35, r * 1.15));
        return Stroke(line, r * 0.17);
    }
    case MoustacheShape::Short: // on the side of the neck behind the cheek, well clear of the bill
        line.moveTo(s.eye + QPointF(-r * 0.55, r * 0.6));
        line.lineTo(s.headCentre + QPointF(-r * 0.3, r * 1.15));
        return Stroke(line, r * 0.15);
    }
    return line;
}

QPainterPath Forehead(const BirdShape &s)
{
    // A patch, not a line: from the ridge up over the front of the crown to above the eye's middle, its lower
    // edge running from the ridge to just above the eye; the head's outline bounds it above and in front.
    const double r = s.headRadius, e = s.eyeRadius;
    QPainterPath patch(s.forehead + QPointF(r * 0.1, r * 0.02));
    patch.lineTo(s.forehead + QPointF(r * 0.5, -r * 0.9));
    patch.lineTo(s.eye + QPointF(-r * 0.45, -r * 1.3));
    patch.quadTo(s.eye + QPointF(-r * 0.45, -r * 0.5), s.eye + QPointF(-e * 0.5, -e * 1.9));
    patch.quadTo(s.eye + QPointF(e * 1.6, -e * 1.9), s.forehead + QPointF(-r * 0.02, r * 0.02));
    patch.closeSubpath();
    return patch;
}

QPainterPath HalfCollar(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath band(s.headCentre + QPointF(-r * 0.95, r * 0.35));
    band.quadTo(s.headCentre + QPointF(-r * 0.75, r * 0.7), s.headCentre + QPointF(-r * 0.4, r * 0.85));
    return Stroke(band, r * 0.22);
}

QPainterPath Shield(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath shield(s.billBase + QPointF(r * 0.2, r * 0.02));
    shield.lineTo(s.forehead + QPointF(r * 0.25, r * 0.02));
    shield.cubicTo(s.forehead + QPointF(r * 0.05, -r * 0.5), s.eye + QPointF(r * 0.2, -r * 0.85),
                   s.eye + QPointF(-r * 0.05, -r * 0.7));
    shield.cubicTo(s.eye + QPointF(-r * 0.15, -r * 0.4), s.billBase + QPointF(-r * 0.1, -r * 0.1),
                   s.billBase + QPointF(-r * 0.05, r * 0.05));
    shield.closeSubpath();
    return shield;
}
