#include "Commands.h"

#include "BirdFiles.h"
#include "BirdSource.h"
#include "CatalogueCheck.h"
#include "DataFiles.h"
#include "ExitStatus.h"
#include "ReadOnlyFile.h"
#include "SourceRecords.h"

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
        const std::vector<unsigned char> bytes = ReadOnlyFile(source).readAll(MaxSourceBytes);
        text.assign(bytes.begin(), bytes.end());
    } catch (const ReadError &error) {
        err << source.string() << ": cannot be read: "
            << (error.reason == ReadError::Reason::TooLarge
                    ? "it is larger than " + std::to_string(MaxSourceBytes / (1024 * 1024)) +
                          " MB, far more than a bird list"
                    : std::string(error.what()))
            << '\n';
        return ExitFindings;
    }
    std::vector<SourceProblem> problems;
    const std::vector<SourceLine> lines = ParseBirdSource(text, problems);
    const BirdCatalogues catalogues = RecordsFromSource(lines, problems);
    if (!problems.empty()) {
        std::stable_sort(problems.begin(), problems.end(),
                         [](const SourceProblem &a, const SourceProblem &b) { return a.line < b.line; });
        for (const SourceProblem &problem : problems)
            err << source.string() << ':' << problem.line << ": " << problem.field << ": " << problem.message
                << '\n';
        err << problems.size() << (problems.size() == 1 ? " error" : " errors") << ", nothing written\n";
        return ExitFindings;
    }
    try {
        WriteBirdFiles(folder, catalogues.german, catalogues.english);
    } catch (const WriteError &error) {
        err << error.what() << '\n';
        return ExitFindings;
    }
    out << "wrote " << lines.size() << " birds to " << (folder / GermanDataFile).string() << " and "
        << (folder / EnglishDataFile).string() << '\n';
    return ExitOk;
}

int DumpCommand(const fs::path &folder, std::ostream &out, std::ostream &err)
{
    try {
        const BirdCatalogues catalogues = ReadBirdCatalogues(folder);
        if (catalogues.german.size() != catalogues.english.size()) {
            err << GermanDataFile << " has " << BirdCount(catalogues.german) << " records, "
                << EnglishDataFile << ' ' << BirdCount(catalogues.english) << '\n';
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
        for (const std::string &finding : findings)
            out << finding << '\n';
        if (!findings.empty()) {
            err << findings.size() << (findings.size() == 1 ? " finding" : " findings") << '\n';
            return ExitFindings;
        }
        out << "all is well\n";
        return ExitOk;
    } catch (const FileError &error) {
        err << error.what() << '\n';
        return ExitFindings;
    } catch (const fs::filesystem_error &error) {
        err << error.what() << '\n';
        return ExitFindings;
    }
}
