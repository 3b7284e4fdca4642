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

QPainterPath CrownLine(const BirdShape &s, bool aboveBrow)
{
    const double r = s.headRadius, radius = aboveBrow ? 0.8 : 0.7;
    QPainterPath line;
    const QRectF round(s.headCentre - QPointF(r, r) * radius, QSizeF(2 * r, 2 * r) * radius);
    line.arcMoveTo(round, 55);
    line.arcTo(round, 55, 90);
    return line;
}

QPainterPath Bib(const BirdShape &s)
{
    const double r = s.headRadius;
    // It touches the bill only at the gape, so that no pale gap parts them; from there its upper edge falls
    // away down and back under the pale cheek, so that it hangs below the bill as a patch on the chin and
    // throat: a black band running level back from the gape would read as the line of an open mouth.
    QPainterPath bib(s.gape + QPointF(r * 0.03, 0));
    bib.quadTo(s.gape + QPointF(-r * 0.2, r * 0.04), s.chin + QPointF(-r * 0.38, r * 0.22));
    bib.cubicTo(s.chin + QPointF(-r * 0.46, r * 0.34), s.chin + QPointF(-r * 0.32, r * 0.48),
                s.chin + QPointF(-r * 0.12, r * 0.46));
    bib.quadTo(s.chin + QPointF(r * 0.06, r * 0.3), s.gape + QPointF(r * 0.03, 0));
    bib.closeSubpath();
    return bib;
}

QPainterPath Brow(const BirdShape &s, BrowShape shape)
{
    const double r = s.headRadius, e = s.eyeRadius;
    const QPointF above = s.eye + QPointF(-r * 0.1, -e * 2.4), back = s.eye + QPointF(-r * 1.0, -e * 1.2);
    // Forward of the eye a brow starts on the forehead, just above the bill's ridge, over the lores.
    const QPointF bill = s.forehead + QPointF(-r * 0.06, -r * 0.03);
    QPainterPath line;
    switch (shape) {
    case BrowShape::Eye:
        line.moveTo(s.eye + QPointF(r * 0.45, -e * 1.6));
        line.quadTo(above, back);
        return Stroke(line, r * 0.17);
    case BrowShape::Long: // bright from the bill's base over the eye to the nape, resting on the eye
        line.moveTo(bill);
        line.cubicTo(s.eye + QPointF(r * 0.3, -e * 1.8), s.eye + QPointF(-r * 0.1, -e * 1.9),
                     back + QPointF(-r * 0.1, 0));
        return Stroke(line, r * 0.24);
    case BrowShape::Short: // a short dash from above the eye's middle back over the ear, just clear of the eye
        line.moveTo(s.eye + QPointF(e * 0.2, -e * 1.5));
        line.quadTo(s.eye + QPointF(-r * 0.3, -e * 1.65), s.eye + QPointF(-r * 0.62, -e * 1.3));
        return Stroke(line, r * 0.17);
    case BrowShape::Fore: // from the bill's base to the front of the eye, no further back
        line.moveTo(bill);
        line.lineTo(s.eye + QPointF(e * 1.05, -e * 0.5));
        return Stroke(line, r * 0.17);
    }
    return line;
}

QPainterPath Blaze(const BirdShape &s)
{
    const double r = s.headRadius, e = s.eyeRadius;
    QPainterPath blaze(s.forehead + QPointF(r * 0.1, -r * 0.04));
    blaze.cubicTo(s.forehead + QPointF(-r * 0.05, -r * 0.3), s.eye + QPointF(e * 1.5, -e * 2.6),
                  s.eye + QPointF(-e * 0.4, -e * 2.4));
    blaze.quadTo(s.eye + QPointF(-e * 2.3, -e * 1.6), s.eye + QPointF(-e * 2.2, e * 0.4));
    blaze.cubicTo(s.eye + QPointF(-e * 2.1, e * 2.4), s.chin + QPointF(-r * 0.45, r * 0.1),
                  s.chin + QPointF(-r * 0.3, r * 0.38));
    blaze.quadTo(s.chin + QPointF(r * 0.1, r * 0.35), s.gape + QPointF(r * 0.05, 0));
    blaze.closeSubpath();
    return blaze;
}

