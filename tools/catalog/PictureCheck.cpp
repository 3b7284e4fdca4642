#include "CatalogueCheck.h"

#include "BirdFiles.h"
#include "BirdPicture.h"
#include "PictureDiagnosis.h"
#include "PicturePath.h"

namespace fs = std::filesystem;

namespace {

// The quiz resolves picture paths against the folder it starts in; so does the check, for as long as it runs.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const fs::path &folder) : previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~WorkingDirectory()
    {
        std::error_code ignored;
        fs::current_path(previous, ignored);
    }
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    fs::path previous;
};

} // namespace

std::vector<std::string> PictureFindings(const fs::path &folder, const TTLRecords &birdsGer,
                                         const TTLRecords &birdsEng)
{
    std::vector<std::string> findings;
    const WorkingDirectory inFolder(folder);
    const NameOptions german;
    const NameOptions english{false, true, false, false, false, true};
    for (int i = 1; i < static_cast<int>(birdsGer.size()); ++i) {
        const std::string record = RecordName(GermanDataFile, birdsGer, static_cast<std::size_t>(i));
        const std::string path = PictureFileName(birdsGer, i, german, birdsGer, birdsEng);
        std::string problem;
        try {
            problem = ShownPictureProblem(LoadBirdPicture(path));
        } catch (const PictureError &error) {
            problem = ExplainUnshownPicture(path, error);
        }
        if (!problem.empty())
            findings.push_back(record + ": picture \"" + path + "\": " + problem);
        // In English the picture is found through the first English record of the same name.
        if (i < static_cast<int>(birdsEng.size())) {
            const std::string englishPath = PictureFileName(birdsEng, i, english, birdsGer, birdsEng);
            if (englishPath != path)
                findings.push_back(RecordName(EnglishDataFile, birdsEng, static_cast<std::size_t>(i)) +
                                   ": shows picture \"" + englishPath + "\" instead of \"" + path + "\"");
        }
    }
    return findings;
}
