#include "FileSignature.h"

#include "ReadOnlyFile.h"
#include "ToolText.h"

#include <algorithm>
#include <array>

namespace {

// A format known by fixed bytes at a fixed place near the start of the file.
struct Signature
{
    std::size_t offset;
    std::string_view bytes;
    const char *format; // in English; said in the user's language
};

using namespace std::string_view_literals;

const std::array<Signature, 12> Signatures = {{
    {0, "\x89PNG\r\n\x1a\n"sv, QT_TRANSLATE_NOOP("FileSignature", "a PNG picture")},
    {0, "GIF87a"sv, QT_TRANSLATE_NOOP("FileSignature", "a GIF picture")},
    {0, "GIF89a"sv, QT_TRANSLATE_NOOP("FileSignature", "a GIF picture")},
    {0, "II*\0"sv, QT_TRANSLATE_NOOP("FileSignature", "a TIFF picture")},
    {0, "MM\0*"sv, QT_TRANSLATE_NOOP("FileSignature", "a TIFF picture")},
    {0, "BM"sv, QT_TRANSLATE_NOOP("FileSignature", "a BMP picture")},
    {0, "%PDF"sv, QT_TRANSLATE_NOOP("FileSignature", "a PDF document")},
    {0, "\0\0\0\x0cjP  "sv, QT_TRANSLATE_NOOP("FileSignature", "a JPEG 2000 picture")},
    {0, "\xff\x0a"sv, QT_TRANSLATE_NOOP("FileSignature", "a JPEG XL picture")},
    {4, "ftypavif"sv, QT_TRANSLATE_NOOP("FileSignature", "an AVIF picture")},
    {4, "ftypqt  "sv, QT_TRANSLATE_NOOP("FileSignature", "a QuickTime film")},
    {4, "ftypmp4"sv, QT_TRANSLATE_NOOP("FileSignature", "an MP4 film")},
}};

// HEIC and HEIF, as phones write them, name their brand in an ISO media "ftyp" box.
constexpr std::array<std::string_view, 6> HeifBrands = {"heic", "heix", "heim", "heis", "mif1", "msf1"};

} // namespace

bool LooksLikeJpeg(std::string_view head)
{
    return head.size() >= 3 && head.substr(0, 3) == "\xff\xd8\xff"sv;
}

bool LooksLikeHeic(std::string_view head)
{
    return head.size() >= 12 && head.substr(4, 4) == "ftyp" &&
           std::find(HeifBrands.begin(), HeifBrands.end(), head.substr(8, 4)) != HeifBrands.end();
}

bool LooksLikeText(std::string_view head)
{
    // Letters beyond ASCII are bytes from 0x80 up in UTF-8 and the older encodings alike.
    return !head.empty() && std::all_of(head.begin(), head.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 ? byte != 0x7f : std::string_view("\t\n\r\f").find(c) != std::string_view::npos;
    });
}

std::string RecognisedFormat(std::string_view head)
{
    const auto said = [](const char *format) {
        return Utf8(QCoreApplication::translate("FileSignature", format));
    };
    if (LooksLikeHeic(head))
        return said(QT_TRANSLATE_NOOP("FileSignature", "a HEIC photograph"));
    // A WebP file is a RIFF container whose form type says so.
    if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WEBP")
        return said(QT_TRANSLATE_NOOP("FileSignature", "a WebP picture"));
    for (const Signature &signature : Signatures)
        if (head.size() >= signature.offset + signature.bytes.size() &&
            head.substr(signature.offset, signature.bytes.size()) == signature.bytes)
            return said(signature.format);
    if (LooksLikeText(head))
        return said(QT_TRANSLATE_NOOP("FileSignature", "a text"));
    return "";
}

std::string ReadFileHead(const std::filesystem::path &file)
{
    const std::vector<unsigned char> head = ReadOnlyFile(file).readSome(32);
    return std::string(head.begin(), head.end());
}
