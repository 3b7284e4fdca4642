/*
 * Routes libjpeg's error, warning and progress callbacks to the JpegGuard whose manager is
 * info->err; each failure stores code and message, then longjmps to escape.
 */
#include "JpegGuard.h"

#include <jerror.h>

namespace {

JpegGuard &GuardOf(j_common_ptr info)
{
    return *reinterpret_cast<JpegGuard *>(info->err);
}

void NoteWarning(j_common_ptr info, int level)
{
    JpegGuard &guard = GuardOf(info);
    // Negative levels are warnings about corrupt data; non-negative ones are trace messages and
    // are ignored.
    if (level >= 0)
        return;
    // Under Lenient only premature end of data fails; otherwise just the first warning's text is
    // kept.
    if (guard.warnings == JpegGuard::Warnings::Strict || guard.manager.msg_code == JWRN_JPEG_EOF)
        FailJpeg(info);
    if (guard.warning[0] == 0)
        guard.manager.format_message(info, guard.warning);
}

void LimitScans(j_common_ptr info)
{
    JpegGuard &guard = GuardOf(info);
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > guard.limits.maxScans) {
        // Set before jumping, so the caller can tell a scan cap from other failures.
        guard.tooManyScans = true;
        FailJpeg(info);
    }
}

} // namespace

JpegGuard::JpegGuard(Warnings warnings, JpegLimits limits) : warnings(warnings), limits(limits)
{
    jpeg_std_error(&manager);
    manager.error_exit = FailJpeg;
    manager.emit_message = NoteWarning;
    progress.progress_monitor = LimitScans;
}

void JpegGuard::limit(jpeg_decompress_struct &info)
{
    info.progress = &progress;
    info.mem->max_memory_to_use = limits.maxDecoderBytes;
}

void FailJpeg(j_common_ptr info)
{
    JpegGuard &guard = GuardOf(info);
    guard.code = guard.manager.msg_code;
    guard.manager.format_message(info, guard.message);
    std::longjmp(guard.escape, 1);
}
