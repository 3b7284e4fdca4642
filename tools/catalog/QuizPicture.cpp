/*
 * Decodes a quiz picture with the quiz's folder as the working directory.
 */
#include "QuizPicture.h"

#include "BirdPicture.h"
#include "WorkingDirectory.h"

namespace fs = std::filesystem;


QImage LoadQuizPicture(const fs::path &folder, const std::string &path)
{
    const WorkingDirectory inFolder(folder);
    return LoadBirdPicture(path);
}
