#include "QtPictureReader.h"

#include "FileSignature.h"
#include "PhotoError.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// Why file, whose first bytes are head, is no picture that fit reads, and what to do.
[[noreturn]] void CannotRead(const std::filesystem::path &file, const std::string &head)
{
    // Phones save HEIC unless told otherwise, and Debian's Qt has no reader for it.
    if (LooksLikeHeic(head))
        throw PhotoError(
            PhotoError::Kind::Unreadable,
            Utf8(
                QCoreApplication::translate(
                    "QtPictureReader",
                    "is a HEIC photograph, which fit cannot read: convert it to JPEG first, for example with "
                    "\"heif-convert %1 %2\" from Debian's package libheif-examples and keep %1 elsewhere, or "
                    "set "
                    "the phone to save photographs as JPEG (on an iPhone: Settings, Camera, Formats, \"Most "
                    "Compatible\")")
                    .arg(Arg(file.string()),
                         Arg(std::filesystem::path(file).replace_extension(".jpg").string()))));
    if (LooksLikeText(head))
        throw PhotoError(PhotoError::Kind::Unreadable,
                         Utf8(QCoreApplication::translate(
                             "QtPictureReader",
                             "is a text, not a picture: fit makes pictures of photographs; leave it out")));
    const std::string format = RecognisedFormat(head);
    if (!format.empty())
        throw PhotoError(
            PhotoError::Kind::Unreadable,
            Utf8(QCoreApplication::translate(
                     "QtPictureReader", "is %1, which the installed Qt cannot read; save it as JPEG or PNG")
                     .arg(Arg(format))));
    throw PhotoError(PhotoError::Kind::Unreadable,
                     Utf8(QCoreApplication::translate("QtPictureReader",
                                                      "is no picture that fit can read (it reads JPEG, %1)")
                              .arg(Arg(QtReadableFormats()))));
}

// The picture on white where it is transparent: a quiz picture has no transparency, and a cut-out bird on
// black would be hard to see.
QImage OnWhite(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    QImage flat = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < flat.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            const int clear = 255 - qAlpha(line[x]);
            line[x] = qRgb(qRed(line[x]) + clear, qGreen(line[x]) + clear, qBlue(line[x]) + clear);
        }
    }
    return flat.convertToFormat(QImage::Format_RGB32);
}

// Qt's readers complain on the error output in their own words ("libpng error: ..."), while fit says why a
// file cannot be read itself: they are silenced for the length of one reading.
class QuietReaders
{
public:
    QuietReaders()
        : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}))
    {
    }
    ~QuietReaders() { qInstallMessageHandler(previous); }
    QuietReaders(const QuietReaders &) = delete;
    QuietReaders &operator=(const QuietReaders &) = delete;

private:
    QtMessageHandler previous;
};

// Qt's turns, in the order of QImageIOHandler::Transformation, as Exif orientations.
constexpr int ExifOrientationOf[8] = {1, 2, 4, 3, 6, 7, 5, 8};

} // namespace

DecodedPhoto ReadPictureWithQt(const std::filesystem::path &file, const std::string &head,
                               CoveredSide covered, int side)
{
    const QuietReaders quiet;
    QImageReader reader(QFile::decodeName(file.c_str()));
    // The name may say JPEG or nothing at all; the bytes say what the file is.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        CannotRead(file, head);
    DecodedPhoto photo;
    photo.format = reader.format().toUpper().toStdString();
    const QSize stored = reader.size();
    if (stored.isValid()) {
        RefuseBeyondMaxPixels((long long)stored.width() * stored.height());
        const QSize reduced = ReducedSize(stored, covered, side);
        // Reduced while read, a picture needs memory only for its reduced size; a reader that cannot is left
        // to read it whole, as a reduction afterwards would blur it before the sharp filter.
        if (reduced.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
            reader.setScaledSize(reduced);
            photo.readAt = reduced;
        }
    }
    QImage picture;
    if (!reader.read(&picture)) {
        const std::string format = RecognisedFormat(head);
        throw UnreadablePicture(
            format.empty() ? Utf8(QCoreApplication::translate("QtPictureReader", "a picture of type %1")
                                      .arg(Arg(photo.format)))
                           : format,
            reader.errorString().toStdString());
    }
    photo.header.width = stored.isValid() ? stored.width() : picture.width();
    photo.header.height = stored.isValid() ? stored.height() : picture.height();
    photo.header.orientation = ExifOrientationOf[int(reader.transformation()) & 7];
    photo.upright = OnWhite(picture);
    return photo;
}

std::string QtReadableFormats()
{
    QStringList formats;
    // JPEG, under whichever of its names, is read by libjpeg.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        if (format != "jpeg" && format != "jpg" && format != "jfif")
            formats << QString::fromLatin1(format).toUpper();
    formats.removeDuplicates();
    return formats.join(", ").toStdString();
}