QPainterPath Gorget(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath gorget(s.gape + QPointF(r * 0.05, 0));
    gorget.cubicTo(s.chin + QPointF(r * 0.1, r * 0.4), s.headCentre + QPointF(r * 0.55, r * 1.0),
                   s.headCentre + QPointF(r * 0.2, r * 1.45));
    gorget.quadTo(s.headCentre + QPointF(-r * 0.35, r * 1.55), s.headCentre + QPointF(-r * 0.6, r * 1.0));
    gorget.cubicTo(s.headCentre + QPointF(-r * 0.4, r * 0.55), s.eye + QPointF(-r * 0.1, r * 0.45),
                   s.gape + QPointF(-r * 0.05, -r * 0.02));
    gorget.closeSubpath();
    return gorget;
}

QPainterPath NapeStripe(const BirdShape &s)
{
    const double r = s.headRadius, e = s.eyeRadius;
    QPainterPath stripe(s.eye + QPointF(e * 1.1, -e * 1.35));
    stripe.quadTo(s.eye + QPointF(e * 0.6, -e * 2.1), s.eye + QPointF(-e * 0.4, -e * 2.0));
    stripe.quadTo(s.headCentre + QPointF(-r * 0.45, -r * 0.68), s.nape + QPointF(-r * 0.15, -r * 0.42));
    stripe.lineTo(s.nape + QPointF(-r * 0.15, r * 0.22));
    stripe.quadTo(s.headCentre + QPointF(-r * 0.4, -r * 0.2), s.eye + QPointF(-e * 1.2, -e * 1.0));
    stripe.quadTo(s.eye + QPointF(0, -e * 1.35), s.eye + QPointF(e * 1.1, -e * 1.35));
    stripe.closeSubpath();
    return stripe;
}

QPainterPath EarPatch(const BirdShape &s)
{
    const double r = s.headRadius;
    const QPointF top = s.eye + QPointF(-r * 0.38, -r * 0.08);
    QPainterPath patch(top);
    patch.cubicTo(top + QPointF(-r * 0.35, r * 0.05), s.headCentre + QPointF(-r * 0.75, r * 0.55),
                  s.headCentre + QPointF(-r * 0.45, r * 1.1));
    // Open below and in front to the breast it fades into; only a strip of throat under the bill stays dark.
    patch.lineTo(s.headCentre + QPointF(r * 1.0, r * 0.9));
    patch.lineTo(s.headCentre + QPointF(r * 1.0, r * 0.72));
    patch.cubicTo(s.headCentre + QPointF(r * 0.4, r * 0.45), s.eye + QPointF(-r * 0.05, r * 0.3),
                  top + QPointF(r * 0.1, r * 0.05));
    patch.closeSubpath();
    return patch;
}

QPainterPath CheekPatch(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath patch;
    patch.addEllipse(s.eye + QPointF(-r * 0.12, r * 0.62), r * 0.17, r * 0.26);
    return patch;
}

QPainterPath ThroatSpots(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath spots;
    for (int i = 0; i < 3; ++i)
        spots.addEllipse(s.chin + QPointF(-r * (0.02 + 0.2 * i), r * (0.12 + 0.12 * i)), r * 0.08, r * 0.08);
    return spots;
}

QPainterPath HindHead(const BirdShape &s)
{
    const double r = s.headRadius;
    QPainterPath behind, face;
    // Behind the eye, the forehead in front of it plain; the cheek and throat below it too.
    behind.addRect(QRectF(s.eye - QPointF(r * 3, r * 3), s.eye + QPointF(0, r * 3)));
    face.addEllipse(s.eye + QPointF(r * 0.45, r * 0.45), r * 0.85, r * 0.9);
    return behind.subtracted(face);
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

QPainterPath HindCrown(const BirdShape &s)
{
    // High on the hind crown only: its lower edge stays clear above the cap's lower edge, so that a band of the
    // crown's colour runs below it from the nape to the eye, and the dark nape a moustache ends in stays joined
    // to the crown.
    const double r = s.headRadius, e = s.eyeRadius;
    QPainterPath patch, above;
    patch.addEllipse(s.headCentre + QPointF(-r * 0.72, -r * 0.64), r * 0.3, r * 0.27);
    above.addRect(QRectF(s.eye - QPointF(r * 3, r * 3), s.eye + QPointF(0, -e * 1.4)));
    return patch.intersected(above);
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
