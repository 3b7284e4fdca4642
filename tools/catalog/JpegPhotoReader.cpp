#include "JpegPhotoReader.h"

#include "BirdPicture.h"
#include "ExifOrientation.h"
#include "FileSignature.h"
#include "JpegFileSource.h"
#include "JpegScanlines.h"
#include "PhotoError.h"
#include "ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace {

// libjpeg reports errors through a callback that must not return; it jumps back into the decoding function
// with the message kept here.
struct CollectingErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    int code = 0;
    bool tooManyScans = false;
    char message[JMSG_LENGTH_MAX] = {};
    char warning[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void Fail(j_common_ptr info)
{
    auto *errors = reinterpret_cast<CollectingErrors *>(info->err);
    errors->code = errors->manager.msg_code;
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Data that ends early would be padded with grey: that fails. Other damage libjpeg decodes past is kept as
// a warning, since a photograph made from it is still worth having.
void NoteWarning(j_common_ptr info, int level)
{
    auto *errors = reinterpret_cast<CollectingErrors *>(info->err);
    if (level >= 0)
        return;
    if (errors->manager.msg_code == JWRN_JPEG_EOF)
        Fail(info);
    if (errors->warning[0] == 0)
        errors->manager.format_message(info, errors->warning);
}

// Each scan of a progressive file is a pass over the whole picture; a file with thousands is not a
// photograph.
constexpr int MaxScans = 1000;

void LimitScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) {
        reinterpret_cast<CollectingErrors *>(info->err)->tooManyScans = true;
        Fail(info);
    }
}

// A progressive photograph keeps all its coefficients in memory whatever the scale, about 3 bytes a pixel.
constexpr long MaxDecoderBytes = 1024L * 1024 * 1024;

// A photograph opened and known by its first bytes to be a JPEG: the file, and those bytes.
struct OpenedJpeg
{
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
            throw PhotoError(PhotoError::Kind::Unreadable, "is not an ordinary file");
        opened.head = opened.file->readSome(32);
    } catch (const ReadError &error) {
        if (error.code == EISDIR)
            throw PhotoError(PhotoError::Kind::Unreadable, "is a folder, not a photograph");
        throw PhotoError(PhotoError::Kind::Unreadable, std::string("cannot be opened: ") + error.what());
    }
    const std::string_view bytes(reinterpret_cast<const char *>(opened.head.data()), opened.head.size());
    if (bytes.empty())
        throw PhotoError(PhotoError::Kind::NotJpeg, "is empty");
    if (!LooksLikeJpeg(bytes)) {
        const std::string format = RecognisedFormat(bytes);
        throw PhotoError(PhotoError::Kind::NotJpeg, format.empty()
                                                        ? "is not a JPEG (it does not start as one)"
                                                        : "is " + format + ", not a JPEG");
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
    const bool sideways = run.header.orientation >= 5;
    info.scale_denom = 8;
    for (scaleEighths = 1; scaleEighths <= 8; ++scaleEighths) {
        info.scale_num = unsigned(scaleEighths);
        jpeg_calc_output_dimensions(&info);
        const JDIMENSION w = sideways ? info.output_height : info.output_width;
        const JDIMENSION h = sideways ? info.output_width : info.output_height;
        const JDIMENSION covered = run.covered == CoveredSide::Short ? std::min(w, h) : std::max(w, h);
        if (covered >= JDIMENSION(run.side))
            return;
    }
    scaleEighths = 8;
    info.scale_num = 8;
}

// Returns false on a libjpeg error, with its code and message in errors; image and row belong to the caller.
bool Decode(jpeg_source_mgr *source, Decoding &run, CollectingErrors &errors, QImage &image,
            std::vector<JSAMPLE> &row)
{
    jpeg_decompress_struct info{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = Fail;
    errors.manager.emit_message = NoteWarning;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = LimitScans;
    info.progress = &progress;
    info.mem->max_memory_to_use = MaxDecoderBytes;
    info.src = source;
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(&info, TRUE);
    run.header.width = int(info.image_width);
    run.header.height = int(info.image_height);
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1 && run.header.orientation == 1)
            run.header.orientation = ExifOrientation(marker->data, marker->data_length);
    if (run.headerOnly || (long long)info.image_width * info.image_height > MaxPhotoPixels) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    PickScale(info, run, run.scaleEighths);
    DecodeScanlines(info, image, row);
    jpeg_destroy_decompress(&info);
    return true;
}

[[noreturn]] void Explain(const CollectingErrors &errors)
{
    if (errors.tooManyScans)
        throw PhotoError(PhotoError::Kind::Damaged, "is damaged: it holds more than 1000 scans");
    switch (errors.code) {
    case JWRN_JPEG_EOF:
    case JERR_INPUT_EOF:
        throw PhotoError(PhotoError::Kind::CutShort, "is cut short: the file ends before the picture does");
    case JERR_OUT_OF_MEMORY:
        throw PhotoError(PhotoError::Kind::TooLarge, "needs more than 1 GB of memory to decode");
    default:
        throw PhotoError(PhotoError::Kind::Damaged, std::string("is damaged: ") + errors.message);
    }
}

Decoding Run(const std::filesystem::path &file, Decoding run, QImage &image, std::string &warning)
{
    OpenedJpeg opened = OpenJpeg(file);
    JpegFileSource source(*opened.file, std::move(opened.head));
    CollectingErrors errors;
    std::vector<JSAMPLE> row;
    if (!Decode(source.manager(), run, errors, image, row))
        Explain(errors);
    const long long pixels = (long long)run.header.width * run.header.height;
    if (!run.headerOnly && pixels > MaxPhotoPixels)
        throw PhotoError(PhotoError::Kind::TooLarge, "is " + Megapixels(pixels) + " megapixels, more than " +
                                                         Megapixels(MaxPhotoPixels) +
                                                         " (the most that fit reads)");
    warning = errors.warning;
    return run;
}

} // namespace

std::string Megapixels(long long pixels)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(pixels) / 1e6);
    return text;
}

PhotoHeader ReadPhotoHeader(const std::filesystem::path &file)
{
    QImage none;
    std::string warning;
    Decoding run;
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
    photo.upright = TurnedUpright(stored, run.header.orientation);
    return photo;
}
