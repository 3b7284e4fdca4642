#pragma once

#include <filesystem>
#include <ostream>
#include <string>

// Prints the birds of level (1, 2, 3, 4 or X) of the quiz in folder as a PDF handout at output, their names
// in language (ger or eng), short names when shortNames; a picture that cannot be loaded is a warning to err
// and a framed "Bild fehlt" on the sheet. Returns the exit status: a wrong level or language or a missing
// output is wrong usage.
int SheetCommand(const std::filesystem::path &folder, const std::string &level, const std::string &language,
                 bool shortNames, const std::string &output, std::ostream &out, std::ostream &err);
