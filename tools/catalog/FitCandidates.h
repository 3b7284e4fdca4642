#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// A file to make a picture of, named or found in a folder; picture is the file name of the picture made of
// it, and notMade why it is not made when that is clear before it is read.
struct FitCandidate
{
    std::filesystem::path path;
    std::filesystem::path picture;
    std::string notMade;
};

// The files named, each folder replaced by all its files in the order of their names. A JPEG's picture keeps
// its file name; any other picture's is its name with ".jpg". Files that would make the same picture are all
// not made, each naming the others (a folder within a folder is not made either); a folder without files is
// reported to err, and allFound set false.
std::vector<FitCandidate> FitCandidates(const std::vector<std::filesystem::path> &named, std::ostream &err,
                                        bool &allFound);
