#include "BirdPicture.h"

#include "JpegGuard.h"
#include "JpegScanlines.h"
#include "PicturePath.h"
#include "ReadOnlyFile.h"

#include <vector>

namespace {

// Warnings (such as data that ends early, which libjpeg would pad with grey) count as errors too.
// Progressive files may hold any number of scans, each a full pass over the picture: they are capped.
// libjpeg's own working memory, above all the coefficients that a progressive file holds for the whole
// picture (up to 96 MB at the pixel limit in full colour resolution), is capped too: together with the
// decoded picture, 4 bytes a pixel, this keeps the program well under 200 MB; a file that needs more fails
// as bad data.
constexpr JpegLimits PictureLimits{200, 64L * 1024 * 1024};

// Only plain locals live here, as longjmp skips destructors; returns false on any decoding failure.
bool DecodeInto(const unsigned char *data, std::size_t size, QImage &image, std::vector<unsigned char> &row)
{
    jpeg_decompress_struct info{};
    JpegGuard guard(JpegGuard::Warnings::Strict, PictureLimits);
    info.err = guard.errorManager();
    if (setjmp(guard.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    guard.limit(info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (std::size_t(info.image_width) * info.image_height > MaxPicturePixels)
        FailJpeg(reinterpret_cast<j_common_ptr>(&info));
    DecodeScanlines(info, image, row);
    jpeg_destroy_decompress(&info);
    return true;
}

[[noreturn]] void CannotOpen(const std::string &path)
{
    throw PictureError(PictureError::Kind::CannotOpen, "Unable to open file \"" + path + "\"", path);
}

} // namespace

QImage DecodeJpeg(const unsigned char *data, std::size_t size)
{
    QImage image;
    std::vector<unsigned char> row;
    if (size == 0 || !DecodeInto(data, size, image, row))
        throw PictureError(PictureError::Kind::BadData, "JPEG error");
    return image;
}

QImage LoadBirdPicture(const std::string &path, const std::string &folder)
{
    if (!StaysInPictureFolder(path))
        CannotOpen(path);
    std::vector<unsigned char> bytes;
    try {
        bytes = ReadOnlyFile(std::filesystem::path(folder) / path).readAll(MaxPictureFileBytes);
    } catch (const ReadError &error) {
        if (error.reason == ReadError::Reason::TooLarge)
            throw PictureError(PictureError::Kind::BadData, "JPEG error", path);
        CannotOpen(path);
    }
    try {
        return DecodeJpeg(bytes.data(), bytes.size());
    } catch (const PictureError &error) {
        throw PictureError(error.kind, error.what(), path);
    }
}
