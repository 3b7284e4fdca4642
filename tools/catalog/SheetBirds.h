#pragma once

#include "DataFiles.h"

#include <string>
#include <vector>

// What a class handout shows: the birds of one level, their names written as the quiz would write them.
struct SheetChoice
{
    char level = '2';        // the quiz starts at level 2
    bool english = false;    // "Englisch" instead of "Deutsch"
    bool shortNames = false; // "Vögel-Kurznamen"; counts only at levels 1 and 2, as in the quiz
};

// One bird of a handout: its name as the answer list shows it, and the relative path of its picture.
struct SheetBird
{
    std::string name;
    std::string picture;
};

// The birds of the chosen level, named and ordered exactly as the quiz's answer list under the same menu
// marks ("Vereinfachte engl. Namen" marked, as at the quiz's start), without its no-answer item.
std::vector<SheetBird> SheetBirds(const BirdCatalogues &catalogues, const SheetChoice &choice);

// The heading of every page in the menu's words, such as "Level 1 · Deutsch · Vögel-Kurznamen" (UTF-8).
std::string SheetTitle(const SheetChoice &choice);
