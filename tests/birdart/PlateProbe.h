#pragma once

// Finding the parts of a drawn bird on its picture: a part painted in a colour no backdrop shows is found
// by that colour, and its pixels measured.
#include "BirdMarks.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <string>
#include <vector>

// The entry of the sample marks file named name; throws when there is none.
BirdMarks SampleBird(const std::string &name);
// An entry named "Vogel" from the indented lines of text.
BirdMarks OneBird(const std::string &text);
// The bird in one colour the backgrounds never show, so that its pixels can be counted.
BirdMarks Silhouette(BirdMarks bird);
// The bird with each of parts painted in colour, whether the entry gave the part a colour or not.
BirdMarks Tagged(BirdMarks bird, std::initializer_list<const char *> parts, const QColor &colour);

// The tag colours and the pixels that show them, shading and smoothing included.
inline const QColor Magenta(255, 0, 255), Blue(0, 0, 255), Green(0, 255, 0);
bool IsMagenta(QRgb p);
bool IsPureBlue(QRgb p);
bool IsPureGreen(QRgb p);
// The pixels of image that match.
std::vector<QPoint> Pixels(const QImage &image, bool (*matches)(QRgb));
// How many pixels of image match.
int Count(const QImage &image, bool (*matches)(QRgb));
// The mean position of points; (0, 0) for none.
QPointF Centroid(const std::vector<QPoint> &points);

// A part's outline measured along its long axis: its length, and its width at a share of that length
// from the end with the smaller x (a bill's base, a tail's root on a bird facing right).
struct Profile
{
    double length = 0;
    std::vector<QPoint> points;
    QPointF centre, axis; // axis points from the small-x end to the other
    // The width across the axis at share of the length (0 at the small-x end), over a slice 10% wide.
    double widthAt(double share) const;
};
Profile ProfileOf(const std::vector<QPoint> &points);
// The direction of the long axis of points in degrees, 0 to the right and growing clockwise (down).
double AxisAngle(const std::vector<QPoint> &points);
// The separate blobs that points make, touching pixels counted as one.
std::vector<std::vector<QPoint>> BlobsOf(const std::vector<QPoint> &points);
// The number of separate blobs that points make.
int Blobs(const std::vector<QPoint> &points);

// The pixels of the parts of bird that parts names, painted magenta on its picture.
std::vector<QPoint> PartPixels(const BirdMarks &bird, std::initializer_list<const char *> parts);
std::vector<QPoint> PartPixels(const std::string &name, std::initializer_list<const char *> parts);
// Where the eye's iris lies on the picture of bird, whatever the colour of its plumage.
QPointF EyeOf(const BirdMarks &bird);
// "a against b", for the message of a failed comparison.
QString Numbers(double a, double b);
