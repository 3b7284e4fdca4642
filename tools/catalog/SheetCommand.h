#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// What "tirilo-catalog sheet" is asked for, as written on the command line.
struct SheetRequest
{
    std::string level = "2";      // 1, 2, 3, 4 or X
    std::string language = "ger"; // ger or eng
    bool shortNames = true;       // as the quiz starts; --full turns them off
    bool numbers = false;         // a test: numbered pictures, lines to write on, the key on pages of its own
    bool shuffle = false;         // the birds in an order of chance
    std::optional<std::string> seed; // the order's seed, "--shuffle=SEED"; a fresh one each time when none
    bool choices = false;            // a test: the level's names to pick from in a box on its first page
    std::string perPage = "12";      // pictures a page: 6, 12 or 20
    bool allowMissing = false;       // print a framed "Bild fehlt" where a picture cannot be loaded
    std::string output;              // the PDF file; empty when not given
};

// Prints the birds of a level of the quiz in folder as a PDF handout or test, named as the quiz names them
// under the same settings. A picture that cannot be loaded is named on err and nothing is written, unless
// allowMissing asks for a framed "Bild fehlt" in its place (then each is a warning). A shuffled order's seed
// goes to out, and onto the sheet. Returns the exit status: a wrong level, language, seed or page size, a box
// of names without a test, or a missing output is wrong usage.
int SheetCommand(const std::filesystem::path &folder, const SheetRequest &request, std::ostream &out,
                 std::ostream &err);
