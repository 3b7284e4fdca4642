#pragma once

#include <QString>

#include <exception>

// What the error box says beside an error's own message, in German: which file in which folder it concerns,
// and what the user can do; dataFolder is the folder played, as the user would type it. Empty for errors
// that concern no file.
QString ErrorDetails(const std::exception &error, const QString &dataFolder);

// Where the sample birds lie: the folder beside the program when there is one, otherwise where the build and
// the installation put them.
QString SampleBirdsHint();
