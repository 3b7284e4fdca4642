#include "RecordCheck.h"

#include "AsciiSpelling.h"
#include "BirdFiles.h"
#include "BirdSource.h"

namespace {

template <std::size_t Capacity>
void CheckField(std::vector<std::string> &findings, const std::string &record, const char *field,
                const ShortString<Capacity> &value)
{
    if (value.length > Capacity)
        findings.push_back(record + ": length byte of " + field + " is " + std::to_string(value.length) +
                           ", above its capacity " + std::to_string(Capacity));
}

// German names may be stored in UTF-8 (with no Umlaut code), English names are plain ASCII.
void CheckName(std::vector<std::string> &findings, const std::string &record, const char *field,
               const std::string &value, bool german)
{
    if (german && !IsGermanText(value))
        findings.push_back(record + ": " + field + " has characters other than ASCII and UTF-8 ä, ö, ü, ß");
    else if (!german && !IsPlainAscii(value))
        findings.push_back(record + ": " + field + " is not plain ASCII");
}

void CheckRecord(std::vector<std::string> &findings, const char *file, const TTLRecords &records,
                 std::size_t i)
{
    const TTLRecord &bird = records[i];
    const std::string record = RecordName(file, records, i);
    CheckField(findings, record, "Name", bird.Name);
    CheckField(findings, record, "ShortName", bird.ShortName);
    CheckField(findings, record, "Levels", bird.Levels);
    CheckField(findings, record, "Umlaut", bird.Umlaut);
    const bool german = std::string_view(file) == GermanDataFile;
    CheckName(findings, record, "Name", bird.Name.value(), german);
    CheckName(findings, record, "ShortName", bird.ShortName.value(), german);

    const std::string levels = bird.Levels.value();
    if (levels.empty())
        findings.push_back(record + ": no level code");
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (LevelCodes.find(levels[k]) == std::string_view::npos)
            findings.push_back(record + ": \"" + levels[k] + "\" is not a level code");
        else if (levels.find(levels[k]) < k)
            findings.push_back(record + ": level code \"" + levels[k] + "\" is repeated");
    }
    const std::string umlaut = bird.Umlaut.value();
    if (umlaut != "" && umlaut != "u" && umlaut != "s")
        findings.push_back(record + ": \"" + umlaut + "\" is not an Umlaut code (u, s or none)");
}

} // namespace

std::string RecordName(const char *file, const TTLRecords &records, std::size_t index)
{
    return std::string(file) + " record " + std::to_string(index) + " \"" + records[index].Name.value() +
           "\"";
}

std::vector<std::string> RecordFindings(const TTLRecords &birdsGer, const TTLRecords &birdsEng)
{
    std::vector<std::string> findings;
    if (birdsGer.size() != birdsEng.size())
        findings.push_back(std::string(GermanDataFile) + " has " + std::to_string(BirdCount(birdsGer)) +
                           " records, " + EnglishDataFile + " " + std::to_string(BirdCount(birdsEng)));
    for (std::size_t i = 1; i < birdsGer.size(); ++i)
        CheckRecord(findings, GermanDataFile, birdsGer, i);
    for (std::size_t i = 1; i < birdsEng.size(); ++i) {
        CheckRecord(findings, EnglishDataFile, birdsEng, i);
        // English levels pick the birds when the quiz runs in English; they must pick the same birds.
        if (i < birdsGer.size() && birdsEng[i].Levels.value() != birdsGer[i].Levels.value())
            findings.push_back(RecordName(EnglishDataFile, birdsEng, i) + ": levels \"" +
                               birdsEng[i].Levels.value() + "\" differ from \"" + birdsGer[i].Levels.value() +
                               "\" in " + GermanDataFile);
    }
    return findings;
}
