#include "PictureDiagnosis.h"

#include "FileSignature.h"
#include "JpegPhotoReader.h"
#include "PhotoError.h"
#include "PicturePath.h"
#include "ReadOnlyFile.h"
#include "SquareFitting.h"

#include <cerrno>
#include <filesystem>
#include <strings.h>

namespace fs = std::filesystem;

namespace {

const std::string MakeItFit = "make it fit with \"tirilo-catalog fit\"";

std::string Mend(PhotoError::Kind kind)
{
    switch (kind) {
    case PhotoError::Kind::NotJpeg:
        return "save the photograph as a JPEG, then " + MakeItFit;
    case PhotoError::Kind::CutShort:
        return "copy the photograph again from the camera or phone, then " + MakeItFit;
    case PhotoError::Kind::Damaged:
        return "copy the photograph again or take another one, then " + MakeItFit;
    case PhotoError::Kind::TooLarge:
        return MakeItFit;
    case PhotoError::Kind::Unreadable:
        break;
    }
    return "make the file readable";
}

// A file in the same folder whose name differs from the wanted one only in case or in its ending, such as
// "Amsel.JPG" as cameras write it or "Amsel.png"; "" when there is none.
std::string SimilarName(const fs::path &wanted)
{
    std::error_code error;
    const fs::path folder = wanted.parent_path().empty() ? fs::path(".") : wanted.parent_path();
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error))
        if (strcasecmp(entry.path().stem().c_str(), wanted.stem().c_str()) == 0)
            return entry.path().filename().string();
    return "";
}

// How to mend a picture found under a similar name: a JPEG needs only the right name.
std::string MendSimilar(const fs::path &wanted, const std::string &similar)
{
    std::string head;
    try {
        head = ReadFileHead(wanted.parent_path() / similar);
    } catch (const ReadError &) {
        // Unreadable, it is no JPEG the quiz could show either.
    }
    if (LooksLikeJpeg(head))
        return "rename it to \"" + wanted.filename().string() + "\", the name must match exactly";
    return "the quiz needs a JPEG named \"" + wanted.filename().string() +
           "\": save the photograph as a JPEG, then " + MakeItFit;
}

std::string WhyNotOpened(const std::string &path)
{
    const std::string putPhotograph =
        "put the bird's photograph there, made to fit with \"tirilo-catalog fit\"";
    if (!StaysInPictureFolder(path))
        return "the name leads out of the \"pics\" folder; give the bird a plain name";
    try {
        if (!ReadOnlyFile(path).isRegular())
            return "it is not an ordinary file; " + putPhotograph + " instead";
    } catch (const ReadError &error) {
        if (error.code == ENOENT) {
            const std::string similar = SimilarName(path);
            if (!similar.empty())
                return "there is no such file, only \"" + similar + "\"; " + MendSimilar(path, similar);
            return "there is no such file; " + putPhotograph;
        }
        if (error.code == EISDIR)
            return "it is a folder; " + putPhotograph + " instead";
        return std::string("it cannot be read (") + error.what() + "); make the file readable";
    }
    return "it cannot be opened; " + putPhotograph;
}

std::string WhyNotDecoded(const std::string &path)
{
    std::error_code error;
    const auto bytes = fs::file_size(path, error);
    if (!error && bytes > MaxPictureFileBytes)
        return "the file is " + std::to_string(bytes / (1024 * 1024)) + " MB, more than the quiz reads (" +
               std::to_string(MaxPictureFileBytes / (1024 * 1024)) + " MB); " + MakeItFit;
    try {
        const PhotoHeader header = ReadPhotoHeader(path);
        const long long pixels = (long long)header.width * header.height;
        if (pixels > (long long)MaxPicturePixels)
            return "the picture is " + std::to_string(header.width) + " × " + std::to_string(header.height) +
                   ", " + Megapixels(pixels) + " megapixels, more than the quiz shows (" +
                   Megapixels(MaxPicturePixels) + " megapixels); " + MakeItFit;
        const DecodedPhoto photo = ReadPhoto(path, CoveredSide::Long, 1);
        if (!photo.warning.empty())
            return "the file is damaged (" + photo.warning + "); " + MakeItFit + ", which makes a clean copy";
    } catch (const PhotoError &failure) {
        return std::string("the file ") + failure.what() + "; " + Mend(failure.kind);
    }
    return "it needs more decoding work than the quiz allows (more than 200 scans or 64 MB of decoder "
           "memory); " +
           MakeItFit;
}

} // namespace

std::string ExplainUnshownPicture(const std::string &path, const PictureError &verdict)
{
    const std::string why =
        verdict.kind == PictureError::Kind::CannotOpen ? WhyNotOpened(path) : WhyNotDecoded(path);
    return std::string(verdict.what()) + ": " + why;
}

std::string ShownPictureProblem(const QImage &shown)
{
    if (shown.width() <= PictureSize && shown.height() <= PictureSize)
        return "";
    const std::string frame = std::to_string(PictureSize) + " × " + std::to_string(PictureSize);
    return "it is " + std::to_string(shown.width()) + " × " + std::to_string(shown.height()) +
           ", larger than the " + frame + " the quiz shows: only its middle is seen; " + MakeItFit;
}
