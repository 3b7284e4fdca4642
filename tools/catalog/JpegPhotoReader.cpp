/*
 * Reads a JPEG photograph for fit. OpenJpeg checks that the file is ordinary and starts as a JPEG.
 * One libjpeg run then reads the header and Exif orientation, picks the smallest eighth scale that
 * still covers the wanted side, and decodes. Decode guards libjpeg with setjmp, and Explain turns
 * the error recorded in JpegGuard into a PhotoError. ReadPhoto turns the result upright;
 * ReadPhotoHeader stops after the header.
 */
#include "JpegPhotoReader.h"

#include "BirdPicture.h"
#include "CatalogueTexts.h"
#include "ExifOrientation.h"
#include "FileSignature.h"
#include "JpegFileSource.h"
#include "JpegGuard.h"
#include "JpegScanlines.h"
#include "PhotoError.h"
#include "ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace {

// Each scan of a progressive file is a pass over the whole picture; a file with thousands is not a
// photograph. A progressive photograph keeps all its coefficients in memory whatever the scale, about 3 bytes
// a pixel.
constexpr JpegLimits PhotoLimits{1000, 1024L * 1024 * 1024};

// A photograph opened and known by its first bytes to be a JPEG: the file, and those bytes.
struct OpenedJpeg
{
    // Held by pointer so the ReadOnlyFile keeps its address when OpenedJpeg is returned, as
    // JpegFileSource keeps a reference to it.
    std::unique_ptr<ReadOnlyFile> file;
    std::vector<unsigned char> head;
};

OpenedJpeg OpenJpeg(const std::filesystem::path &file)
{
    OpenedJpeg opened;
    try {
        opened.file = std::make_unique<ReadOnlyFile>(file);
        // A named pipe or a device would block the reading or never end.
        if (!opened.file->isRegular())
            throw PhotoError(PhotoError::Kind::Unreadable,
                             Utf8(QCoreApplication::translate("JpegPhotoReader", "is not an ordinary file")));
        // These 32 bytes are enough for RecognisedFormat, and they are handed to libjpeg later
        // instead of being read again.
        opened.head = opened.file->readSome(32);
    } catch (const ReadError &error) {
        // Opening a folder fails with EISDIR, which gets its own message; the PhotoError thrown
        // above passes this catch untouched.
        if (error.code == EISDIR)
            throw PhotoError(
                PhotoError::Kind::Unreadable,
                Utf8(QCoreApplication::translate("JpegPhotoReader", "is a folder, not a photograph")));
        throw PhotoError(PhotoError::Kind::Unreadable,
                         Utf8(QCoreApplication::translate("JpegPhotoReader", "cannot be opened: %1")
                                  .arg(ReadErrorText(error))));
    }
    const std::string_view bytes(reinterpret_cast<const char *>(opened.head.data()), opened.head.size());
    if (bytes.empty())
        throw PhotoError(PhotoError::Kind::NotJpeg,
                         Utf8(QCoreApplication::translate("JpegPhotoReader", "is empty")));
    if (!LooksLikeJpeg(bytes)) {
        const std::string format = RecognisedFormat(bytes);
        throw PhotoError(
            PhotoError::Kind::NotJpeg,
            Utf8(format.empty()
                     ? QCoreApplication::translate("JpegPhotoReader",
                                                   "is not a JPEG (it does not start as one)")
                     : QCoreApplication::translate("JpegPhotoReader", "is %1, not a JPEG").arg(Arg(format))));
    }
    return opened;
}

// What one run of libjpeg gave; only plain data, as longjmp skips destructors.
struct Decoding
{
    PhotoHeader header;
    int scaleEighths = 8;
    bool headerOnly = false;
    CoveredSide covered = CoveredSide::Short;
    int side = 0;
};

void PickScale(jpeg_decompress_struct &info, const Decoding &run, int &scaleEighths)
{
    // Exif orientations 5 to 8 swap width and height, so the sides are compared as they will stand
    // upright.
    const bool sideways = run.header.orientation >= 5;
    info.scale_denom = 8;
    // Tries 1/8 up to 8/8 and stops at the first scale whose covered side reaches side: 6000 ×
    // 4000, cropped to cover 800, is 750 × 500 at 1/8, too short, and 1500 × 1000 at 2/8, which is
    // kept.
    for (scaleEighths = 1; scaleEighths <= 8; ++scaleEighths) {
        info.scale_num = unsigned(scaleEighths);
        jpeg_calc_output_dimensions(&info);
        const JDIMENSION w = sideways ? info.output_height : info.output_width;
        const JDIMENSION h = sideways ? info.output_width : info.output_height;
        const JDIMENSION covered = run.covered == CoveredSide::Short ? std::min(w, h) : std::max(w, h);
        if (covered >= JDIMENSION(run.side))
            return;
    }
    // No scale reaches side, so the photograph is decoded at full size.
    scaleEighths = 8;
    info.scale_num = 8;
}

