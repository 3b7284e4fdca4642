#pragma once

#include "NameOptions.h"
#include "TTLRecord.h"

#include <string>

inline constexpr const char *PictureFolder = "./pics/";

// The relative path of the picture of bird index of birds: "./pics/" + German full name, trimmed, blanks as
// "_", + ".jpg", with "/" and "\" as directory separators. English-named birds are looked up by position.
std::string PictureFileName(const TTLRecords &birds, int index, const NameOptions &options,
                            const TTLRecords &birdsGer, const TTLRecords &birdsEng);

// False for a path that would leave the picture folder (a ".." segment, a name starting with a separator)
// or that no file can have (a zero byte): such a path is never opened.
bool StaysInPictureFolder(const std::string &path);
