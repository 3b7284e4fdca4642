/*
 * Checks every German record from index 1 on. It loads the picture at the path the quiz uses and
 * reports one that loads but is larger than shown, or an explanation of why it cannot be shown.
 * For an English record at the same index, it also reports when English names lead to a different
 * picture file. Indices past the end of birdsEng get no English check.
 */
#include "PictureCheck.h"

#include "BirdFiles.h"
#include "BirdPicture.h"
#include "PictureDiagnosis.h"
#include "PicturePath.h"
#include "RecordCheck.h"
#include "ToolText.h"

namespace fs = std::filesystem;

std::vector<std::string> PictureFindings(const fs::path &folder, const TTLRecords &birdsGer,
                                         const TTLRecords &birdsEng)
{
    std::vector<std::string> findings;
    const NameOptions german;
    // These are the flags VariantsFor sets for English names that are not short, are simplified,
    // and are at neither level '1' nor '2'.
    const NameOptions english{false, true, false, false, false, true};
    for (int i = 1; i < static_cast<int>(birdsGer.size()); ++i) {
        const std::string record = RecordName(GermanDataFile, birdsGer, static_cast<std::size_t>(i));
        const std::string path = PictureFileName(birdsGer, i, german, birdsGer, birdsEng);
        std::string problem;
        try {
            // LoadBirdPicture throws PictureError when the quiz could not show the picture; a
            // picture that loads can still be too large.
            problem = ShownPictureProblem(LoadBirdPicture(path, folder.string()));
        } catch (const PictureError &error) {
            problem = ExplainUnshownPicture(folder, path, error);
        }
        if (!problem.empty())
            findings.push_back(Utf8(QCoreApplication::translate("PictureCheck", "%1: picture \"%2\": %3")
                                        .arg(Arg(record), Arg(path), Arg(problem))));
        // In English the picture is found through the first English record of the same name.
        if (i < static_cast<int>(birdsEng.size())) {
            // The English path is compared with the German one, so any difference means the
            // English quiz shows another file.
            const std::string englishPath = PictureFileName(birdsEng, i, english, birdsGer, birdsEng);
            if (englishPath != path)
                findings.push_back(Utf8(
                    QCoreApplication::translate("PictureCheck", "%1: shows picture \"%2\" instead of \"%3\"")
                        .arg(Arg(RecordName(EnglishDataFile, birdsEng, static_cast<std::size_t>(i))),
                             Arg(englishPath), Arg(path))));
        }
    }
    return findings;
}
