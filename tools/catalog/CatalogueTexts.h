#pragma once

#include "BirdPicture.h"
#include "BirdSource.h"
#include "ReadError.h"

#include <QString>

#include <filesystem>
#include <string_view>

// The catalogue library speaks the quiz's own words, which its error box shows in English as they always
// were ("File not found", "Unable to open file", "JPEG error"). The tool says the same in the user's
// language, and what to do.

// What the quiz's picture error says: "Unable to open file "./pics/Amsel.jpg"" or "JPEG error".
QString PictureErrorText(const PictureError &error);

// Why the system refused a file, from its errno value, in words that follow the file's name.
QString SystemErrorText(int code);

// Why a file could not be read whole.
QString ReadErrorText(const ReadError &error);

// Why the data file at path of the quiz in folder cannot be read, after its path, with what to do.
QString DataFileErrorText(const std::filesystem::path &path, const std::filesystem::path &folder);

// A problem of the bird list text at its line, as "FIELD: MESSAGE", the field and the message in the user's
// language.
QString SourceProblemText(const SourceProblem &problem, std::string_view text);

// text with its header line in German ("Deutscher Name", "Deutscher Kurzname", "Englischer Name",
// "Englischer Kurzname", "Level") put into the English column names that the list's reader expects; any
// other text as it is. The line numbers stay.
std::string WithEnglishHeader(std::string text);
