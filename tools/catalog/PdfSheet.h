#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One cell of a sheet: a bird's picture (null when it is missing) and its name, or its number on a test.
struct SheetCell
{
    QImage picture;
    QString name;
};

// The pictures of a page, across and down.
struct SheetGrid
{
    int columns = 3;
    int rows = 4;
};

// The grid of a page of 6, 12 or 20 pictures, fewer of them larger; nothing for any other count.
std::optional<SheetGrid> SheetGridFor(int perPage);

// The most names the box of a test's first page holds.
inline constexpr int MostSheetChoices = 120;

// What a sheet prints: the pupils' pages, and a test's key on pages of its own after them.
struct SheetPages
{
    std::vector<SheetCell> cells; // in order, row by row
    QString heading;              // at the top of every pupils' page
    SheetGrid grid;
    bool test = false; // a form's line "Name: … Datum: …" on each page, a line to write under each picture
    QStringList choices; // at most MostSheetChoices names, boxed below the pictures or on a page after them
    QString footnote;    // at the foot of every pupils' page, beside its number
    QString keyHeading;  // the key's pages: their heading,
    QString keyDetails;  // the line under it,
    QStringList key;     // and the names of the key, numbered from 1; no key pages when empty
};

// Writes the sheet as A4 pages to the PDF file at path: the pupils' pages numbered among themselves, each
// full but the last, a missing picture as a framed "Bild fehlt", the key's numbers and names in two columns,
// the first column full before the second begins. Needs a QGuiApplication for the fonts. Returns the number
// of pages, 0 when the file cannot be written.
int WritePdfSheet(const SheetPages &sheet, const QString &path);
