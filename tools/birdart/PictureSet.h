#pragma once

#include "BirdMarks.h"

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

// A picture the renderer wrote: whose it is and where it went.
struct WrittenPicture
{
    std::string name; // German name, UTF-8
    std::filesystem::path file;
};

// Draws every bird of the data files in folder and writes it as JPEG at its picture path below folder.
// Throws MarksError when a bird has no entry in marks, std::runtime_error when a file cannot be written,
// FileError when the data files cannot be read.
std::vector<WrittenPicture> WritePictures(const std::vector<BirdMarks> &marks,
                                          const std::filesystem::path &folder);

// All birds of marks side by side, columns to a row, each cell pixels wide with its name below.
QImage ContactSheet(const std::vector<BirdMarks> &marks, int columns, int cell);

// Writes image as JPEG; throws std::runtime_error when that fails.
void SaveJpeg(const QImage &image, const std::filesystem::path &file, int quality);
