/*
 * Converts between the tab-separated source text of a catalogue and its records. ParseBirdSource
 * walks the text line by line, takes the first line that is neither blank nor a comment as the
 * header, keeps each later line with exactly as many fields as SourceColumnNames as a SourceLine
 * and reports the rest in problems. FormatBirdSource writes the header and then one line per index
 * present in both catalogues.
 */
#include "BirdSource.h"

#include "BirdNames.h"

#include <algorithm>

namespace {

std::vector<std::string> SplitFields(std::string_view line)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // When no tab is left, tab is npos and substr takes the rest; so an empty line yields one
        // empty field, and "a\t" yields "a" and "".
        fields.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

std::string JoinFields(const std::vector<std::string> &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : "\t") + fields[i];
    return line + '\n';
}

std::vector<std::string> HeaderFields()
{
    return {SourceColumnNames.begin(), SourceColumnNames.end()};
}

std::string HeaderText()
{
    std::string text;
    for (const char *name : SourceColumnNames)
        text += (text.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return text;
}

} // namespace

std::vector<SourceLine> ParseBirdSource(std::string_view text, std::vector<SourceProblem> &problems)
{
    std::vector<SourceLine> birds;
    bool headerSeen = false;
    int number = 0;
    // The loop stops once start passes the end, so a trailing newline adds no empty last line,
    // while a last line without newline is still read.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Every line is counted, blank and comment lines too, so a problem names the line as an
        // editor shows it.
        ++number;
        // Files saved on Windows end their lines in CR LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // These are skipped before the header check, so comments and blank lines may precede the
        // header.
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> fields = SplitFields(line);
        // Only the first content line is taken as the header; a wrong one is reported and still
        // skipped, and the lines after it are read as birds.
        if (!headerSeen) {
            headerSeen = true;
            if (fields != HeaderFields())
                problems.push_back(
                    {number, "header", "must be the column names " + HeaderText() + ", tab-separated"});
            continue;
        }
        if (fields.size() != SourceColumnNames.size()) {
            problems.push_back({number, "fields",
                                std::to_string(fields.size()) + " fields instead of " +
                                    std::to_string(SourceColumnNames.size())});
            continue;
        }
        SourceLine bird{number, {}};
        // The field count was checked above, so the fields fill the array exactly.
        std::move(fields.begin(), fields.end(), bird.fields.begin());
        birds.push_back(std::move(bird));
    }
    return birds;
}

std::string FormatBirdSource(const TTLRecords &birdsGer, const TTLRecords &birdsEng)
{
    std::string text = JoinFields(HeaderFields());
    // Index 0 is the empty element and is skipped; birds beyond the shorter catalogue are not
    // written.
    const std::size_t count = std::min(birdsGer.size(), birdsEng.size());
    for (std::size_t i = 1; i < count; ++i) {
        const TTLRecord &ger = birdsGer[i];
        // The German record's umlaut code spells both German names, and its Levels are the only
        // ones written.
        const std::string umlaut = ger.Umlaut.value();
        text += JoinFields({GermanSpelling(ger.Name.value(), umlaut),
                            GermanSpelling(ger.ShortName.value(), umlaut), birdsEng[i].Name.value(),
                            birdsEng[i].ShortName.value(), ger.Levels.value()});
    }
    return text;
}
