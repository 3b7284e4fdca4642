#include "Crest.h"

#include <cmath>

namespace {

// A feather from root to tip, width wide at its middle.
QPainterPath Feather(QPointF root, QPointF tip, double width)
{
    const QPointF along = tip - root;
    const double length = std::hypot(along.x(), along.y());
    const QPointF side = QPointF(-along.y(), along.x()) / length * (width / 2);
    QPainterPath feather(root + side);
    feather.quadTo(root + along * 0.55 + side * 1.4, tip);
    feather.quadTo(root + along * 0.55 - side * 1.4, root - side);
    feather.closeSubpath();
    return feather;
}

// A blunt feather from root to tip, width wide, its end rounded: the path starts at the root and is
// halfway round at the tip, as a pointed feather's is.
QPainterPath BluntFeather(QPointF root, QPointF tip, double width)
{
    const QLineF axis(root, tip);
    QTransform frame;
    frame.translate((root.x() + tip.x()) / 2, (root.y() + tip.y()) / 2);
    frame.rotate(180 - axis.angle()); // the ellipse's start, at its +x end, lies on the root
    QPainterPath feather;
    feather.addEllipse(QPointF(), axis.length() / 2, width / 2);
    return frame.map(feather);
}

// The point at angle degrees (0 forward, 90 up) on the head's outline, pushed out by out radii.
QPointF OnHead(const BirdShape &s, double degrees, double out)
{
    const double a = degrees * M_PI / 180;
    return s.headCentre + QPointF(std::cos(a), -std::sin(a)) * s.headRadius * out;
}

} // namespace

std::vector<QPainterPath> CrestFeathers(const BirdShape &s, CrestShape crest)
{
    const double r = s.headRadius;
    std::vector<QPainterPath> feathers;
    switch (crest) {
    case CrestShape::Swept:
    case CrestShape::Broad: // an owl's broad tufts belong to its front view; seen from the side it is swept
        for (int i = 0; i < 4; ++i) {
            const QPointF root = s.headCentre + QPointF(-r * (0.1 + 0.2 * i), -r * (0.85 - 0.12 * i));
            const QPointF tip = root + QPointF(-r * (0.55 + 0.12 * i), -r * (0.7 - 0.1 * i));
            feathers.push_back(Feather(root, tip, r * 0.36));
        }
        break;
    case CrestShape::Short: // a skylark's: a short, blunt, rounded tuft raised from the hind crown, never
        // the spiky point of a crested lark
        for (int i = 0; i < 3; ++i)
            feathers.push_back(BluntFeather(OnHead(s, 100 + 12 * i, 0.7), OnHead(s, 116 + 10 * i, 1.45 - 0.05 * i),
                                            r * 0.42));
        break;
    case CrestShape::Spike: // a crested tit's or a cardinal's: one pointed peak
        feathers.push_back(Feather(OnHead(s, 92, 0.6), OnHead(s, 118, 2.0), r * 0.95));
        feathers.push_back(Feather(OnHead(s, 110, 0.6), OnHead(s, 125, 1.75), r * 0.6));
        break;
    case CrestShape::Tuft: // a tufted duck's: hangs from the nape
        for (int i = 0; i < 3; ++i)
            feathers.push_back(Feather(OnHead(s, 120 + 12 * i, 0.8),
                                       s.headCentre + QPointF(-r * (1.75 - 0.12 * i), r * (0.05 + 0.18 * i)),
                                       r * 0.34));
        break;
    case CrestShape::Fan: // a hoopoe's: raised from bill to nape
        for (int i = 0; i < 7; ++i)
            feathers.push_back(Feather(OnHead(s, 60 + 16 * i, 0.75), OnHead(s, 70 + 16 * i, 2.1), r * 0.4));
        break;
    case CrestShape::Spoon: // a peafowl's: a fan of bare shafts, each ending in a round tip
        for (int i = 0; i < 6; ++i) {
            const QPointF root = OnHead(s, 80 + 8 * i, 0.8), tip = OnHead(s, 62 + 13 * i, 2.05);
            QPainterPath feather = Feather(root, tip, r * 0.09);
            feather.addEllipse(tip, r * 0.16, r * 0.16);
            feather.setFillRule(Qt::WindingFill);
            feathers.push_back(feather.simplified());
        }
        break;
    case CrestShape::Wisp: // a lapwing's: a few long thin feathers swept up and back from the hind crown
        for (int i = 0; i < 3; ++i)
            feathers.push_back(Feather(OnHead(s, 110 + 10 * i, 0.8),
                                       s.headCentre + QPointF(-r * (1.9 + 0.15 * i), -r * (1.55 - 0.2 * i)),
                                       r * 0.13));
        break;
    case CrestShape::Plume: // a heron's: long thin plumes from the nape, hanging back and a little down
        for (int i = 0; i < 3; ++i)
            feathers.push_back(Feather(OnHead(s, 165 + 8 * i, 0.75),
                                       s.headCentre + QPointF(-r * (2.9 - 0.45 * i), r * (0.1 + 0.22 * i)),
                                       r * (0.16 - 0.02 * i)));
        break;
    case CrestShape::Round: // a quetzal's: a rounded helmet from the bill's base, hiding half of it, to the
                            // nape
        for (int i = 0; i < 13; ++i)
            feathers.push_back(
                Feather(OnHead(s, 10 + 11 * i, 0.5), OnHead(s, 4 + 11.5 * i, 1.22 - 0.01 * i), r * 0.75));
        break;
    }
    return feathers;
}