// Returns false on a libjpeg error, with its code and message in errors; image and row belong to the caller.
// Damage libjpeg decodes past is kept as a warning, since a photograph made from it is still worth having.
bool Decode(jpeg_source_mgr *source, Decoding &run, JpegGuard &errors, QImage &image,
            std::vector<JSAMPLE> &row)
{
    jpeg_decompress_struct info{};
    info.err = errors.errorManager();
    // A libjpeg error longjmps back here; info is destroyed, and the code stays in errors for
    // Explain.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    errors.limit(info);
    info.src = source;
    // Keeps APP1 segments in full so that the Exif orientation can be read from them.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(&info, TRUE);
    run.header.width = int(info.image_width);
    run.header.height = int(info.image_height);
    // Orientation is taken from APP1 segments only while it is still 1, so the first segment
    // giving another value wins.
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1 && run.header.orientation == 1)
            run.header.orientation = ExifOrientation(marker->data, marker->data_length);
    // A photograph beyond MaxPhotoPixels is not decoded; its size alone is returned, and Run
    // refuses it by that size.
    if (run.headerOnly || (long long)info.image_width * info.image_height > MaxPhotoPixels) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    PickScale(info, run, run.scaleEighths);
    DecodeScanlines(info, image, row);
    jpeg_destroy_decompress(&info);
    return true;
}

[[noreturn]] void Explain(const JpegGuard &errors)
{
    // Too many scans are reported as such, whatever code came with them.
    if (errors.tooManyScans)
        throw PhotoError(
            PhotoError::Kind::Damaged,
            Utf8(QCoreApplication::translate("JpegPhotoReader", "is damaged: it holds more than %1 scans")
                     .arg(PhotoLimits.maxScans)));
    switch (errors.code) {
    // The premature-end warning and the input-end error both mean the file was cut short.
    case JWRN_JPEG_EOF:
    case JERR_INPUT_EOF:
        throw CutShortError();
    case JERR_OUT_OF_MEMORY:
        throw PhotoError(
            PhotoError::Kind::TooLarge,
            Utf8(QCoreApplication::translate("JpegPhotoReader", "needs more than 1 GB of memory to decode")));
    default:
        throw PhotoError(
            PhotoError::Kind::Damaged,
            Utf8(QCoreApplication::translate("JpegPhotoReader", "is damaged: %1").arg(Arg(errors.message))));
    }
}

Decoding Run(const std::filesystem::path &file, Decoding run, QImage &image, std::string &warning)
{
    OpenedJpeg opened = OpenJpeg(file);
    // source and errors must outlive Decode, since libjpeg holds pointers into both.
    JpegFileSource source(*opened.file, std::move(opened.head));
    JpegGuard errors(JpegGuard::Warnings::Lenient, PhotoLimits);
    std::vector<JSAMPLE> row;
    if (!Decode(source.manager(), run, errors, image, row))
        Explain(errors);
    // Header-only runs skip the pixel limit; a decoding run that stopped early is refused here.
    if (!run.headerOnly)
        RefuseBeyondMaxPixels((long long)run.header.width * run.header.height);
    warning = errors.warning;
    return run;
}

} // namespace

QSize ReducedSize(const QSize &stored, CoveredSide covered, int side)
{
    // For example, 6000 × 4000 reduced to a short side of 800 gives a factor of 0.2 and 1200 ×
    // 800; when the length is not larger than side, an empty QSize means no reduction.
    const int length = covered == CoveredSide::Short ? std::min(stored.width(), stored.height())
                                                     : std::max(stored.width(), stored.height());
    if (length <= side)
        return {};
    const double factor = double(side) / length;
    return {std::max(1, int(std::ceil(stored.width() * factor))),
            std::max(1, int(std::ceil(stored.height() * factor)))};
}

void RefuseBeyondMaxPixels(long long pixels)
{
    if (pixels > MaxPhotoPixels)
        throw PhotoError(
            PhotoError::Kind::TooLarge,
            Utf8(QCoreApplication::translate("JpegPhotoReader",
                                             "is %1 megapixels, more than %2 (the most that fit reads)")
                     .arg(Arg(Megapixels(pixels)), Arg(Megapixels(MaxPhotoPixels)))));
}

std::string Megapixels(long long pixels)
{
    char text[32];
    // 12345678 pixels give "12.3".
    std::snprintf(text, sizeof text, "%.1f", double(pixels) / 1e6);
    return text;
}

PhotoHeader ReadPhotoHeader(const std::filesystem::path &file)
{
    QImage none;
    std::string warning;
    Decoding run;
    // The run stops after size and orientation, so no pixels are decoded and the pixel limit is
    // not applied.
    run.headerOnly = true;
    return Run(file, run, none, warning).header;
}

DecodedPhoto ReadPhoto(const std::filesystem::path &file, CoveredSide covered, int side)
{
    Decoding run;
    run.covered = covered;
    run.side = side;
    QImage stored;
    DecodedPhoto photo;
    run = Run(file, run, stored, photo.warning);
    photo.header = run.header;
    photo.scaleEighths = run.scaleEighths;
    // Turning comes last, after decoding at the scale picked from the upright sides.
    photo.upright = TurnedUpright(stored, run.header.orientation);
    return photo;
}
