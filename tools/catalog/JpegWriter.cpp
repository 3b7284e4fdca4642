#include "JpegWriter.h"

#include "JpegGuard.h"
#include "ToolText.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>

namespace {

// Only plain locals here, as longjmp skips destructors. The buffer is libjpeg's, freed by the caller.
bool Encode(const QImage &picture, int quality, unsigned char *&buffer, unsigned long &size)
{
    jpeg_compress_struct info{};
    JpegGuard errors;
    info.err = errors.errorManager();
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 4;
    // Format_RGB32 holds blue, green, red and a filler byte in memory order on little-endian machines.
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Colour at full resolution (4:4:4), as libvips and ImageMagick write at this quality: halving it (4:2:0)
    // smears the red of a robin's breast or a kingfisher's blue into their edges.
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::vector<unsigned char> EncodeBaselineJpeg(const QImage &picture, int quality)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = !rgb.isNull() && Encode(rgb, quality, buffer, size);
    std::vector<unsigned char> bytes;
    if (encoded)
        bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (!encoded)
        throw std::runtime_error(
            Utf8(QCoreApplication::translate("JpegWriter", "the JPEG could not be written")));
    return bytes;
}
