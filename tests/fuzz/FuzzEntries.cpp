#include "FuzzEntries.h"

#include "AnswerList.h"
#include "BirdFiles.h"
#include "BirdNames.h"
#include "BirdPicture.h"
#include "ExchangeSort.h"
#include "LevelSelection.h"
#include "PicturePath.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void Require(bool kept, const char *promise)
{
    if (!kept) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

// Above this many birds the quadratic reference sort would slow every run down; the fast sort's own
// ordering is still checked.
constexpr std::size_t ReferenceSortLimit = 64;

// A catalogue holds element 0 all zero and then the file's whole records byte for byte, or nothing at all.
void CheckCatalogue(const TTLRecords &catalogue, std::string_view bytes)
{
    const std::size_t count = bytes.size() / sizeof(TTLRecord);
    Require(catalogue.size() == (count == 0 ? 0 : count + 1), "one element per whole record, plus element 0");
    if (count == 0)
        return;
    const TTLRecord empty{};
    Require(std::memcmp(&catalogue[0], &empty, sizeof empty) == 0, "element 0 is all zero");
    Require(std::memcmp(&catalogue[1], bytes.data(), count * sizeof(TTLRecord)) == 0,
            "records are the bytes");
}

std::string StoredName(const TTLRecord &bird, const NameOptions &options)
{
    return options.shortNamesApply() ? bird.ShortName.value() : bird.Name.value();
}

void CheckPicturePath(const std::string &path)
{
    const std::string_view folder(PictureFolder);
    Require(path.compare(0, folder.size(), folder) == 0, "a picture path starts in the picture folder");
    Require(path.size() >= folder.size() + 4 && path.compare(path.size() - 4, 4, ".jpg") == 0,
            "a picture path ends in .jpg");
    Require(path.find(' ') == std::string::npos && path.find('\\') == std::string::npos,
            "blanks and backslashes are gone from a picture path");
    if (StaysInPictureFolder(path))
        Require(path.find("/../") == std::string::npos, "a path that leaves the folder is never opened");
}

// Names, paths and the answer list of one selection under one combination of settings.
void CheckNames(const TTLRecords &birds, const NameOptions &options, const TTLRecords &birdsGer,
                const TTLRecords &birdsEng)
{
    std::vector<std::string> names{options.german ? "-Keine Antwort-" : "-No answer-"};
    for (int i = 1; i <= BirdCount(birds); ++i) {
        const std::string stored = StoredName(birds[std::size_t(i)], options);
        std::string name = DisplayName(birds, i, options);
        // Each German spelling swaps two bytes for two; the English simplification only removes.
        Require(options.german ? name.size() == stored.size() : name.size() <= stored.size(),
                "a display name keeps or shortens the stored length");
        names.push_back(std::move(name));
        CheckPicturePath(PictureFileName(birds, i, options, birdsGer, birdsEng));
    }
    const std::vector<std::string> items = AnswerListItems(birds, options);
    Require(items.size() == names.size(), "one answer item per bird after the no-answer item");
    if (!options.english && !options.shortNamesApply()) {
        Require(items == names, "German full names keep catalogue order");
        return;
    }
    if (names.size() <= ReferenceSortLimit) {
        ExchangeSort(names);
        Require(items == names, "the answer list is ordered as by the exchange sort");
        return;
    }
    Require(items[0] == names[0], "the no-answer item stays first");
    for (std::size_t i = 2; i < items.size(); ++i)
        Require(!ReferenceLowerLess(items[i], items[i - 1]), "the answer list is sorted");
}

// Every level of both catalogues, as the level and language menus would select them.
void CheckSelections(const TTLRecords &birdsGer, const TTLRecords &birdsEng,
                     const std::vector<NameOptions> &all)
{
    for (const NameOptions &options : all) {
        const TTLRecords &source = options.german ? birdsGer : birdsEng;
        for (char code : {'1', '2', '3', '4', 'X'}) {
            TTLRecords levelBirds;
            TTLBooleans shown;
            SelectLevel(source, code, levelBirds, shown);
            Require(shown.size() == levelBirds.size(), "one flag per element of the selection");
            Require(levelBirds.size() != 1, "a selection is empty or holds at least one bird");
            const auto expected =
                std::count_if(source.begin() + (source.empty() ? 0 : 1), source.end(),
                              [code](const TTLRecord &bird) { return bird.belongsTo(code); });
            Require(BirdCount(levelBirds) == expected, "the selection holds exactly the level's birds");
            NameOptions atLevel = options;
            atLevel.level1 = code == '1';
            atLevel.level2 = code == '2';
            CheckNames(levelBirds, atLevel, birdsGer, birdsEng);
        }
    }
}

// Bit 0 German, bit 1 English, bit 2 short names, bit 3 simplified English; the level marks follow the level.
NameOptions Options(unsigned bits)
{
    NameOptions options;
    options.german = bits & 1;
    options.english = bits & 2;
    options.shortNames = bits & 4;
    options.simplifiedEnglish = bits & 8;
    return options;
}

// The first two bytes choose where the input splits into the two catalogues.
std::pair<std::string_view, std::string_view> Split(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return {};
    const std::size_t rest = size - 2;
    const std::size_t cut = (std::size_t(data[0]) | std::size_t(data[1]) << 8) % (rest + 1);
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 2, rest);
    return {bytes.substr(0, cut), bytes.substr(cut)};
}

// The input as the two data files' bytes and the catalogues the parser makes of them.
struct Catalogues
{
    std::string_view german, english;
    TTLRecords birdsGer, birdsEng;
};

Catalogues Parse(const std::uint8_t *data, std::size_t size)
{
    const auto [german, english] = Split(data, size);
    return {german, english, ParseBirdRecords(german.data(), german.size()),
            ParseBirdRecords(english.data(), english.size())};
}

} // namespace

int FuzzDataFiles(const std::uint8_t *data, std::size_t size)
{
    // From memory, as the data files' reader hands their bytes to the parser: a file per input would spend
    // most of the fuzzer's time in the file system.
    const Catalogues input = Parse(data, size);
    CheckCatalogue(input.birdsGer, input.german);
    CheckCatalogue(input.birdsEng, input.english);
    CheckSelections(input.birdsGer, input.birdsEng, {Options(1 | 4 | 8), Options(2 | 4 | 8)});
    return 0;
}

int FuzzNames(const std::uint8_t *data, std::size_t size)
{
    const Catalogues input = Parse(data, size);
    std::vector<NameOptions> all;
    for (unsigned bits = 0; bits < 16; ++bits)
        all.push_back(Options(bits));
    CheckSelections(input.birdsGer, input.birdsEng, all);
    return 0;
}

int FuzzPicture(const std::uint8_t *data, std::size_t size)
{
    try {
        const QImage picture = DecodeJpeg(data, size);
        Require(!picture.isNull(), "a decoded picture has pixels");
        Require(std::size_t(picture.width()) * std::size_t(picture.height()) <= MaxPicturePixels,
                "a decoded picture keeps within the pixel limit");
    } catch (const PictureError &error) {
        Require(error.kind == PictureError::Kind::BadData && std::string_view(error.what()) == "JPEG error",
                "bad picture data is a JPEG error");
    }
    return 0;
}
