/*
 * Turns the paths named for fit into the files to make pictures of, each with the picture name it
 * would be written under and, when already clear, why it is not made. Folders are expanded one
 * level and sorted by name, and their subfolders are marked as not made. Repeated paths are then
 * dropped, keeping the first. Last, MarkClashes marks every remaining file whose picture name
 * another one shares.
 */
#include "FitCandidates.h"

#include "ToolText.h"

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace {

bool IsJpegName(const fs::path &file)
{
    // The extension is lowered first, so "Bird.JPG" and "Bird.Jpeg" count as JPEGs too.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg";
}

// The file name of the picture made of file: the quiz shows JPEGs only.
fs::path PictureName(const fs::path &file)
{
    if (IsJpegName(file))
        return file.filename();
    // Any other file keeps its stem: "Amsel.png" makes "Amsel.jpg", and so does a file without
    // extension named "Amsel".
    return file.stem().string() + ".jpg";
}

// Marks every candidate whose picture another candidate would make as well: writing one over the other
// would lose a photograph without a word, and which one was meant is the user's to say.
void MarkClashes(std::vector<FitCandidate> &candidates)
{
    std::map<fs::path, std::vector<std::size_t>> byPicture;
    // Only candidates not yet refused take part, so a subfolder never clashes with a file.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].notMade.empty())
            byPicture[candidates[i].picture].push_back(i);
    // Each group of two or more sharing a picture is marked: "Amsel.jpg" and "Amsel.png" both make
    // "Amsel.jpg", and each is told the other's path.
    for (const auto &[picture, same] : byPicture) {
        if (same.size() < 2)
            continue;
        for (const std::size_t i : same) {
            QStringList others;
            for (const std::size_t j : same)
                if (j != i)
                    others << Arg(candidates[j].path.string());
            const QString separator = QCoreApplication::translate("FitCandidates", " and ");
            candidates[i].notMade = Utf8(
                QCoreApplication::translate(
                    "FitCandidates", "not made, as %1 would make the same picture %2; rename one of them")
                    .arg(others.join(separator), Arg(picture.string())));
        }
    }
}

} // namespace

std::vector<FitCandidate> FitCandidates(const std::vector<fs::path> &named, std::ostream &err, bool &allFound)
{
    std::vector<FitCandidate> candidates;
    for (const fs::path &path : named) {
        std::error_code error;
        // A path that cannot be examined counts as no folder and is kept as a file, so reading it
        // later reports why.
        if (!fs::is_directory(path, error)) {
            candidates.push_back({path, PictureName(path), ""});
            continue;
        }
        std::vector<fs::path> inFolder;
        for (const fs::directory_entry &entry : fs::directory_iterator(path, error))
            inFolder.push_back(entry.path());
        if (inFolder.empty()) {
            err << Utf8(QCoreApplication::translate("FitCandidates",
                                                    "%1: is empty, there is no photograph in it")
                            .arg(Arg(path.string())))
                << '\n';
            allFound = false;
        }
        std::sort(inFolder.begin(), inFolder.end());
        for (const fs::path &file : inFolder)
            candidates.push_back({file, PictureName(file),
                                  fs::is_directory(file, error)
                                      ? Utf8(QCoreApplication::translate(
                                            "FitCandidates", "is a folder; fit makes the photographs in a "
                                                             "folder, not in the folders within it"))
                                      : ""});
    }
    // A file named twice, or in a folder named as well, is made once.
    std::vector<FitCandidate> once;
    for (FitCandidate &candidate : candidates)
        if (std::none_of(once.begin(), once.end(), [&](const FitCandidate &earlier) {
                // Comparing the lexically normal forms makes "pics/./a.jpg" and "pics/a.jpg" one
                // file; the earlier entry is kept, so the order named stays.
                return earlier.path.lexically_normal() == candidate.path.lexically_normal();
            }))
            once.push_back(std::move(candidate));
    // Clashes are marked only after the repeats are gone, so a file named twice does not clash
    // with itself.
    MarkClashes(once);
    return once;
}
