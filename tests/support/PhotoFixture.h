#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <functional>

// A photograph for the tests, written with libjpeg as a camera would write it.
struct TestPhoto
{
    enum class Colours { Rgb, Grey, Cmyk, Ycck };
    int width = 64;
    int height = 48;
    Colours colours = Colours::Rgb;
    bool progressive = false;
    // Every colour component at full resolution, as cameras rarely store it: libjpeg then needs far more
    // memory for a progressive file.
    bool fullColourResolution = false;
    // Progressive in hundreds of scans, as no camera writes it: each coefficient of each colour component in
    // two scans of its own, its high bits first (380 scans in colour).
    bool scanPerCoefficient = false;
    // The payload of an APP1 segment, such as ExifPayload() gives, or empty for none.
    QByteArray exif;
    // The colour of each stored pixel.
    std::function<QRgb(int x, int y)> pixel = [](int, int) { return qRgb(90, 140, 60); };
};

// An Exif APP1 payload with one tag, the orientation, in little-endian ("II") or big-endian ("MM") order.
QByteArray ExifPayload(int orientation, bool bigEndian = false);

// Writes the photograph as a JPEG file at path, rows made one at a time so that large ones need little
// memory.
void WritePhoto(const QString &path, const TestPhoto &photo);

// The photograph as JPEG bytes.
QByteArray PhotoBytes(const TestPhoto &photo);

// Writes the photograph's pixels, their alpha included, at path in a format Qt writes ("png", "tiff",
// "webp"); deep, as 16 bits a channel of red, green and blue, as raw converters write PNG. False when Qt
// cannot write it.
bool WritePictureAs(const QString &path, const TestPhoto &photo, const QByteArray &format, bool deep = false);
