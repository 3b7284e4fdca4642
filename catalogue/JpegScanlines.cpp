/*
 * Decodes a JPEG whose header is already read into an RGB32 QImage. Colour and greyscale rows are
 * written by libjpeg straight into the image; CMYK and YCCK rows pass through one reused row
 * buffer and are converted pixel by pixel.
 */
#include "JpegScanlines.h"

#include <jerror.h>

namespace {

// Adobe's CMYK JPEGs store inverted ink values.
void CmykRowToRgb(const JSAMPLE *cmyk, QRgb *rgb, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        // Each channel is scaled by k over 255: a stored 200 stays 200 at k 255 and becomes 0 at k
        // 0.
        rgb[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
    }
}

} // namespace

void DecodeScanlines(jpeg_decompress_struct &info, QImage &image, std::vector<JSAMPLE> &cmykRow)
{
    // libjpeg writes colour and greyscale straight into QImage's memory order; CMYK it hands out as such.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    // A failed allocation leaves a null image; ERREXIT sends it to the error manager like any
    // decoding error.
    if (image.isNull())
        ERREXIT(&info, JERR_OUT_OF_MEMORY);
    // Four bytes a pixel only for CMYK; otherwise emptied, as rows go straight into the image.
    cmykRow.resize(cmyk ? std::size_t(info.output_width) * 4 : 0);
    while (info.output_scanline < info.output_height) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(info.output_scanline)));
        JSAMPROW target = cmyk ? cmykRow.data() : reinterpret_cast<JSAMPROW>(line);
        // One row per call, so output_scanline advances by one and names the image line written
        // next.
        jpeg_read_scanlines(&info, &target, 1);
        if (cmyk)
            CmykRowToRgb(cmykRow.data(), line, info.output_width);
    }
    jpeg_finish_decompress(&info);
}
