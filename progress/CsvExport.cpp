#include "CsvExport.h"

#include "BirdProgress.h"
#include "ProgressError.h"
#include "ProgressStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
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

std::string Share(const BirdProgress &bird)
{
    if (bird.asked <= 0)
        return {};
    const double percent = 100.0 * std::clamp(bird.right, 0, bird.asked) / bird.asked;
    return std::to_string(std::lround(percent)) + " %";
}

} // namespace

std::string ProgressCsv(ProgressStore &store)
{
    std::string csv = ByteOrderMark;
    AddRow(csv, {"Spieler", "Vogel", "gefragt", "richtig", "Anteil richtig", "zuletzt gefragt",
                 "nächste Fälligkeit", "Stand", "am häufigsten verwechselt mit"});
    for (const std::string &player : store.players())
        for (const BirdProgress &bird : SummarizeBirds(store.answersOf(player)))
            AddRow(csv, {player, bird.bird, std::to_string(bird.asked), std::to_string(bird.right), Share(bird),
                         bird.asked > 0 ? germanDate(localDay(bird.lastSeenUtc)) : std::string(),
                         bird.nextDue ? germanDate(*bird.nextDue) : std::string(), StageName(bird.stage),
                         bird.mostOftenNamedInstead});
    return csv;
}

void ExportProgressCsv(ProgressStore &store, const std::string &path)
{
    const std::string csv = ProgressCsv(store);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(csv.data(), std::streamsize(csv.size()));
    if (file)
        file.close();
    if (!file)
        throw ProgressError("Die Tabelle „" + path + "“ lässt sich nicht schreiben: " +
                            ProgressError::Reason(errno) + ". Wählen Sie einen anderen Ort.");
}
