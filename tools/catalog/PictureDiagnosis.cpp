/*
 * Turns the quiz's failure to show a bird's picture into one sentence of what is wrong and how to
 * mend it. It also reports pictures larger than PictureSize. ExplainUnshownPicture branches on the
 * error's kind. A file that cannot be opened goes to WhyNotOpened, which checks that the name
 * stays in the folder, then the file type, errno and files of similar name. Every other kind goes
 * to WhyNotDecoded, which checks file size, header pixels and a scaled decode. The decode's
 * PhotoError kinds become advice through Mend and MendNotJpeg.
 */
#include "PictureDiagnosis.h"

#include "CatalogueTexts.h"
#include "FileSignature.h"
#include "JpegPhotoReader.h"
#include "PhotoError.h"
#include "PicturePath.h"
#include "ReadOnlyFile.h"
#include "SquareFitting.h"
#include "ToolText.h"

#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <filesystem>
#include <strings.h>

namespace fs = std::filesystem;

namespace {

QString MakeItFit()
{
    return QCoreApplication::translate("PictureDiagnosis", "make it fit with \"tirilo-catalog fit\"");
}

// How to make the quiz's picture wanted (as the quiz names it) of photograph (where it lies), a file that is no
// JPEG: fit reads what Qt reads, and a phone's HEIC is converted first. A photograph under the wanted name
// itself is renamed to its kind's ending first, as fit would write its picture over it.
QString MendNotJpeg(const fs::path &photograph, const fs::path &wanted)
{
    // %1 is the photograph to read and %2 the folder the JPEG is written to.
    const QString fitCommand = QStringLiteral("tirilo-catalog fit %1 -o %2");
    std::string head;
    try {
        head = ReadFileHead(photograph);
    } catch (const ReadError &) {
        // Unreadable, it is no photograph that fit could read either.
    }
    // HEIC is tested before Qt's reader is asked, so a HEIC file always gets the converter advice.
    if (LooksLikeHeic(head))
        return QCoreApplication::translate(
                   "PictureDiagnosis",
                   "convert it to JPEG with \"heif-convert\" from Debian's package libheif-examples, then %1")
            .arg(MakeItFit());
    QImageReader reader(QFile::decodeName(photograph.c_str()));
    reader.setDecideFormatFromContent(true);
    // An empty head means the file could not be read, or holds nothing.
    if (head.empty() || !reader.canRead())
        return QCoreApplication::translate("PictureDiagnosis", "save the photograph as a JPEG, then %1")
            .arg(MakeItFit());
    const fs::path folder = wanted.parent_path().lexically_normal();
    // If the photograph is pics/Amsel.png and the wanted file is pics/Amsel.jpg, the advice is
    // "tirilo-catalog fit pics/Amsel.png -o pics".
    if (photograph.filename() != wanted.filename())
        return QCoreApplication::translate("PictureDiagnosis", "make it with \"%1\"")
            .arg(fitCommand.arg(Arg((folder / photograph.filename()).string()), Arg(folder.string())));
    // The ending is the format Qt found in the content, lowercased. So PNG content under the
    // wanted name Amsel.jpg is to be renamed Amsel.png first.
    const fs::path renamed =
        folder / (wanted.stem().string() + "." + reader.format().toLower().toStdString());
    return QCoreApplication::translate("PictureDiagnosis",
                                       "rename it to \"%1\" and make the JPEG with \"%2\"")
        .arg(Arg(renamed.filename().string()), fitCommand.arg(Arg(renamed.string()), Arg(folder.string())));
}

// How to mend the picture at path (lying at file) that the quiz cannot show, by what is wrong with it.
QString Mend(const fs::path &file, const fs::path &path, PhotoError::Kind kind)
{
    switch (kind) {
    case PhotoError::Kind::NotJpeg:
        return MendNotJpeg(file, path);
    case PhotoError::Kind::CutShort:
        return QCoreApplication::translate("PictureDiagnosis",
                                           "copy the photograph again from the camera or phone, then %1")
            .arg(MakeItFit());
    case PhotoError::Kind::Damaged:
        return QCoreApplication::translate("PictureDiagnosis",
                                           "copy the photograph again or take another one, then %1")
            .arg(MakeItFit());
    case PhotoError::Kind::TooLarge:
        return MakeItFit();
    case PhotoError::Kind::Unreadable:
        // Unreadable, and any kind not listed, reaches the general advice below.
        break;
    }
    return QCoreApplication::translate("PictureDiagnosis", "make the file readable");
}

// A file in the same folder whose name differs from the wanted file's only in case or in its ending, such as
// "Amsel.JPG" as cameras write it or "Amsel.png"; "" when there is none.
std::string SimilarName(const fs::path &wanted)
{
    // If the folder cannot be listed, error is set and the loop sees no entries, so the result is
    // "".
    std::error_code error;
    const fs::path folder = wanted.parent_path();
    // Stems are compared without regard to case and endings are ignored, so "amsel.JPG" and
    // "Amsel.png" both match "Amsel.jpg". The first match in directory order wins.
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error))
        if (strcasecmp(entry.path().stem().c_str(), wanted.stem().c_str()) == 0)
            return entry.path().filename().string();
    return "";
}

