#include "PhotoReader.h"

#include "FileSignature.h"
#include "PngPhotoReader.h"
#include "QtPictureReader.h"
#include "ReadError.h"

DecodedPhoto ReadAnyPhoto(const std::filesystem::path &file, CoveredSide covered, int side)
{
    std::string head;
    try {
        head = ReadFileHead(file);
    } catch (const ReadError &) {
        // The JPEG reader says why a file cannot be opened, as it always has.
        return ReadPhoto(file, covered, side);
    }
    if (head.empty() || LooksLikeJpeg(head))
        return ReadPhoto(file, covered, side);
    DecodedPhoto photo;
    if (head.rfind("\x89PNG\r\n\x1a\n", 0) == 0 && ReadPngReduced(file, covered, side, photo))
        return photo;
    return ReadPictureWithQt(file, head, covered, side);
}
