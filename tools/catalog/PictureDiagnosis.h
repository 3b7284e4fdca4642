#pragma once

#include "BirdPicture.h"

#include <QImage>

#include <filesystem>
#include <string>

// Why the quiz cannot show the picture at path in the quiz's folder, after its own verdict, and how to mend
// that: "JPEG error: the picture is 6000 × 4000, ...; make it fit with ...". Files are named as path names
// them, relative to the folder.
std::string ExplainUnshownPicture(const std::filesystem::path &folder, const std::string &path,
                                  const PictureError &verdict);

// What is wrong with a picture that the quiz shows, or "" when nothing is: a picture larger than the
// quiz's 400 × 400 frame is seen only in part.
std::string ShownPictureProblem(const QImage &shown);