// How to mend a picture wanted (lying at file) found under a similar name: a JPEG needs only the right name,
// another photograph is made into one by fit.
QString MendSimilar(const fs::path &file, const fs::path &wanted, const std::string &similar)
{
    std::string head;
    try {
        // similar is a bare file name, so it is looked up in the wanted file's folder.
        head = ReadFileHead(file.parent_path() / similar);
    } catch (const ReadError &) {
        // Unreadable, it is no JPEG the quiz could show either.
    }
    // A JPEG under another name needs only renaming. Anything else gets the not-JPEG advice for
    // the similar file as the photograph.
    if (LooksLikeJpeg(head))
        return QCoreApplication::translate("PictureDiagnosis",
                                           "rename it to \"%1\", the name must match exactly")
            .arg(Arg(wanted.filename().string()));
    return QCoreApplication::translate("PictureDiagnosis", "the quiz needs a JPEG named \"%1\": %2")
        .arg(Arg(wanted.filename().string()), MendNotJpeg(file.parent_path() / similar, wanted));
}

QString WhyNotOpened(const fs::path &file, const std::string &path)
{
    const QString putPhotograph = QCoreApplication::translate(
        "PictureDiagnosis", "put the bird's photograph there, made to fit with \"tirilo-catalog fit\"");
    // This is checked before any file is touched, so a name leading out of the folder is reported
    // as such whatever lies there.
    if (!StaysInPictureFolder(path))
        return QCoreApplication::translate(
            "PictureDiagnosis", "the name leads out of the \"pics\" folder; give the bird a plain name");
    try {
        // ReadOnlyFile opens the file and throws ReadError carrying errno; a file that opens can
        // still be a device or pipe.
        if (!ReadOnlyFile(file).isRegular())
            return QCoreApplication::translate("PictureDiagnosis", "it is not an ordinary file; %1 instead")
                .arg(putPhotograph);
    } catch (const ReadError &error) {
        if (error.code == ENOENT) {
            const std::string similar = SimilarName(file);
            if (!similar.empty())
                return QCoreApplication::translate("PictureDiagnosis",
                                                   "there is no such file, only \"%1\"; %2")
                    .arg(Arg(similar), MendSimilar(file, path, similar));
            return QCoreApplication::translate("PictureDiagnosis", "there is no such file; %1")
                .arg(putPhotograph);
        }
        if (error.code == EISDIR)
            return QCoreApplication::translate("PictureDiagnosis", "it is a folder; %1 instead")
                .arg(putPhotograph);
        // Any other errno, such as missing permission, is shown in words by ReadErrorText.
        return QCoreApplication::translate("PictureDiagnosis",
                                           "it cannot be read (%1); make the file readable")
            .arg(ReadErrorText(error));
    }
    // This is reached when the file opens here as a regular file although the quiz could not open
    // it, so only general advice is left.
    return QCoreApplication::translate("PictureDiagnosis", "it cannot be opened; %1").arg(putPhotograph);
}

