/*
 * Carries out the build, dump and check commands, turning each outcome into text on out or err and
 * an exit status. build reads the list, translates a German header, parses it and converts it to
 * records, collecting problems from both steps; only when there are none does it write the data
 * files. dump and check read a folder's data files: dump prints them back in list form and check
 * prints each finding. Both turn a data-file failure into one message and ExitFindings.
 */
#include "Commands.h"

#include "BirdFiles.h"
#include "BirdSource.h"
#include "CatalogueCheck.h"
#include "CatalogueTexts.h"
#include "DataFiles.h"
#include "ExitStatus.h"
#include "ReadOnlyFile.h"
#include "RecordCheck.h"
#include "SourceRecords.h"
#include "ToolText.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// A list of a thousand birds is some 60 kB; a file far larger is no bird list.
constexpr std::size_t MaxSourceBytes = 16 * 1024 * 1024;

} // namespace

int BuildCommand(const fs::path &source, const fs::path &folder, std::ostream &out, std::ostream &err)
{
    std::string text;
    try {
        // The reader enforces the size limit; a larger file throws ReadError with reason TooLarge.
        const std::vector<unsigned char> bytes = ReadOnlyFile(source).readAll(MaxSourceBytes);
        text.assign(bytes.begin(), bytes.end());
    } catch (const ReadError &error) {
        // A too-large file gets its own reason, with the limit in whole megabytes (16 here); other
        // failures use the shared read texts.
        const QString why = error.reason == ReadError::Reason::TooLarge
                                ? QCoreApplication::translate(
                                      "Commands", "it is larger than %1 MB, far more than a bird list")
                                      .arg(MaxSourceBytes / (1024 * 1024))
                                : ReadErrorText(error);
        err << Utf8(QCoreApplication::translate("Commands", "%1: cannot be read: %2")
                        .arg(Arg(source.string()), why))
            << '\n';
        return ExitFindings;
    }
    std::vector<SourceProblem> problems;
    // A list may begin with its header in German as well.
    text = WithEnglishHeader(std::move(text));
    // ParseBirdSource and RecordsFromSource both add to problems, so errors from every line are
    // reported together instead of stopping at the first.
    const std::vector<SourceLine> lines = ParseBirdSource(text, problems);
    const BirdCatalogues catalogues = RecordsFromSource(lines, problems);
    if (!problems.empty()) {
        // stable_sort orders the problems by line yet keeps those of the same line in the order
        // they were found.
        std::stable_sort(problems.begin(), problems.end(),
                         [](const SourceProblem &a, const SourceProblem &b) { return a.line < b.line; });
        // Each problem is printed as source path, line number and the translated text, with the
        // list's text passed along for field counts.
        for (const SourceProblem &problem : problems)
            err << source.string() << ':' << problem.line << ": " << Utf8(SourceProblemText(problem, text))
                << '\n';
        err << Utf8(QCoreApplication::translate("Commands", "%n error(s), nothing written", nullptr,
                                                int(problems.size())))
            << '\n';
        return ExitFindings;
    }
    try {
        WriteBirdFiles(folder, catalogues.german, catalogues.english);
    } catch (const WriteError &error) {
        err << error.what() << '\n';
        return ExitFindings;
    }
    // The count is of parsed bird lines, one for each bird written.
    out << Utf8(QCoreApplication::translate("Commands", "wrote %n bird(s) to %1 and %2", nullptr,
                                            int(lines.size()))
                    .arg(Arg((folder / GermanDataFile).string()), Arg((folder / EnglishDataFile).string())))
        << '\n';
    return ExitOk;
}

int DumpCommand(const fs::path &folder, std::ostream &out, std::ostream &err)
{
    try {
        const BirdCatalogues catalogues = ReadBirdCatalogues(folder);
        // Catalogues of unequal size are refused with RecordCounts' text instead of printing a
        // list.
        if (catalogues.german.size() != catalogues.english.size()) {
            err << RecordCounts(catalogues.german, catalogues.english) << '\n';
            return ExitFindings;
        }
        out << FormatBirdSource(catalogues.german, catalogues.english);
        return ExitOk;
    } catch (const FileError &error) {
        err << error.what() << '\n';
        return ExitFindings;
    }
}

int CheckCommand(const fs::path &folder, std::ostream &out, std::ostream &err)
{
    try {
        const std::vector<std::string> findings = CheckCatalogue(folder);
        // Findings go to out and only their count to err, so out holds the report alone.
        for (const std::string &finding : findings)
            out << finding << '\n';
        if (!findings.empty()) {
            err << Utf8(QCoreApplication::translate("Commands", "%n finding(s)", nullptr,
                                                    int(findings.size())))
                << '\n';
            return ExitFindings;
        }
        out << Utf8(QCoreApplication::translate("Commands", "all is well")) << '\n';
        return ExitOk;
    } catch (const FileError &error) {
        err << error.what() << '\n';
        return ExitFindings;
    } catch (const fs::filesystem_error &error) {
        // A filesystem failure during the checks is reported as its first path and the system
        // reason, in the user's language.
        err << error.path1().string() << ": " << Utf8(SystemErrorText(error.code().value())) << '\n';
        return ExitFindings;
    }
}
