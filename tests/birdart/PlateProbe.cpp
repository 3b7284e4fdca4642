/*
 * Test helpers that paint bird plates and measure them. A bird comes from the sample file or from
 * a snippet of marks. Tagged and Silhouette paint chosen parts magenta, and PaintPlate renders the
 * bird. Pixels collects the points a colour test accepts, and BlobsOf, Centroid, AxisAngle and
 * ProfileOf measure them. PartPixels and EyeOf chain these for one part.
 */
#include "PlateProbe.h"

#include "Plate.h"

#include <QLineF>

#include <cmath>
#include <set>
#include <stdexcept>

BirdMarks SampleBird(const std::string &name)
{
    // The sample file is read again on every call, and the first bird with that name wins.
    for (const BirdMarks &bird : ReadMarksFile(std::string(TIRILO_DATA_DIR) + "/birds.marks"))
        if (bird.name == name)
            return bird;
    throw std::runtime_error(name + " is not in the sample file");
}

BirdMarks OneBird(const std::string &text)
{
    // A name line is put before the text, so it parses as one bird, which front() returns.
    return ParseMarks("Vogel\n" + text + "\n", "t.marks").front();
}

BirdMarks Silhouette(BirdMarks bird)
{
    // Every existing colour is made magenta, and the listed parts are added, so the whole bird
    // reads as one shape.
    for (auto &[part, colour] : bird.colours)
        colour = Magenta;
    return Tagged(bird, {"back", "crown", "bill", "legs", "eye", "primaries", "tail"}, Magenta);
}

BirdMarks Tagged(BirdMarks bird, std::initializer_list<const char *> parts, const QColor &colour)
{
    for (const char *part : parts)
        bird.colours[part] = colour;
    return bird;
}

bool IsMagenta(QRgb p)
{
    // The bounds are loose so blended magenta still passes, for example (200, 40, 180): red and
    // blue above 110, green below 90, and red and blue 20 apart.
    return qRed(p) > 110 && qBlue(p) > 110 && qGreen(p) < 90 && std::abs(qRed(p) - qBlue(p)) < 40;
}

bool IsPureBlue(QRgb p)
{
    return qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 90;
}

bool IsPureGreen(QRgb p)
{
    return qGreen(p) > 150 && qRed(p) < 90 && qBlue(p) < 90;
}

std::vector<QPoint> Pixels(const QImage &image, bool (*matches)(QRgb))
{
    std::vector<QPoint> points;
    // Rows are scanned in order, so the points come sorted by y, then x.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixel(x, y)))
                points.emplace_back(x, y);
    return points;
}

int Count(const QImage &image, bool (*matches)(QRgb))
{
    return int(Pixels(image, matches).size());
}

QPointF Centroid(const std::vector<QPoint> &points)
{
    QPointF sum;
    for (const QPoint &p : points)
        sum += p;
    // No points give (0, 0) rather than a division by zero.
    return points.empty() ? QPointF() : sum / double(points.size());
}

double AxisAngle(const std::vector<QPoint> &points)
{
    const QPointF c = Centroid(points);
    double xx = 0, yy = 0, xy = 0;
    for (const QPoint &p : points) {
        const QPointF d = QPointF(p) - c;
        xx += d.x() * d.x(), yy += d.y() * d.y(), xy += d.x() * d.y();
    }
    // The principal axis of the second moments, in degrees. For points on the line x = y, xx
    // equals yy and xy is positive, so atan2 gives 90° and the angle is 45°.
    double angle = 0.5 * std::atan2(2 * xy, xx - yy) * 180 / M_PI;
    return angle;
}

Profile ProfileOf(const std::vector<QPoint> &points)
{
    Profile profile;
    profile.points = points;
    profile.centre = Centroid(points);
    const double angle = AxisAngle(points) * M_PI / 180;
    profile.axis = QPointF(std::cos(angle), std::sin(angle));
    // Pointing the axis toward larger x makes low the small-x end.
    if (profile.axis.x() < 0)
        profile.axis = -profile.axis;
    double low = 1e9, high = -1e9;
    for (const QPoint &p : points) {
        const QPointF d = QPointF(p) - profile.centre;
        const double along = d.x() * profile.axis.x() + d.y() * profile.axis.y();
        low = std::min(low, along), high = std::max(high, along);
    }
    // The extent along the axis, so a single point has length 0.
    profile.length = points.empty() ? 0 : high - low;
    profile.centre += profile.axis * low; // from now on the small-x end
    return profile;
}

double Profile::widthAt(double share) const
{
    double low = 1e9, high = -1e9;
    for (const QPoint &p : points) {
        const QPointF d = QPointF(p) - centre;
        const double along = d.x() * axis.x() + d.y() * axis.y();
        // Only points within 5% of the length around share times length count. With length 100 and
        // share 0.5, along must lie between 45 and 55.
        if (std::abs(along - share * length) > length * 0.05)
            continue;
        // The distance across the axis. The +1 below counts the end pixels, and an empty band
        // gives 0.
        const double across = -d.x() * axis.y() + d.y() * axis.x();
        low = std::min(low, across), high = std::max(high, across);
    }
    return high < low ? 0 : high - low + 1;
}

std::vector<std::vector<QPoint>> BlobsOf(const std::vector<QPoint> &points)
{
    // A flood fill over the four side neighbours, so pixels touching only at a corner form
    // separate blobs. Each point is erased when pushed, so it is taken once.
    std::set<std::pair<int, int>> left;
    for (const QPoint &p : points)
        left.insert({p.x(), p.y()});
    std::vector<std::vector<QPoint>> blobs;
    while (!left.empty()) {
        std::vector<QPoint> &blob = blobs.emplace_back();
        std::vector<std::pair<int, int>> stack{*left.begin()};
        left.erase(left.begin());
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            blob.emplace_back(x, y);
            for (const auto &next : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
                if (left.erase(next))
                    stack.push_back(next);
        }
    }
    return blobs;
}

int Blobs(const std::vector<QPoint> &points)
{
    return int(BlobsOf(points).size());
}

std::vector<QPoint> PartPixels(const BirdMarks &bird, std::initializer_list<const char *> parts)
{
    return Pixels(PaintPlate(Tagged(bird, parts, Magenta)), IsMagenta);
}

std::vector<QPoint> PartPixels(const std::string &name, std::initializer_list<const char *> parts)
{
    return PartPixels(SampleBird(name), parts);
}

QPointF EyeOf(const BirdMarks &bird)
{
    // Only the pixels that turn green with the iris: a green bird's plumage may pass for the tag.
    const QImage tagged = PaintPlate(Tagged(bird, {"eye"}, Green)), plain = PaintPlate(bird);
    std::vector<QPoint> iris;
    // A pixel counts only when it is green with the eye tagged and not green on the plain plate.
    for (const QPoint &p : Pixels(tagged, IsPureGreen))
        if (!IsPureGreen(plain.pixel(p)))
            iris.push_back(p);
    // With no iris pixels this is (0, 0), from Centroid.
    return Centroid(iris);
}

QString Numbers(double a, double b)
{
    return QString("%1 against %2").arg(a).arg(b);
}
