#pragma once

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

// What a decoder accepts before it gives up: scans of a progressive file (each a pass over the whole
// picture) and libjpeg's own working memory.
struct JpegLimits
{
    int maxScans = 0;
    long maxDecoderBytes = 0;
};

// libjpeg reports errors through a callback that must not return. A JpegGuard takes them over for one
// compression or decompression: every error jumps to escape, which the caller arms with setjmp in the
// function that owns the libjpeg struct (only plain locals may live there, as longjmp skips destructors).
// It keeps the error's code and message for the report, and caps the decoder by its limits.
struct JpegGuard
{
    // Whether damage libjpeg can decode past fails (Strict), or is kept as the first warning (Lenient);
    // data that ends early fails either way, since libjpeg would pad it with grey.
    enum class Warnings { Strict, Lenient };

    // Set up with the warning rule and, for a decoder, its limits.
    explicit JpegGuard(Warnings warnings = Warnings::Lenient, JpegLimits limits = {});
    JpegGuard(const JpegGuard &) = delete;
    JpegGuard &operator=(const JpegGuard &) = delete;

    // The error manager to set as info.err before jpeg_create_compress or jpeg_create_decompress.
    jpeg_error_mgr *errorManager() { return &manager; }

    // Caps info by the limits; call after jpeg_create_decompress.
    void limit(jpeg_decompress_struct &info);

    // libjpeg finds the guard through info->err, which points at its first member.
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    Warnings warnings;
    JpegLimits limits;
    jpeg_progress_mgr progress{};
    // After a jump: the code and text of libjpeg's last message, and whether the file held more scans than
    // the limit.
    int code = 0;
    char message[JMSG_LENGTH_MAX] = {};
    bool tooManyScans = false;
    // The first warning libjpeg decoded past, under the lenient rule, or "".
    char warning[JMSG_LENGTH_MAX] = {};
};

// Ends the work of info, whose err is a JpegGuard's, by jumping to the guard's escape.
[[noreturn]] void FailJpeg(j_common_ptr info);
