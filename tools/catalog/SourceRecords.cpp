/*
 * Turns parsed source lines into the German and English catalogues while gathering every problem
 * found. Each line's fields are checked one by one through a LineProblems that stamps the line
 * number and field name on each message. The records are filled whether or not problems were
 * found. Both catalogues hold one record more than there are lines: line i goes to index i + 1,
 * and index 0 keeps a default record. German names pass through StoreGermanNames, English names
 * are stored as given.
 */
#include "SourceRecords.h"

#include "AsciiSpelling.h"
#include "ToolText.h"

#include <string>

namespace {

// Collects the problems of one line, each naming its field.
class LineProblems
{
public:
    // Keeps a reference to the caller's problems vector, so it must not outlive it; problems are
    // appended in the order the checks run.
    LineProblems(int line, std::vector<SourceProblem> &problems) : line(line), problems(problems) {}

    void add(SourceColumn column, const QString &message)
    {
        problems.push_back({line, SourceColumnNames[column], Utf8(message)});
    }

    // A stored name must fit its field; the length byte counts bytes, and ä, ö, ü and ß take two, in UTF-8
    // as in their ASCII spelling.
    void checkLength(SourceColumn column, const std::string &name, std::size_t capacity)
    {
        // size() counts bytes, as the length byte does: a seven-letter name with one ü is 8 bytes.
        // The longer message appears only when non-ASCII characters explain the extra bytes.
        if (name.size() > capacity)
            add(column,
                (IsPlainAscii(name)
                     ? QCoreApplication::translate(
                           "SourceRecords", "\"%1\" is %2 bytes long, more than the %3 bytes its field holds")
                     : QCoreApplication::translate(
                           "SourceRecords", "\"%1\" is %2 bytes long (ä, ö, ü and ß count two), more than "
                                            "the %3 bytes its field holds"))
                    .arg(Arg(name), QString::number(name.size()), QString::number(capacity)));
    }

private:
    int line;
    std::vector<SourceProblem> &problems;
};

void CheckGermanName(LineProblems &report, SourceColumn column, const std::string &name, std::size_t capacity)
{
    // The character check and the length check both run, so one name can get two problems.
    if (!IsGermanText(name))
        report.add(column, QCoreApplication::translate(
                               "SourceRecords", "\"%1\" has characters other than ASCII, ä, ö, ü and ß")
                               .arg(Arg(name)));
    report.checkLength(column, name, capacity);
}

void CheckEnglishName(LineProblems &report, SourceColumn column, const std::string &name,
                      std::size_t capacity)
{
    if (!IsPlainAscii(name))
        report.add(column,
                   QCoreApplication::translate("SourceRecords", "\"%1\" is not plain ASCII").arg(Arg(name)));
    report.checkLength(column, name, capacity);
}

void CheckLevels(LineProblems &report, const std::string &levels)
{
    // An empty field is reported once, and the loop then has nothing to check.
    if (levels.empty())
        report.add(LevelsColumn, QCoreApplication::translate("SourceRecords", "no level code"));
    std::string seen;
    for (const char code : levels) {
        const QString shown = Arg(std::string(1, code));
        // An unknown code is reported each time it appears and never as repeated; a known one is
        // reported as repeated from its second occurrence on, so "1X1" gives one problem, for the
        // second "1".
        if (LevelCodes.find(code) == std::string_view::npos)
            report.add(LevelsColumn, QCoreApplication::translate("SourceRecords",
                                                                 "\"%1\" is not a level code (1, 2, 3, 4, X)")
                                         .arg(shown));
        else if (seen.find(code) != std::string::npos)
            report.add(LevelsColumn,
                       QCoreApplication::translate("SourceRecords", "\"%1\" is repeated").arg(shown));
        seen += code;
    }
}

} // namespace

BirdCatalogues RecordsFromSource(const std::vector<SourceLine> &lines, std::vector<SourceProblem> &problems)
{
    BirdCatalogues result;
    // No lines give empty catalogues, without even the record at index 0.
    if (lines.empty())
        return result;
    // One slot more than there are lines, so that line i fills index i + 1 and index 0 stays a
    // default record.
    result.german.resize(lines.size() + 1);
    result.english.resize(lines.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto &fields = lines[i].fields;
        LineProblems report(lines[i].number, problems);
        // Each column is read by index, so every line's fields must hold all columns.
        const std::string &german = fields[GermanNameColumn];
        const std::string &germanShort = fields[GermanShortNameColumn];
        // Only the two full names must be present; empty short names pass the check.
        if (german.empty())
            report.add(GermanNameColumn, QCoreApplication::translate("SourceRecords", "empty"));
        if (fields[EnglishNameColumn].empty())
            report.add(EnglishNameColumn, QCoreApplication::translate("SourceRecords", "empty"));
        // The capacities come from the record's field types, so the checks follow the stored
        // layout.
        CheckGermanName(report, GermanNameColumn, german, decltype(TTLRecord::Name)::capacity);
        CheckGermanName(report, GermanShortNameColumn, germanShort, decltype(TTLRecord::ShortName)::capacity);
        CheckEnglishName(report, EnglishNameColumn, fields[EnglishNameColumn],
                         decltype(TTLRecord::Name)::capacity);
        CheckEnglishName(report, EnglishShortNameColumn, fields[EnglishShortNameColumn],
                         decltype(TTLRecord::ShortName)::capacity);
        CheckLevels(report, fields[LevelsColumn]);

        // Records are filled even for lines that have problems.
        const StoredGermanNames stored = StoreGermanNames(german, germanShort);
        TTLRecord &ger = result.german[i + 1];
        // The German record gets the names as StoreGermanNames returns them, while the English
        // names go in as written.
        ger.Name.assign(stored.name);
        ger.ShortName.assign(stored.shortName);
        ger.Levels.assign(fields[LevelsColumn]);
        // Only the German record gets Umlaut; both records get the same level codes.
        ger.Umlaut.assign(stored.umlaut);
        TTLRecord &eng = result.english[i + 1];
        eng.Name.assign(fields[EnglishNameColumn]);
        eng.ShortName.assign(fields[EnglishShortNameColumn]);
        eng.Levels.assign(fields[LevelsColumn]);
    }
    return result;
}