QString WhyNotDecoded(const fs::path &file, const std::string &path)
{
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    // The size is checked before anything is decoded. If the size cannot be read, error is set and
    // the header read below reports the file. The MB figures are whole mebibytes rounded down.
    if (!error && bytes > MaxPictureFileBytes)
        return QCoreApplication::translate("PictureDiagnosis",
                                           "the file is %1 MB, more than the quiz reads (%2 MB); %3")
            .arg(QString::number(bytes / (1024 * 1024)), QString::number(MaxPictureFileBytes / (1024 * 1024)),
                 MakeItFit());
    try {
        const PhotoHeader header = ReadPhotoHeader(file);
        // The product is in long long so that large sides cannot overflow int; 20000 × 16000 gives
        // 320,000,000 pixels.
        const long long pixels = (long long)header.width * header.height;
        if (pixels > (long long)MaxPicturePixels)
            return QCoreApplication::translate(
                       "PictureDiagnosis",
                       "the picture is %1 × %2, %3 megapixels, more than the quiz shows (%4 megapixels); %5")
                .arg(QString::number(header.width), QString::number(header.height), Arg(Megapixels(pixels)),
                     Arg(Megapixels(MaxPicturePixels)), MakeItFit());
        // With the long side needing to be only 1 pixel, the smallest scale, 1/8, is chosen. That
        // decode is cheap yet still runs through all the data, so any damage libjpeg decodes past
        // shows up as a warning.
        const DecodedPhoto photo = ReadPhoto(file, CoveredSide::Long, 1);
        if (!photo.warning.empty())
            return QCoreApplication::translate("PictureDiagnosis",
                                               "the file is damaged (%1); %2, which makes a clean copy")
                .arg(Arg(photo.warning), MakeItFit());
    } catch (const PhotoError &failure) {
        // what() reads as words following "the file", as in "the file is cut short: …".
        return QCoreApplication::translate("PictureDiagnosis", "the file %1; %2")
            .arg(Arg(failure.what()), Mend(file, path, failure.kind));
    }
    // This is reached when size, pixels and decoding all pass, so the quiz's own decoding limits
    // are named as the cause.
    return QCoreApplication::translate(
               "PictureDiagnosis",
               "it needs more decoding work than the quiz allows (more than 200 scans or 64 MB of "
               "decoder memory); %1")
        .arg(MakeItFit());
}

} // namespace

std::string ExplainUnshownPicture(const fs::path &folder, const std::string &path, const PictureError &verdict)
{
    // path is relative to the quiz's folder; the bare path is kept for advice, and the joined one
    // is used to look at the file.
    const fs::path file = folder / path;
    const QString why =
        verdict.kind == PictureError::Kind::CannotOpen ? WhyNotOpened(file, path) : WhyNotDecoded(file, path);
    return Utf8(PictureErrorText(verdict) + QStringLiteral(": ") + why);
}

std::string ShownPictureProblem(const QImage &shown)
{
    // A picture no larger than PictureSize in either direction is shown whole, so it has no
    // problem and gives "".
    if (shown.width() <= PictureSize && shown.height() <= PictureSize)
        return "";
    return Utf8(QCoreApplication::translate(
                    "PictureDiagnosis",
                    "it is %1 × %2, larger than the %3 × %3 the quiz shows: only its middle is seen; %4")
                    .arg(QString::number(shown.width()), QString::number(shown.height()),
                         QString::number(PictureSize), MakeItFit()));
}
