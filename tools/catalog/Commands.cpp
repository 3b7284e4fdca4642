#include "Commands.h"

#include "BirdFiles.h"
#include "BirdSource.h"
#include "CatalogTool.h"
#include "CatalogueCheck.h"
#include "DataFiles.h"
#include "SourceRecords.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

int BuildCommand(const fs::path &source, const fs::path &folder, std::ostream &out, std::ostream &err)
{
    std::ifstream input(source, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    if (!input.is_open() || input.bad()) {
        err << source.string() << ": cannot be read\n";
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
