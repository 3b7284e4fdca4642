#pragma once

#include "SheetBirds.h"

#include <QString>

#include <cstdint>

// Every text that a sheet prints, each in one place, in German as the quiz speaks to a class.

// The heading of a handout's pages in the menu's words, such as "Level 1 · Deutsch · Vögel-Kurznamen".
QString HandoutHeading(const SheetChoice &choice);

// The heading of a test's pupils' pages, plain for a class: "Vogeltest · Level 1".
QString TestHeading(const SheetChoice &choice);

// The heading of a test's key: "Lösungen · Vogeltest · Level 1".
QString KeyHeading(const SheetChoice &choice);

// The line under the key's heading: how the names are written, and the order's seed when shuffled, so that
// the teacher can print the same sheet again ("Deutsch · Vögel-Kurznamen · Reihenfolge: --shuffle=4711").
QString KeyDetails(const SheetChoice &choice, const QString &order);

// How to print the same order again: "Reihenfolge: --shuffle=4711".
QString OrderNote(std::uint32_t seed);

// The start of the line at the top of each of a test's pages; the form's blanks follow each word.
QString NameLabel();
QString DateLabel();

// The heading of the box of names to pick from on a test's first page.
QString ChoicesTitle();

// A page's number among the pupils' pages: "Seite 1 von 2".
QString PageNumber(int page, int pages);

// A page's number among the pages of a key that takes more than one: "Lösungen, Seite 1 von 2".
QString KeyPageNumber(int page, int pages);

// Framed in place of a picture that cannot be loaded.
QString MissingPicture();
