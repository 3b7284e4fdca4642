#pragma once

#include "DataFiles.h"
#include "NameOptions.h"

#include <string>
#include <vector>

// What a class handout shows: the birds of one level, their names written as the quiz would write them.
struct SheetChoice
{
    char level = '2';       // the quiz starts at level 2
    bool english = false;   // "Englisch" instead of "Deutsch"
    bool shortNames = true; // "Vögel-Kurznamen", marked at the quiz's start; counts only at levels 1 and 2
    bool numbers = false;   // a test: numbered pictures without names, and a key of the names at the end
};

// One bird of a handout: its name as the answer list shows it, and the relative path of its picture.
struct SheetBird
{
    std::string name;
    std::string picture;
};

// The birds of the chosen level, named and ordered exactly as the quiz's answer list under the same menu
// marks ("Vereinfachte engl. Namen" marked, as at the quiz's start), without its no-answer item. For a test
// (numbers) they are named alike but come in the order of the data file, as the list's order would give the
// names away.
std::vector<SheetBird> SheetBirds(const BirdCatalogues &catalogues, const SheetChoice &choice);

// The quiz's menu marks under which it writes the names as choice asks.
NameOptions SheetNameMarks(const SheetChoice &choice);
