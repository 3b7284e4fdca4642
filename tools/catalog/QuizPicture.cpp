#include "QuizPicture.h"

#include "BirdPicture.h"

namespace fs = std::filesystem;

namespace {

// The quiz resolves picture paths against the folder it starts in; so does the tool, for as long as it loads.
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

QImage LoadQuizPicture(const fs::path &folder, const std::string &path)
{
    const WorkingDirectory inFolder(folder);
    return LoadBirdPicture(path);
}
