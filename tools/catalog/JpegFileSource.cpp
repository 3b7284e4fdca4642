/*
 * Adapts a ReadOnlyFile to libjpeg's source manager. The head already read is handed over first,
 * Fill then reads 64 KiB chunks on demand, and Skip discards bytes, refilling through Fill.
 */
#include "JpegFileSource.h"

#include <jerror.h>

namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;
const JOCTET EndOfImage[2] = {0xFF, JPEG_EOI};

void Nothing(j_decompress_ptr) {}

} // namespace

JpegFileSource::JpegFileSource(const ReadOnlyFile &file, std::vector<unsigned char> head)
    : file(file), chunk(std::move(head))
{
    // Lets the static callbacks find this object.
    source.owner = this;
    source.manager.init_source = Nothing;
    source.manager.fill_input_buffer = Fill;
    source.manager.skip_input_data = Skip;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = Nothing;
    // chunk owns the bytes libjpeg reads; Fill replaces it only once libjpeg has used them up.
    source.manager.next_input_byte = chunk.data();
    source.manager.bytes_in_buffer = chunk.size();
}

boolean JpegFileSource::Fill(j_decompress_ptr info)
{
    Source *source = reinterpret_cast<Source *>(info->src);
    JpegFileSource &self = *source->owner;
    bool failed = false;
    try {
        self.chunk = self.file.readSome(ChunkBytes);
    } catch (const ReadError &) {
        failed = true;
    }
    // libjpeg's error exit jumps out of here, so it is called only once nothing of C++ is left to undo.
    if (failed)
        ERREXIT(info, JERR_FILE_READ);
    if (self.chunk.empty()) {
        WARNMS(info, JWRN_JPEG_EOF);
        // A made-up end-of-image marker lets libjpeg finish with what it has.
        source->manager.next_input_byte = EndOfImage;
        source->manager.bytes_in_buffer = sizeof EndOfImage;
        return TRUE;
    }
    source->manager.next_input_byte = self.chunk.data();
    source->manager.bytes_in_buffer = self.chunk.size();
    return TRUE;
}

void JpegFileSource::Skip(j_decompress_ptr info, long count)
{
    jpeg_source_mgr &manager = *info->src;
    // Refills until the rest fits: skipping 100000 bytes past a 32-byte buffer reads two 64 KiB
    // chunks and moves 34432 bytes into the second.
    while (count > long(manager.bytes_in_buffer)) {
        count -= long(manager.bytes_in_buffer);
        Fill(info);
    }
    if (count > 0) {
        manager.next_input_byte += count;
        manager.bytes_in_buffer -= std::size_t(count);
    }
}
