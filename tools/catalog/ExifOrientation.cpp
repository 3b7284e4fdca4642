/*
 * Reads the orientation from a JPEG's Exif payload and turns a decoded image upright by it.
 * ExifOrientation checks the Exif header and lets TiffReader settle the byte order. It then
 * follows the offset to the first directory and scans its 12-byte entries for the orientation tag,
 * answering 1 whenever anything is missing or out of range. TurnedUpright then copies each pixel
 * to its place for orientations 2 to 8.
 */
#include "ExifOrientation.h"

#include <cstdint>
#include <cstring>

namespace {

// The TIFF structure inside the segment, read with bounds checks: the segment is untrusted input, and every
// offset in it may point anywhere.
class TiffReader
{
public:
    TiffReader(const unsigned char *data, std::size_t size) : data(data), size(size) {}

    bool ReadByteOrder()
    {
        // Eight bytes hold the byte-order mark, the magic number and the directory offset; "II" is
        // little-endian, "MM" big-endian, and the magic 42 must follow in that order.
        if (size < 8)
            return false;
        if (data[0] == 'I' && data[1] == 'I')
            bigEndian = false;
        else if (data[0] == 'M' && data[1] == 'M')
            bigEndian = true;
        else
            return false;
        std::uint32_t magic = 0;
        return Read16(2, magic) && magic == 42;
    }

    bool Read16(std::size_t at, std::uint32_t &value) const
    {
        // at > size is tested first so that size - at cannot wrap around: with size 10, at 9
        // leaves 1 byte and fails.
        if (at > size || size - at < 2)
            return false;
        value = bigEndian ? (data[at] << 8 | data[at + 1]) : (data[at + 1] << 8 | data[at]);
        return true;
    }

    bool Read32(std::size_t at, std::uint32_t &value) const
    {
        std::uint32_t high = 0;
        std::uint32_t low = 0;
        // For big-endian data the half at at is the high one; for little-endian data it is the
        // half at at + 2.
        if (!Read16(at, bigEndian ? high : low) || !Read16(at + 2, bigEndian ? low : high))
            return false;
        value = high << 16 | low;
        return true;
    }

private:
    const unsigned char *data;
    std::size_t size;
    bool bigEndian = false;
};

constexpr unsigned char ExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint32_t OrientationTag = 0x0112;
constexpr std::uint32_t ShortType = 3;
constexpr std::size_t EntrySize = 12;

} // namespace

int ExifOrientation(const unsigned char *payload, std::size_t size)
{
    if (size < sizeof ExifHeader || std::memcmp(payload, ExifHeader, sizeof ExifHeader) != 0)
        return 1;
    // Offsets inside the TIFF data count from its byte-order mark, so the reader starts after the
    // six header bytes.
    TiffReader reader(payload + sizeof ExifHeader, size - sizeof ExifHeader);
    std::uint32_t ifd = 0;
    std::uint32_t entries = 0;
    if (!reader.ReadByteOrder() || !reader.Read32(4, ifd) || !reader.Read16(ifd, entries))
        return 1;
    // The first orientation entry decides: a wrong type or count, or a value outside 1 to 8, gives
    // 1 without looking further, and a directory cut short also gives 1.
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Entries follow the two-byte entry count: entry i starts at ifd + 2 + 12 × i, with tag,
        // type, count and value at offsets 0, 2, 4 and 8.
        const std::size_t entry = std::size_t(ifd) + 2 + i * EntrySize;
        std::uint32_t tag = 0;
        std::uint32_t type = 0;
        std::uint32_t count = 0;
        std::uint32_t value = 0;
        if (!reader.Read16(entry, tag) || !reader.Read16(entry + 2, type) || !reader.Read32(entry + 4, count))
            return 1;
        if (tag != OrientationTag)
            continue;
        // A SHORT value of count 1 sits in the first two bytes of the value field.
        if (type != ShortType || count != 1 || !reader.Read16(entry + 8, value) || value < 1 || value > 8)
            return 1;
        return int(value);
    }
    return 1;
}

QImage TurnedUpright(const QImage &stored, int orientation)
{
    // 1 means already upright, and unknown values leave the image as stored.
    if (orientation < 2 || orientation > 8)
        return stored;
    // RGB32 makes every scanline an array of QRgb, which the copy below indexes directly.
    const QImage source = stored.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    const bool sideways = orientation >= 5;
    // Orientations 5 to 8 turn the picture sideways, so width and height swap.
    QImage upright(sideways ? h : w, sideways ? w : h, QImage::Format_RGB32);
    // A null result, as when the image cannot be allocated, is returned as it is.
    if (upright.isNull())
        return upright;
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Where the stored pixel (x, y) is seen; orientations 5 to 8 swap rows and columns.
            int ux = x, uy = y;
            // With orientation 6, w 4 and h 3, the stored pixel (0, 0) goes to (2, 0), the top
            // right of the 3 × 4 result, a quarter turn clockwise; 8 sends it to (0, 3) instead.
            switch (orientation) {
            case 2:
                ux = w - 1 - x;
                break;
            case 3:
                ux = w - 1 - x, uy = h - 1 - y;
                break;
            case 4:
                uy = h - 1 - y;
                break;
            case 5:
                ux = y, uy = x;
                break;
            case 6:
                ux = h - 1 - y, uy = x;
                break;
            case 7:
                ux = h - 1 - y, uy = w - 1 - x;
                break;
            case 8:
                ux = y, uy = w - 1 - x;
                break;
            }
            reinterpret_cast<QRgb *>(upright.scanLine(uy))[ux] = row[x];
        }
    }
    return upright;
}
