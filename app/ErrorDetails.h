#pragma once

#include <QString>

#include <exception>

// What the error box says beside an error's own message, in German: which file in which folder it concerns,
// and what the user can do. Empty for errors that concern no file.
QString ErrorDetails(const std::exception &error);

// Where the sample birds lie: the folder beside the program when there is one, otherwise where the build and
// the installation put them.
QString SampleBirdsHint();

// The folder the program reads its data files and pictures from, as the user would type it: the one the
// window was given, or the working folder.
QString DataFolder();
// Sets the folder the window plays, for what errors say about their files.
void SetDataFolder(const QString &folder);
