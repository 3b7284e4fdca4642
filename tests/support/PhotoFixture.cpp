/*
 * Builds test photographs as JPEG bytes with libjpeg, one pixel at a time from TestPhoto's colour
 * function. The photo can be grey, RGB, CMYK or YCCK, can keep colour components at full
 * resolution, and can be progressive with the standard or a per-coefficient scan script. An
 * optional APP1 segment, such as ExifPayload makes, goes in as well. WritePhoto saves PhotoBytes'
 * result to disk. WritePictureAs sends the same pixels through Qt's image writers in other
 * formats.
 */
#include "PhotoFixture.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

QByteArray ExifPayload(int orientation, bool bigEndian)
{
    // "Exif\0\0", the TIFF header with IFD0 at offset 8, one entry: tag 0x0112, type SHORT, count 1.
    auto u16 = [&](int v) {
        // Only the low 16 bits of v go out. 0x0112 becomes 01 12 big-endian and 12 01
        // little-endian.
        const char high = char(v >> 8), low = char(v & 0xff);
        QByteArray bytes;
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        return bytes;
    };
    auto u32 = [&](int v) {
        // The halves follow the same order as u16's bytes, so 8 big-endian gives 00 00 00 08.
        return bigEndian ? u16(v >> 16) + u16(v & 0xffff) : u16(v & 0xffff) + u16(v >> 16);
    };
    QByteArray payload("Exif\0\0", 6);
    payload += bigEndian ? "MM" : "II";
    payload += u16(42) + u32(8) + u16(1);
    // A SHORT of count 1 fits in the entry's four-byte value field, so the orientation is stored
    // inline, padded by a zero SHORT.
    payload += u16(0x0112) + u16(3) + u32(1) + u16(orientation) + u16(0);
    // A zero offset to a next IFD ends the chain.
    payload += u32(0);
    return payload;
}

namespace {

// The scans of TestPhoto::scanPerCoefficient: the DC coefficients of all components at once in two
// passes, then every AC coefficient alone, first all but its lowest bit, then that bit.
std::vector<jpeg_scan_info> ScanPerCoefficient(int components)
{
    std::vector<jpeg_scan_info> scans;
    jpeg_scan_info dc{};
    dc.comps_in_scan = components;
    for (int c = 0; c < components; ++c)
        dc.component_index[c] = c;
    // The DC pair: first every bit but the lowest (Ah 0, Al 1), then the refinement of that bit
    // (Ah 1, Al 0).
    for (int bit : {1, 0}) {
        dc.Ah = 1 - bit;
        dc.Al = bit;
        scans.push_back(dc);
    }
    // The bit loop is outermost, so every coefficient's first pass comes before any refinement.
    // With 3 components this gives 2 + 2·3·63 = 380 scans.
    for (int bit : {1, 0})
        for (int c = 0; c < components; ++c)
            for (int k = 1; k < DCTSIZE2; ++k) {
                jpeg_scan_info ac{};
                ac.comps_in_scan = 1;
                ac.component_index[0] = c;
                ac.Ss = ac.Se = k;
                ac.Ah = 1 - bit;
                ac.Al = bit;
                scans.push_back(ac);
            }
    return scans;
}

} // namespace

QByteArray PhotoBytes(const TestPhoto &photo)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard error manager exits the process on a fatal libjpeg error rather than returning.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer itself, and size holds its length once compression
    // finishes.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(photo.width);
    info.image_height = JDIMENSION(photo.height);
    const bool grey = photo.colours == TestPhoto::Colours::Grey;
    const bool cmyk = photo.colours == TestPhoto::Colours::Cmyk || photo.colours == TestPhoto::Colours::Ycck;
    info.input_components = grey ? 1 : cmyk ? 4 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    // Defaults are chosen from in_color_space, so the input model is set first. YCCK then replaces
    // the stored colour space of CMYK input.
    jpeg_set_defaults(&info);
    if (photo.colours == TestPhoto::Colours::Ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    if (photo.fullColourResolution)
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    if (photo.progressive)
        jpeg_simple_progression(&info);
    // libjpeg reads the script while it compresses, so it lives until the end.
    const std::vector<jpeg_scan_info> scans =
        photo.scanPerCoefficient ? ScanPerCoefficient(info.num_components) : std::vector<jpeg_scan_info>();
    // The custom script takes the place of any script jpeg_simple_progression installed.
    if (photo.scanPerCoefficient) {
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Markers must be written after jpeg_start_compress has written the headers and before the
    // first scanline.
    if (!photo.exif.isEmpty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>(photo.exif.constData()),
                          unsigned(photo.exif.size()));
    // Four samples a pixel is the most any model here needs, so one buffer serves every row.
    std::vector<JSAMPLE> row(std::size_t(photo.width) * 4);
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            const QRgb colour = photo.pixel(x, y);
            // Samples sit input_components apart: pixel 2 starts at 2 in a grey row, 6 in RGB and
            // 8 in CMYK.
            JSAMPLE *at = &row[std::size_t(x) * info.input_components];
            if (grey) {
                at[0] = JSAMPLE(qGray(colour));
                continue;
            }
            at[0] = JSAMPLE(qRed(colour));
            at[1] = JSAMPLE(qGreen(colour));
            at[2] = JSAMPLE(qBlue(colour));
            // Adobe's inverted CMYK: the stored values are 255 less the ink, so no black ink is 255.
            if (cmyk)
                at[3] = 255;
        }
        JSAMPROW rows[] = {row.data()};
        // One row per call; libjpeg consumes it before returning, so the buffer is refilled for
        // the next row.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied before libjpeg's buffer is freed.
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

void WritePhoto(const QString &path, const TestPhoto &photo)
{
    QFile file(path);
    // On failure QVERIFY marks the test failed and returns, so nothing is written.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray bytes = PhotoBytes(photo);
    QCOMPARE(file.write(bytes), bytes.size());
}

bool WritePictureAs(const QString &path, const TestPhoto &photo, const QByteArray &format, bool deep)
{
    // ARGB32 keeps the alpha of each QRgb the pixel function returns.
    QImage picture(photo.width, photo.height, QImage::Format_ARGB32);
    for (int y = 0; y < photo.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < photo.width; ++x)
            line[x] = photo.pixel(x, y);
    }
    QImageWriter writer(path, format);
    return writer.write(deep ? picture.convertToFormat(QImage::Format_RGBX64) : picture);
}
