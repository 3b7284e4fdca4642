#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What one run of tirilo-catalog gave: its exit status and what it printed.
struct ToolRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs tirilo-catalog in this process with the given arguments, in English.
ToolRun RunTool(const QStringList &args);

// The locale settings of a run of the program, such as {"LANG=de_DE.UTF-8"}; the test's own are not passed on.
using ToolLocale = QStringList;
inline const ToolLocale EnglishLocale = {"LANG=C.UTF-8"};

// Runs the program tirilo-catalog as a process of its own, started in folder (where relative paths lead),
// under locale; an empty run when it does not end normally.
ToolRun RunToolIn(const QString &folder, const QStringList &args, const ToolLocale &locale = EnglishLocale);

// The header line of a bird list.
inline constexpr const char *SourceHeader =
    "German name\tGerman short name\tEnglish name\tEnglish short name\tLevels\n";

// Reads or writes a whole file; reading a missing file gives an empty array.
QByteArray ReadAll(const QString &path);
void WriteAll(const QString &path, const QByteArray &bytes);

// Writes a small JPEG at the picture path of every bird in the data files of folder.
void MakePictures(const QString &folder);
