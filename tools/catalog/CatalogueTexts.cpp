/*
 * Turns the errors of the catalogue library into explanations in the user's language, and prepares
 * a bird list's text for its parser. The picture, system and read error texts are worded to follow
 * a file name. DataFileErrorText rereads a data file to learn the system's reason, and
 * SourceProblemText rebuilds field counts from the list's own line. WithEnglishHeader lets a
 * German header pass the reader's header check without shifting any line number.
 */
#include "CatalogueTexts.h"

#include "ReadOnlyFile.h"
#include "ToolText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

// The German header of a bird list, the columns in their order.
constexpr std::array<const char *, SourceColumnNames.size()> GermanColumnNames = {
    "Deutscher Name", "Deutscher Kurzname", "Englischer Name", "Englischer Kurzname", "Level"};

// A line of a list without the CR that ends it when saved on Windows.
std::string_view WithoutCr(std::string_view line)
{
    // Only one trailing CR is dropped; the rest of the line stays as written.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// A header line of names, tab-separated.
std::string HeaderLine(const auto &names)
{
    // Joins the names with tabs and no trailing tab, the exact form a header line must have to
    // match.
    std::string line;
    for (const char *name : names)
        line += (line.empty() ? "" : "\t") + std::string(name);
    return line;
}

// The line of text at number, counted from 1.
std::string_view Line(std::string_view text, int number)
{
    // Skips number - 1 newlines. For "a\nb\nc" and number 2, the first '\n' is at 1, so start is 2
    // and the result is "b". A number past the last line makes start npos and gives an empty view.
    std::size_t start = 0;
    for (int i = 1; i < number && start != std::string_view::npos; ++i) {
        start = text.find('\n', start);
        if (start != std::string_view::npos)
            ++start;
    }
    if (start == std::string_view::npos || start > text.size())
        return {};
    // Without a following newline, find gives npos and substr stops at the end of text.
    return text.substr(start, text.find('\n', start) - start);
}

QString Quoted(const auto &names)
{
    QStringList quoted;
    for (const char *name : names)
        quoted << QLatin1Char('"') + QString::fromUtf8(name) + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

// The column names of the list's fields, in English; said in the user's language.
constexpr std::array<const char *, SourceColumnNames.size()> TranslatedColumnNames = {
    QT_TRANSLATE_NOOP("CatalogueTexts", "German name"),
    QT_TRANSLATE_NOOP("CatalogueTexts", "German short name"),
    QT_TRANSLATE_NOOP("CatalogueTexts", "English name"),
    QT_TRANSLATE_NOOP("CatalogueTexts", "English short name"), QT_TRANSLATE_NOOP("CatalogueTexts", "Levels")};

// Matches a field against the English column names by position and returns the translated name;
// any other field is shown as given.
QString FieldName(const std::string &field)
{
    for (std::size_t i = 0; i < SourceColumnNames.size(); ++i)
        if (field == SourceColumnNames[i])
            return QCoreApplication::translate("CatalogueTexts", TranslatedColumnNames[i]);
    return Arg(field);
}

} // namespace

QString PictureErrorText(const PictureError &error)
{
    // Every kind other than CannotOpen is reported as the quiz's "JPEG error".
    if (error.kind == PictureError::Kind::CannotOpen)
        return QCoreApplication::translate("CatalogueTexts", "Unable to open file \"%1\"")
            .arg(Arg(error.path));
    return QCoreApplication::translate("CatalogueTexts", "JPEG error");
}

QString SystemErrorText(int code)
{
    switch (code) {
    case ENOENT:
        return QCoreApplication::translate("CatalogueTexts", "there is no such file");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("CatalogueTexts", "access denied: make it readable");
    case EISDIR:
        return QCoreApplication::translate("CatalogueTexts", "it is a folder, not a file");
    case ENOTDIR:
        return QCoreApplication::translate("CatalogueTexts", "a part of its path is a file, not a folder");
    case ENOSPC:
        return QCoreApplication::translate("CatalogueTexts", "the disk is full");
    case EROFS:
        return QCoreApplication::translate("CatalogueTexts", "the disk is read-only");
    default:
        // Other codes get the C library's text, decoded from the local 8-bit encoding.
        return QString::fromLocal8Bit(std::strerror(code));
    }
}

QString ReadErrorText(const ReadError &error)
{
    switch (error.reason) {
    case ReadError::Reason::System:
        return SystemErrorText(error.code);
    case ReadError::Reason::NotRegular:
        return QCoreApplication::translate("CatalogueTexts", "it is not an ordinary file");
    case ReadError::Reason::TooLarge:
        // TooLarge, like any value outside the listed reasons, falls through to the last return.
        break;
    }
    return QCoreApplication::translate("CatalogueTexts", "it is too large");
}

QString DataFileErrorText(const std::filesystem::path &path, const std::filesystem::path &folder)
{
    // This stays the answer when the reread below succeeds, as when the file has become readable
    // since the first attempt.
    QString why = QCoreApplication::translate("CatalogueTexts", "it cannot be read");
    try {
        // The quiz's reader says why in its own words only; the system says it again here.
        ReadOnlyFile(path).readAll(std::numeric_limits<std::size_t>::max());
    } catch (const ReadError &error) {
        // A missing file gets the whole message with the build command to run; every other reason
        // is put after "cannot be read".
        if (error.reason == ReadError::Reason::System && error.code == ENOENT)
            return QCoreApplication::translate(
                       "CatalogueTexts",
                       "%1: there is no such file: name the folder of a quiz, or make its data files with "
                       "\"tirilo-catalog build LIST -o %2\"")
                .arg(Arg(path.string()), Arg(folder.string()));
        why = ReadErrorText(error);
    }
    return QCoreApplication::translate("CatalogueTexts", "%1: cannot be read: %2")
        .arg(Arg(path.string()), why);
}

QString SourceProblemText(const SourceProblem &problem, std::string_view text)
{
    if (problem.field == "header")
        return QCoreApplication::translate(
                   "CatalogueTexts",
                   "header: must be the column names %1, tab-separated, or their German names %2")
            .arg(Quoted(SourceColumnNames), Quoted(GermanColumnNames));
    if (problem.field == "fields") {
        const std::string_view line = WithoutCr(Line(text, problem.line));
        // Tabs plus one is the field count: "Amsel\tAmsel\tBlackbird" has two tabs and so three
        // fields, and the %n form picks the matching singular or plural translation.
        const int count = int(std::count(line.begin(), line.end(), '\t')) + 1;
        return QCoreApplication::translate("CatalogueTexts",
                                           "fields: %n field(s) instead of %1; separate the fields with tabs",
                                           nullptr, count)
            .arg(SourceColumnNames.size());
    }
    // Other problems name their field and keep the parser's message as given.
    return FieldName(problem.field) + QStringLiteral(": ") + Arg(problem.message);
}

std::string WithEnglishHeader(std::string text)
{
    // Looks for the first line that is not blank, CR-only or a "#" comment, which is the header,
    // and stops there whether or not that line is German.
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without '\n' ends at the text's end; start then passes the size and the loop
        // ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (line.empty() || line == "\r" || line.front() == '#') {
            start = end + 1;
            continue;
        }
        if (WithoutCr(line) == HeaderLine(GermanColumnNames))
            text.replace(start, WithoutCr(line).size(), HeaderLine(SourceColumnNames));
        break;
    }
    return text;
}
