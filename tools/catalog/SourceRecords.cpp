#include "SourceRecords.h"

#include "AsciiSpelling.h"

#include <string>

namespace {

// Collects the problems of one line, each naming its field.
class LineProblems
{
public:
    LineProblems(int line, std::vector<SourceProblem> &problems) : line(line), problems(problems) {}

    void add(SourceColumn column, const std::string &message)
    {
        problems.push_back({line, SourceColumnNames[column], message});
    }

    // A stored name must fit its field; the length byte counts bytes, and ä, ö, ü and ß take two, in UTF-8
    // as in their ASCII spelling.
    void checkLength(SourceColumn column, const std::string &name, std::size_t capacity)
    {
        if (name.size() > capacity)
            add(column, "\"" + name + "\" is " + std::to_string(name.size()) + " bytes long" +
                            (IsPlainAscii(name) ? "" : " (ä, ö, ü and ß count two)") + ", more than the " +
                            std::to_string(capacity) + " bytes its field holds");
    }

private:
    int line;
    std::vector<SourceProblem> &problems;
};

std::string Quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

void CheckGermanName(LineProblems &report, SourceColumn column, const std::string &name, std::size_t capacity)
{
    if (!IsGermanText(name))
        report.add(column, Quoted(name) + " has characters other than ASCII, ä, ö, ü and ß");
    report.checkLength(column, name, capacity);
}

void CheckEnglishName(LineProblems &report, SourceColumn column, const std::string &name,
                      std::size_t capacity)
{
    if (!IsPlainAscii(name))
        report.add(column, Quoted(name) + " is not plain ASCII");
    report.checkLength(column, name, capacity);
}

void CheckLevels(LineProblems &report, const std::string &levels)
{
    if (levels.empty())
        report.add(LevelsColumn, "no level code");
    std::string seen;
    for (const char code : levels) {
        const std::string shown(1, code);
        if (LevelCodes.find(code) == std::string_view::npos)
            report.add(LevelsColumn, Quoted(shown) + " is not a level code (1, 2, 3, 4, X)");
        else if (seen.find(code) != std::string::npos)
            report.add(LevelsColumn, Quoted(shown) + " is repeated");
        seen += code;
    }
}

} // namespace

BirdCatalogues RecordsFromSource(const std::vector<SourceLine> &lines, std::vector<SourceProblem> &problems)
{
    BirdCatalogues result;
    if (lines.empty())
        return result;
    result.german.resize(lines.size() + 1);
    result.english.resize(lines.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto &fields = lines[i].fields;
        LineProblems report(lines[i].number, problems);
        const std::string &german = fields[GermanNameColumn];
        const std::string &germanShort = fields[GermanShortNameColumn];
        if (german.empty())
            report.add(GermanNameColumn, "empty");
        if (fields[EnglishNameColumn].empty())
            report.add(EnglishNameColumn, "empty");
        CheckGermanName(report, GermanNameColumn, german, decltype(TTLRecord::Name)::capacity);
        CheckGermanName(report, GermanShortNameColumn, germanShort, decltype(TTLRecord::ShortName)::capacity);
        CheckEnglishName(report, EnglishNameColumn, fields[EnglishNameColumn],
                         decltype(TTLRecord::Name)::capacity);
        CheckEnglishName(report, EnglishShortNameColumn, fields[EnglishShortNameColumn],
                         decltype(TTLRecord::ShortName)::capacity);
        CheckLevels(report, fields[LevelsColumn]);

        const StoredGermanNames stored = StoreGermanNames(german, germanShort);
        TTLRecord &ger = result.german[i + 1];
        ger.Name.assign(stored.name);
        ger.ShortName.assign(stored.shortName);
        ger.Levels.assign(fields[LevelsColumn]);
        ger.Umlaut.assign(stored.umlaut);
        TTLRecord &eng = result.english[i + 1];
        eng.Name.assign(fields[EnglishNameColumn]);
        eng.ShortName.assign(fields[EnglishShortNameColumn]);
        eng.Levels.assign(fields[LevelsColumn]);
    }
    return result;
}
