/*
 * Makes a square picture from an upright photograph: Cut scales its largest inner square, placed
 * by CentredStart, to side pixels, while Pad scales the whole photograph into the square on
 * PaddingColour.
 */
#include "SquareFitting.h"

#include "SharpScaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The start of a span of length `span` within `whole`, centred on per cent of whole where it fits.
int CentredStart(int whole, int span, double percent)
{
    // For whole 400, span 300 and 50 per cent, 200 − 150 gives 50; at 10 per cent, −110 clamps to
    // 0, keeping the span inside.
    const int start = int(std::lround(whole * percent / 100.0 - span / 2.0));
    return std::clamp(start, 0, whole - span);
}

QImage Cut(const QImage &upright, const SquareFit &fit, int side)
{
    const int square = std::min(upright.width(), upright.height());
    const int left = CentredStart(upright.width(), square, fit.centreX);
    const int top = CentredStart(upright.height(), square, fit.centreY);
    return ScaledSharply(upright, QRect(left, top, square, square), side, side);
}

QImage Pad(const QImage &upright, int side)
{
    const QSize size = upright.size().scaled(side, side, Qt::KeepAspectRatio);
    // The max keeps a very thin photograph at least one pixel wide or high.
    const QImage scaled =
        ScaledSharply(upright, upright.rect(), std::max(size.width(), 1), std::max(size.height(), 1));
    QImage square(side, side, QImage::Format_RGB32);
    square.fill(PaddingColour);
    const int left = (side - scaled.width()) / 2;
    const int top = (side - scaled.height()) / 2;
    for (int y = 0; y < scaled.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb *>(square.scanLine(top + y)) + left, scaled.constScanLine(y),
                    std::size_t(scaled.width()) * sizeof(QRgb));
    return square;
}

} // namespace

QImage FitIntoSquare(const QImage &upright, const SquareFit &fit, int side)
{
    const QImage square = fit.pad ? Pad(upright, side) : Cut(upright, fit, side);
    // Both ways end in RGB32.
    return square.convertToFormat(QImage::Format_RGB32);
}
