#include "SharpScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Lobes = 3;
constexpr double Pi = 3.14159265358979323846;

double Lanczos(double x)
{
    x = std::abs(x);
    if (x < 1e-9)
        return 1;
    if (x >= Lobes)
        return 0;
    const double px = Pi * x;
    return Lobes * std::sin(px) * std::sin(px / Lobes) / (px * px);
}

// The source pixels and their weights that make up one pixel of the scaled line.
struct Taps
{
    int first = 0;
    std::vector<float> weights;
};

// For each of `to` pixels, the taps over `from` source pixels; the edge pixel stands for those beyond it.
std::vector<Taps> TapsFor(int from, int to)
{
    const double scale = double(from) / to;
    const double stretch = std::max(scale, 1.0);
    const double reach = Lobes * stretch;
    std::vector<Taps> all(static_cast<std::size_t>(to));
    for (int o = 0; o < to; ++o) {
        const double centre = (o + 0.5) * scale - 0.5;
        const int first = int(std::floor(centre - reach)) + 1;
        const int last = int(std::ceil(centre + reach)) - 1;
        Taps &taps = all[std::size_t(o)];
        taps.first = std::max(first, 0);
        std::vector<double> weights(std::size_t(std::min(last, from - 1) - taps.first + 1), 0.0);
        double sum = 0;
        for (int i = first; i <= last; ++i) {
            const double weight = Lanczos((i - centre) / stretch);
            weights[std::size_t(std::clamp(i, 0, from - 1) - taps.first)] += weight;
            sum += weight;
        }
        taps.weights.reserve(weights.size());
        for (const double weight : weights)
            taps.weights.push_back(float(weight / sum));
    }
    return all;
}

unsigned char ToByte(float value)
{
    return static_cast<unsigned char>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// The bytes of an RGB32 pixel: red, green, blue and an opaque filler, in an order that does not matter here,
// as each is filtered alike and written back to its place.
constexpr int BytesPerPixel = 4;

} // namespace

QImage ScaledSharply(const QImage &picture, const QRect &area, int width, int height)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const std::vector<Taps> down = TapsFor(area.height(), height);
    const std::vector<Taps> across = TapsFor(area.width(), width);
    QImage scaled(width, height, QImage::Format_RGB32);
    // Each row of the result: down into one row of floats, a float per byte of the pixels, then across. One
    // row at a time keeps the memory to that of the result; the bytes in a plain run let the compiler use
    // vector instructions.
    const std::size_t rowBytes = std::size_t(area.width()) * BytesPerPixel;
    std::vector<float> row(rowBytes);
    for (int y = 0; y < height; ++y) {
        const Taps &rows = down[std::size_t(y)];
        std::fill(row.begin(), row.end(), 0.0f);
        for (std::size_t k = 0; k < rows.weights.size(); ++k) {
            const float weight = rows.weights[k];
            // The row and the picture never overlap: told so, the compiler adds many bytes at a time.
            const unsigned char *__restrict line = source.constScanLine(area.top() + rows.first + int(k)) +
                                                   std::size_t(area.left()) * BytesPerPixel;
            float *__restrict sum = row.data();
            for (std::size_t i = 0; i < rowBytes; ++i)
                sum[i] += weight * float(line[i]);
        }
        unsigned char *into = scaled.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const Taps &columns = across[std::size_t(x)];
            float pixel[BytesPerPixel] = {};
            const float *from = row.data() + std::size_t(columns.first) * BytesPerPixel;
            for (std::size_t k = 0; k < columns.weights.size(); ++k)
                for (int c = 0; c < BytesPerPixel; ++c)
                    pixel[c] += columns.weights[k] * from[k * BytesPerPixel + std::size_t(c)];
            for (int c = 0; c < BytesPerPixel; ++c)
                into[std::size_t(x) * BytesPerPixel + std::size_t(c)] = ToByte(pixel[c]);
        }
    }
    return scaled;
}
