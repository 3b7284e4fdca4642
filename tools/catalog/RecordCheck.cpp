/*
 * Checks the records of the German and English data files and gathers the findings as translated
 * text lines, each naming its record through RecordName. RecordFindings walks both files from
 * record 1 and runs CheckRecord on each record, which checks length bytes, name characters, level
 * codes and Umlaut codes. It then compares each English record's levels with the German record at
 * the same index.
 */
#include "RecordCheck.h"

#include "AsciiSpelling.h"
#include "BirdFiles.h"
#include "BirdSource.h"
#include "ToolText.h"

namespace {

// Only the stored length is compared with the template capacity, giving one finding per field
// whose length byte exceeds it, for example length 40 in a ShortString<30>.
template <std::size_t Capacity>
void CheckField(std::vector<std::string> &findings, const std::string &record, const char *field,
                const ShortString<Capacity> &value)
{
    if (value.length > Capacity)
        findings.push_back(Utf8(
            QCoreApplication::translate("RecordCheck", "%1: length byte of %2 is %3, above its capacity %4")
                .arg(Arg(record), QString::fromUtf8(field), QString::number(value.length),
                     QString::number(Capacity))));
}

// German names may be stored in UTF-8 (with no Umlaut code), English names are plain ASCII.
void CheckName(std::vector<std::string> &findings, const std::string &record, const char *field,
               const std::string &value, bool german)
{
    // german picks the rule: a German name failing IsGermanText gets one finding and an English
    // name failing IsPlainAscii another, never both for one field.
    if (german && !IsGermanText(value))
        findings.push_back(
            Utf8(QCoreApplication::translate("RecordCheck",
                                             "%1: %2 has characters other than ASCII and UTF-8 ä, ö, ü, ß")
                     .arg(Arg(record), QString::fromUtf8(field))));
    else if (!german && !IsPlainAscii(value))
        findings.push_back(Utf8(QCoreApplication::translate("RecordCheck", "%1: %2 is not plain ASCII")
                                    .arg(Arg(record), QString::fromUtf8(field))));
}

void CheckRecord(std::vector<std::string> &findings, const char *file, const TTLRecords &records,
                 std::size_t i)
{
    // The caller must pass i below records.size(); records[i] is not bounds-checked here.
    const TTLRecord &bird = records[i];
    const std::string record = RecordName(file, records, i);
    CheckField(findings, record, "Name", bird.Name);
    CheckField(findings, record, "ShortName", bird.ShortName);
    CheckField(findings, record, "Levels", bird.Levels);
    CheckField(findings, record, "Umlaut", bird.Umlaut);
    // The file name is compared as text with GermanDataFile, so the name rule follows the name
    // passed in and not which vector records is.
    const bool german = std::string_view(file) == GermanDataFile;
    CheckName(findings, record, "Name", bird.Name.value(), german);
    CheckName(findings, record, "ShortName", bird.ShortName.value(), german);

    const std::string levels = bird.Levels.value();
    // An empty level string gets its own finding, because the loop below then has nothing to
    // report.
    if (levels.empty())
        findings.push_back(
            Utf8(QCoreApplication::translate("RecordCheck", "%1: no level code").arg(Arg(record))));
    // find returns the first occurrence, so a position below k marks a repeat: for levels "xyx",
    // at k = 2 find gives 0 and the second x is reported; a third x would be reported as well.
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (LevelCodes.find(levels[k]) == std::string_view::npos)
            findings.push_back(
                Utf8(QCoreApplication::translate("RecordCheck", "%1: \"%2\" is not a level code")
                         .arg(Arg(record), QString(QChar::fromLatin1(levels[k])))));
        else if (levels.find(levels[k]) < k)
            findings.push_back(
                Utf8(QCoreApplication::translate("RecordCheck", "%1: level code \"%2\" is repeated")
                         .arg(Arg(record), QString(QChar::fromLatin1(levels[k])))));
    }
    const std::string umlaut = bird.Umlaut.value();
    // Only an empty code, "u" or "s" passes; anything else is quoted back in the finding.
    if (umlaut != "" && umlaut != "u" && umlaut != "s")
        findings.push_back(
            Utf8(QCoreApplication::translate("RecordCheck", "%1: \"%2\" is not an Umlaut code (u, s or none)")
                     .arg(Arg(record), Arg(umlaut))));
}

} // namespace

std::string RecordName(const char *file, const TTLRecords &records, std::size_t index)
{
    // index is shown as the position in records, starting at 1 as the callers here pass it.
    return Utf8(QCoreApplication::translate("RecordCheck", "%1 record %2 \"%3\"")
                    .arg(QString::fromUtf8(file), QString::number(index), Arg(records[index].Name.value())));
}

std::string RecordCounts(const TTLRecords &birdsGer, const TTLRecords &birdsEng)
{
    // %n picks the plural form from the German count; the English count is a plain number in %3.
    return Utf8(
        QCoreApplication::translate("RecordCheck", "%1 has %n record(s), %2 %3", nullptr, BirdCount(birdsGer))
            .arg(QString::fromUtf8(GermanDataFile), QString::fromUtf8(EnglishDataFile),
                 QString::number(BirdCount(birdsEng))));
}

std::vector<std::string> RecordFindings(const TTLRecords &birdsGer, const TTLRecords &birdsEng)
{
    std::vector<std::string> findings;
    // Unequal sizes are reported once, and both files are still checked in full.
    if (birdsGer.size() != birdsEng.size())
        findings.push_back(RecordCounts(birdsGer, birdsEng));
    // Index 0 is skipped in both files, so the first checked record is 1.
    for (std::size_t i = 1; i < birdsGer.size(); ++i)
        CheckRecord(findings, GermanDataFile, birdsGer, i);
    // The levels comparison stops at the end of the German file; English records beyond it get
    // only CheckRecord.
    for (std::size_t i = 1; i < birdsEng.size(); ++i) {
        CheckRecord(findings, EnglishDataFile, birdsEng, i);
        // English levels pick the birds when the quiz runs in English; they must pick the same birds.
        if (i < birdsGer.size() && birdsEng[i].Levels.value() != birdsGer[i].Levels.value())
            findings.push_back(
                Utf8(QCoreApplication::translate("RecordCheck", "%1: levels \"%2\" differ from \"%3\" in %4")
                         .arg(Arg(RecordName(EnglishDataFile, birdsEng, i)), Arg(birdsEng[i].Levels.value()),
                              Arg(birdsGer[i].Levels.value()), QString::fromUtf8(GermanDataFile))));
    }
    return findings;
}
