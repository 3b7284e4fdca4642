#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// One cell of a handout: a bird's picture (null when it is missing) and its name.
struct SheetCell
{
    QImage picture;
    QString name;
};

// The cells of a handout page: 3 across, 4 down.
inline constexpr int SheetColumns = 3;
inline constexpr int SheetRows = 4;
inline constexpr int CellsPerSheetPage = SheetColumns * SheetRows;

// Writes the cells, in order, row by row, as A4 pages to the PDF file at path, each page headed by title and
// numbered; a missing picture is a framed "Bild fehlt". The lines of key, when there are any, follow on
// pages of their own headed "Lösungen" (a test's answers). Needs a QGuiApplication for the fonts. Returns
// the number of pages, 0 when the file cannot be written.
int WritePdfSheet(const std::vector<SheetCell> &cells, const QString &title, const QString &path,
                  const QStringList &key = {});
