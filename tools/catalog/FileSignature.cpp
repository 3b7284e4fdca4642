#include "FileSignature.h"

#include "ReadOnlyFile.h"

#include <algorithm>
#include <array>

namespace {

// A format known by fixed bytes at a fixed place near the start of the file.
struct Signature
{
    std::size_t offset;
    std::string_view bytes;
    const char *format;
};

using namespace std::string_view_literals;

const std::array<Signature, 12> Signatures = {{
    {0, "\x89PNG\r\n\x1a\n"sv, "a PNG picture"},
    {0, "GIF87a"sv, "a GIF picture"},
    {0, "GIF89a"sv, "a GIF picture"},
    {0, "II*\0"sv, "a TIFF picture"},
    {0, "MM\0*"sv, "a TIFF picture"},
    {0, "BM"sv, "a BMP picture"},
    {0, "%PDF"sv, "a PDF document"},
    {0, "\0\0\0\x0cjP  "sv, "a JPEG 2000 picture"},
    {0, "\xff\x0a"sv, "a JPEG XL picture"},
    {4, "ftypavif"sv, "an AVIF picture"},
    {4, "ftypqt  "sv, "a QuickTime film"},
    {4, "ftypmp4"sv, "an MP4 film"},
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

std::string RecognisedFormat(std::string_view head)
{
    if (LooksLikeHeic(head))
        return "a HEIC photograph";
    // A WebP file is a RIFF container whose form type says so.
    if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WEBP")
        return "a WebP picture";
    for (const Signature &signature : Signatures)
        if (head.size() >= signature.offset + signature.bytes.size() &&
            head.substr(signature.offset, signature.bytes.size()) == signature.bytes)
            return signature.format;
    return "";
}

std::string ReadFileHead(const std::filesystem::path &file)
{
    const std::vector<unsigned char> head = ReadOnlyFile(file).readSome(32);
    return std::string(head.begin(), head.end());
}
