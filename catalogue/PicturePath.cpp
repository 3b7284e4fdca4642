/*
 * Builds the relative picture path of a bird and checks such paths before they are opened.
 * PictureFileName starts from the stored name, German directly or found by the English record's
 * position; StaysInPictureFolder rejects paths outside PictureFolder.
 */
#include "PicturePath.h"

#include "BirdNames.h"

#include <stdexcept>
#include <string_view>

namespace {
constexpr char Separator = '/';
}

std::string PictureFileName(const TTLRecords &birds, int index, const NameOptions &options,
                            const TTLRecords &birdsGer, const TTLRecords &birdsEng)
{
    if (index < 1 || index >= static_cast<int>(birds.size()))
        throw std::out_of_range("no bird " + std::to_string(index) + " in this selection");
    const std::string name = birds[static_cast<std::size_t>(index)].Name.value();
    // When no German name is found, base is empty and the path becomes "./pics/.jpg".
    std::string base = options.german ? Trim(name) : GermanNameFor(name, birdsGer, birdsEng);
    std::string path = PictureFolder + ReplaceAll(std::move(base), " ", "_") + ".jpg";
    // A name "A\B" thus gives "./pics/A/B.jpg".
    for (char &c : path)
        if (c == '/' || c == '\\')
            c = Separator;
    return path;
}

bool StaysInPictureFolder(const std::string &path)
{
    const std::string_view folder(PictureFolder);
    if (path.compare(0, folder.size(), folder) != 0 || path.find('\0') != std::string::npos)
        return false;
    std::string_view rest(path);
    rest.remove_prefix(folder.size());
    // The first segment may not be empty, so "./pics//x" is rejected.
    if (!rest.empty() && rest.front() == Separator)
        return false;
    // Each segment is compared with "..": "./pics/a/../b" fails on its second segment, while a
    // name such as "a..b" passes.
    while (!rest.empty()) {
        const std::size_t end = rest.find(Separator);
        if (rest.substr(0, end) == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return true;
}
