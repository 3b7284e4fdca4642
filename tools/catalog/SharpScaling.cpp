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
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

QImage ScaledSharply(const QImage &picture, const QRect &area, int width, int height)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const std::vector<Taps> down = TapsFor(area.height(), height);
    const std::vector<Taps> across = TapsFor(area.width(), width);
    QImage scaled(width, height, QImage::Format_RGB32);
    // Each row of the result: down into one row of three float channels a pixel, then across. One row at a
    // time keeps the memory to that of the result.
    std::vector<float> row(std::size_t(area.width()) * 3);
    for (int y = 0; y < height; ++y) {
        const Taps &rows = down[std::size_t(y)];
        std::fill(row.begin(), row.end(), 0.0f);
        for (std::size_t k = 0; k < rows.weights.size(); ++k) {
            const float weight = rows.weights[k];
            const QRgb *line =
                reinterpret_cast<const QRgb *>(source.constScanLine(area.top() + rows.first + int(k))) +
                area.left();
            for (int x = 0; x < area.width(); ++x) {
                row[3 * std::size_t(x)] += weight * float(qRed(line[x]));
                row[3 * std::size_t(x) + 1] += weight * float(qGreen(line[x]));
                row[3 * std::size_t(x) + 2] += weight * float(qBlue(line[x]));
            }
        }
        QRgb *into = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Taps &columns = across[std::size_t(x)];
            float r = 0, g = 0, b = 0;
            for (std::size_t k = 0; k < columns.weights.size(); ++k) {
                const float *pixel = row.data() + 3 * (std::size_t(columns.first) + k);
                r += columns.weights[k] * pixel[0];
                g += columns.weights[k] * pixel[1];
                b += columns.weights[k] * pixel[2];
            }
            into[x] = qRgb(ToByte(r), ToByte(g), ToByte(b));
        }
    }
    return scaled;
}
