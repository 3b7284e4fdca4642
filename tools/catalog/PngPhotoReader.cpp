#include "PngPhotoReader.h"

#include "CatalogueTexts.h"
#include "PhotoError.h"
#include "ReadError.h"
#include "ReadOnlyFile.h"

#include <cstdint>
#include <cstdio>
#include <png.h>
#include <vector>

namespace {

// libpng reports errors through a callback that must not return: it jumps back into Decode with the
// message kept here.
struct PngErrors
{
    char message[200] = {};
    bool cutShort = false;
    bool noMemory = false; // the reduced picture found no memory; said in the user's language afterwards
};

[[noreturn]] void Fail(png_structp png, png_const_charp message)
{
    auto *errors = static_cast<PngErrors *>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    png_longjmp(png, 1);
}

// Damage libpng reads past, such as a bad checksum of a text chunk, still leaves a picture worth having.
void IgnoreWarning(png_structp, png_const_charp) {}

// Feeds libpng from the file. Neither an exception nor a buffer may be live when png_error jumps out.
void ReadBytes(png_structp png, png_bytep data, std::size_t length)
{
    const auto &file = *static_cast<const ReadOnlyFile *>(png_get_io_ptr(png));
    std::size_t got = 0;
    char failure[200] = {};
    try {
        const std::vector<unsigned char> bytes = file.readSome(length);
        got = bytes.size();
        std::copy(bytes.begin(), bytes.end(), data);
    } catch (const ReadError &error) {
        std::snprintf(failure, sizeof failure, "%s", Utf8(ReadErrorText(error)).c_str());
    }
    if (failure[0] != 0)
        png_error(png, failure);
    if (got < length) {
        static_cast<PngErrors *>(png_get_error_ptr(png))->cutShort = true;
        png_error(png, "the file ends early");
    }
}

// The buffers of one reading: they outlive Decode, as longjmp skips destructors.
struct Buffers
{
    std::vector<unsigned char> row;
    std::vector<int> column;         // the column of the reduced picture each stored column adds to
    std::vector<int> columnCount;    // how many stored columns add to each reduced column
    std::vector<std::uint64_t> sums; // blue, green, red (each times alpha) and alpha per reduced column
};

// Writes the averages of the rows summed into line, on white where they are transparent (a quiz picture
// has none, and a cut-out bird on black would be hard to see), and clears the sums.
void Flush(Buffers &buffers, int rows, QRgb *line)
{
    for (std::size_t x = 0; x < buffers.columnCount.size(); ++x) {
        const std::uint64_t n = std::uint64_t(buffers.columnCount[x]) * unsigned(rows);
        const std::uint64_t *sum = &buffers.sums[x * 4];
        // Colours summed times their alpha: their average is at most the average alpha.
        const std::uint64_t clear = 255 - sum[3] / n;
        line[x] = qRgb(int(sum[2] / (255 * n) + clear), int(sum[1] / (255 * n) + clear),
                       int(sum[0] / (255 * n) + clear));
    }
    std::fill(buffers.sums.begin(), buffers.sums.end(), 0);
}

// Only plain locals here; returns false on a libpng error, its message in the error pointer's PngErrors.
bool Decode(png_structp png, png_infop info, CoveredSide covered, int side, DecodedPhoto &photo,
            Buffers &buffers)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    photo.header.width = int(width);
    photo.header.height = int(height);
    RefuseBeyondMaxPixels((long long)width * height);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return true;
    // Every kind of PNG as 8 bits of blue, green, red and alpha: the memory order of QImage's ARGB32.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_read_update_info(png, info);
    photo.readAt = ReducedSize(QSize(int(width), int(height)), covered, side);
    const QSize size = photo.readAt.isValid() ? photo.readAt : QSize(int(width), int(height));
    photo.upright = QImage(size, QImage::Format_RGB32);
    if (photo.upright.isNull()) {
        static_cast<PngErrors *>(png_get_error_ptr(png))->noMemory = true;
        png_error(png, "out of memory");
    }
    buffers.row.resize(std::size_t(width) * 4);
    buffers.column.resize(width);
    buffers.columnCount.assign(std::size_t(size.width()), 0);
    for (png_uint_32 x = 0; x < width; ++x) {
        buffers.column[x] = int(std::uint64_t(x) * unsigned(size.width()) / width);
        ++buffers.columnCount[std::size_t(buffers.column[x])];
    }
    buffers.sums.assign(std::size_t(size.width()) * 4, 0);
    int target = 0;
    int rows = 0;
    for (png_uint_32 y = 0; y < height; ++y) {
        const int into = int(std::uint64_t(y) * unsigned(size.height()) / height);
        if (into != target) {
            Flush(buffers, rows, reinterpret_cast<QRgb *>(photo.upright.scanLine(target)));
            target = into;
            rows = 0;
        }
        png_read_row(png, buffers.row.data(), nullptr);
        ++rows;
        const unsigned char *pixel = buffers.row.data();
        for (png_uint_32 x = 0; x < width; ++x, pixel += 4) {
            std::uint64_t *sum = &buffers.sums[std::size_t(buffers.column[x]) * 4];
            const unsigned alpha = pixel[3];
            sum[0] += pixel[0] * alpha;
            sum[1] += pixel[1] * alpha;
            sum[2] += pixel[2] * alpha;
            sum[3] += alpha;
        }
    }
    Flush(buffers, rows, reinterpret_cast<QRgb *>(photo.upright.scanLine(target)));
    return true;
}

} // namespace

bool ReadPngReduced(const std::filesystem::path &file, CoveredSide covered, int side, DecodedPhoto &photo)
{
    const ReadOnlyFile input(file);
    PngErrors errors;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, Fail, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw OutOfMemoryError();
    }
    png_set_read_fn(png, const_cast<ReadOnlyFile *>(&input), ReadBytes);
    Buffers buffers;
    photo.format = "PNG";
    bool read = false;
    try {
        read = Decode(png, info, covered, side, photo, buffers);
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    const bool interlaced = read && photo.upright.isNull();
    png_destroy_read_struct(&png, &info, nullptr);
    if (errors.cutShort)
        throw CutShortError();
    if (!read)
        throw UnreadablePicture(Utf8(QCoreApplication::translate("FileSignature", "a PNG picture")),
                                errors.noMemory ? Utf8(QCoreApplication::translate(
                                                      "PngPhotoReader", "there is not enough memory for it"))
                                                : std::string(errors.message));
    return !interlaced;
}
