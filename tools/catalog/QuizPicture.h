#pragma once

#include <QImage>

#include <filesystem>
#include <string>

// Loads the picture at path, a relative path as PictureFileName gives it, of the quiz in folder, with the
// quiz's own decoder and checks, as the quiz started in folder would. Throws PictureError.
QImage LoadQuizPicture(const std::filesystem::path &folder, const std::string &path);
