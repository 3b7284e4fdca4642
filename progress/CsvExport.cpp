#include "CsvExport.h"

#include "BirdNames.h"
#include "BirdProgress.h"
#include "BirdSource.h"
#include "LevelSelection.h"
#include "PlayerOverview.h"
#include "ProgressError.h"
#include "ProgressStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <unordered_map>
#include <vector>

namespace {

// The byte order mark tells Calc and Excel that the text is UTF-8; without it they read it as Latin-1.
const char *const ByteOrderMark = "\xEF\xBB\xBF";
const char *const LineEnd = "\r\n"; // as RFC 4180 has it; spreadsheets read it on every system

const char *StageName(fsrs::Stage stage)
{
    switch (stage) {
    case fsrs::Stage::Learning:
        return "am Lernen";
    case fsrs::Stage::Secure:
        return "sicher";
    case fsrs::Stage::New:
        break;
    }
    return "neu";
}

// One cell as it must stand: an apostrophe before what a spreadsheet would run as a formula (the first
// characters OWASP lists), then quoted, quotes doubled, when it holds a separator, a quote or a line break.
std::string Cell(std::string text)
{
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void AddRow(std::string &csv, const std::vector<std::string> &cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            csv += ';';
        csv += Cell(cells[i]);
    }
    csv += LineEnd;
}

std::string Share(int right, int asked)
{
    if (asked <= 0)
        return {};
    const double percent = 100.0 * std::clamp(right, 0, asked) / asked;
    return std::to_string(std::lround(percent)) + " %";
}

// The German readers' spelling of each stored German full name of the catalogue; the first bird of a name
// decides, as when an answer is judged.
class Spellings
{
public:
    explicit Spellings(const TTLRecords &germanCatalogue)
    {
        for (std::size_t bird = 1; bird < germanCatalogue.size(); ++bird) {
            std::string stored = Trim(germanCatalogue[bird].Name.value());
            spelt.try_emplace(stored, GermanSpelling(stored, germanCatalogue[bird].Umlaut.value()));
        }
    }
    // The name as spelt; as stored when the catalogue does not know it (or it is empty).
    const std::string &operator()(const std::string &stored) const
    {
        const auto found = spelt.find(stored);
        return found == spelt.end() ? stored : found->second;
    }

private:
    std::unordered_map<std::string, std::string> spelt;
};

std::string Day(std::int64_t utcMillis)
{
    return germanDate(localDay(utcMillis));
}

} // namespace

std::string ProgressCsv(ProgressStore &store, const TTLRecords &germanCatalogue)
{
    const Spellings spelt(germanCatalogue);
    std::string csv = ByteOrderMark;
    AddRow(csv, {"Spieler", "Vogel", "gefragt", "richtig", "Anteil richtig", "zuletzt gefragt",
                 "nächste Fälligkeit", "Stand", "am häufigsten verwechselt mit"});
    for (const std::string &player : store.players())
        for (const BirdProgress &bird : SummarizeBirds(store.answersOf(player)))
            AddRow(csv, {player, spelt(bird.bird), std::to_string(bird.asked), std::to_string(bird.right),
                         Share(bird.right, bird.asked), bird.asked > 0 ? Day(bird.lastSeenUtc) : std::string(),
                         bird.nextDue ? germanDate(*bird.nextDue) : std::string(), StageName(bird.stage),
                         spelt(bird.mostOftenNamedInstead)});
    return csv;
}

std::string SummaryCsv(ProgressStore &store, const TTLRecords &germanCatalogue)
{
    struct Level
    {
        std::string caption;
        std::vector<std::string> birds;
    };
    std::vector<Level> levels;
    std::vector<std::string> headings{"Spieler", "Antworten", "Anteil richtig"};
    for (char code : LevelCodes) {
        Level level{std::string("Level ") + code, GermanNamesOfLevel(germanCatalogue, code)};
        if (level.birds.size() <= 1)
            continue; // a level the bird list does not have would be a column of noughts
        for (const char *stage : {" sicher", " am Lernen", " neu"})
            headings.push_back(level.caption + stage);
        levels.push_back(std::move(level));
    }
    headings.insert(headings.end(), {"erster Tag", "letzter Tag"});

    std::string csv = ByteOrderMark;
    AddRow(csv, headings);
    for (const std::string &player : store.players()) {
        const std::vector<AnswerRecord> answers = store.answersOf(player);
        int right = 0;
        for (const AnswerRecord &answer : answers)
            right += answer.right;
        std::vector<std::string> cells{player, std::to_string(answers.size()), Share(right, int(answers.size()))};
        const std::vector<BirdProgress> summary = SummarizeBirds(answers);
        for (const Level &level : levels) {
            const StageCounts counts = CountStages(level.birds, summary);
            for (int count : {counts.secure, counts.learning, counts.fresh})
                cells.push_back(std::to_string(count));
        }
        // The store gives a player's answers in the order of time.
        cells.push_back(answers.empty() ? std::string() : Day(answers.front().utcMillis));
        cells.push_back(answers.empty() ? std::string() : Day(answers.back().utcMillis));
        AddRow(csv, cells);
    }
    return csv;
}

void WriteCsvFile(const std::string &csv, const std::string &path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(csv.data(), std::streamsize(csv.size()));
    if (file)
        file.close();
    if (!file)
        throw ProgressError("Die Tabelle „" + path + "“ lässt sich nicht schreiben: " +
                            ProgressError::Reason(errno) + ". Wählen Sie einen anderen Ort.");
}
