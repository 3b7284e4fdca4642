/*
 * Gathers every finding about a quiz folder as ready-to-print lines in the user's language. Both
 * data files are read first, so an unreadable file throws before any check runs. After that come
 * the checks for bytes behind the last whole record and for catalogues in which no bird has a
 * level, followed by the record, name-collision and picture checks, their findings appended in
 * that order.
 */
#include "CatalogueCheck.h"

#include "BirdFiles.h"
#include "CatalogueHealth.h"
#include "DataFiles.h"
#include "NameCollisions.h"
#include "PictureCheck.h"
#include "RecordCheck.h"
#include "ToolText.h"

namespace fs = std::filesystem;

namespace {

// A size that is not a multiple of the record size leaves bytes behind the last whole record, and
// that remainder is the number reported: a file 10 bytes longer than some whole number of records
// reports 10. A size that cannot be determined gives no finding.
void CheckWholeRecords(std::vector<std::string> &findings, const fs::path &file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (!error && size % sizeof(TTLRecord) != 0)
        findings.push_back(
            Utf8(QCoreApplication::translate(
                     "CatalogueCheck",
                     "%1: %2 bytes behind the last whole record: the file is cut short or was not made as a "
                     "bird list; make it again with \"tirilo-catalog build\"")
                     .arg(Arg(file.filename().string()), QString::number(size % sizeof(TTLRecord)))));
}

} // namespace

std::vector<std::string> CheckCatalogue(const fs::path &folder)
{
    const BirdCatalogues catalogues = ReadBirdCatalogues(folder);
    const TTLRecords &birdsGer = catalogues.german;
    const TTLRecords &birdsEng = catalogues.english;
    std::vector<std::string> findings;
    CheckWholeRecords(findings, folder / GermanDataFile);
    CheckWholeRecords(findings, folder / EnglishDataFile);
    // Element 0 of each catalogue is the empty record, so a size above 1 means at least one bird;
    // empty catalogues are not reported as level-less.
    if (NoBirdHasALevel(catalogues) && (birdsGer.size() > 1 || birdsEng.size() > 1))
        findings.push_back(Utf8(
            QCoreApplication::translate(
                "CatalogueCheck", "not a single bird of %1 or %2 has a level code: the files seem damaged or "
                                  "are no bird lists; make them again with \"tirilo-catalog build\"")
                .arg(QString::fromUtf8(GermanDataFile), QString::fromUtf8(EnglishDataFile))));
    for (auto &&part : {RecordFindings(birdsGer, birdsEng), NameCollisions(birdsGer, birdsEng),
                        PictureFindings(folder, birdsGer, birdsEng)})
        findings.insert(findings.end(), part.begin(), part.end());
    return findings;
}
