#pragma once

#include "CatalogFixture.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Runs "tirilo-catalog sheet" with args as a program of its own, in English, where X11 is asked for and no
// display exists: the sheet must need none.
ToolRun RunSheet(const QStringList &args);

// The text of each page of a PDF file, its white space simplified and each run of "_" (a line to write on)
// as "___"; empty when pdftotext cannot read it.
QStringList PageTexts(const QString &pdf);

// A word of a page and where it stands (points from the page's top left corner).
struct PageWord
{
    QString text;
    QRectF box;
};

// The words of each page of a PDF file, as pdftotext -bbox finds them.
QList<QList<PageWord>> PageWords(const QString &pdf);

// The horizontal resolution at which each picture of a PDF file is printed, in pixels per inch, page by
// page as pdfimages lists them: the larger a picture is drawn, the lower.
QList<int> PictureResolutions(const QString &pdf);

// The number of pictures on each page of a PDF file, as pdfimages lists them; pages without a picture count
// 0, up to the last page with one.
QList<int> PicturesPerPage(const QString &pdf);

// A folder with the data files of list and a picture for every bird.
bool MakeQuiz(const QString &folder, const QByteArray &list);
