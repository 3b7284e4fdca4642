#pragma once

#include <filesystem>
#include <ostream>
#include <string>

// What "tirilo-catalog sheet" is asked for, as written on the command line.
struct SheetRequest
{
    std::string level = "2";      // 1, 2, 3, 4 or X
    std::string language = "ger"; // ger or eng
    bool shortNames = true;       // as the quiz starts; --full turns them off
    bool numbers = false;         // a test: numbered pictures and a key of the names on the last page
    std::string output;           // the PDF file; empty when not given
};

// Prints the birds of a level of the quiz in folder as a PDF handout, named as the quiz names them under the
// same settings; a picture that cannot be loaded is a warning to err and a framed "Bild fehlt" on the sheet.
// Returns the exit status: a wrong level or language or a missing output is wrong usage.
int SheetCommand(const std::filesystem::path &folder, const SheetRequest &request, std::ostream &out,
                 std::ostream &err);
