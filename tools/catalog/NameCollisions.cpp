/*
 * For each language and each level in LevelCodes, works out the answer list in every variant of
 * name options that can differ and reports two birds of that level whose displayed names are
 * equal. VariantsFor builds the variants, leaving out options that cannot change the list.
 * CollisionsInLanguage keeps, per variant, the first record index shown under each name and
 * reports every later record with that name. A set per level keeps each pair to one finding across
 * variants. German findings come before English ones.
 */
#include "NameCollisions.h"

#include "BirdFiles.h"
#include "BirdNames.h"
#include "BirdSource.h"
#include "RecordCheck.h"
#include "ToolText.h"

#include <map>
#include <set>

namespace {

// One way the answer list can be written for a level: language and name options.
struct ListVariant
{
    NameOptions options;
    QString description;
};

// German gives at most two variants, because simplified ones are skipped; English gives up to
// four. Each language gives fewer at a level where options.shortNamesApply() is false.
std::vector<ListVariant> VariantsFor(char level, bool german)
{
    std::vector<ListVariant> variants;
    for (const bool shortNames : {false, true}) {
        for (const bool simplified : {false, true}) {
            NameOptions options{german, !german, shortNames, level == '1', level == '2', simplified};
            // Options that change nothing at this level or in this language give the same list again.
            if ((shortNames && !options.shortNamesApply()) || (german && simplified))
                continue;
            QString description =
                german ? (shortNames ? QCoreApplication::translate("NameCollisions", "German short names")
                                     : QCoreApplication::translate("NameCollisions", "German names"))
                       : (shortNames ? QCoreApplication::translate("NameCollisions", "English short names")
                                     : QCoreApplication::translate("NameCollisions", "English names"));
            // Only English gets the simplified suffix, since German never reaches here with
            // simplified set.
            if (!german)
                description += simplified ? QCoreApplication::translate("NameCollisions", ", simplified")
                                          : QCoreApplication::translate("NameCollisions", ", not simplified");
            // The description is what a finding prints after the level, such as "English short
            // names, simplified".
            variants.push_back({options, description});
        }
    }
    return variants;
}

void CollisionsInLanguage(std::vector<std::string> &findings, const char *file, const TTLRecords &birds,
                          bool german)
{
    for (const char level : LevelCodes) {
        // Pairs are held as (first index, later index) for the whole level, over all variants. A
        // pair that collides under several variants is reported once, with the description of the
        // first variant that shows it.
        std::set<std::pair<int, int>> reported;
        for (const ListVariant &variant : VariantsFor(level, german)) {
            std::map<std::string, int> firstWithName;
            for (int i = 1; i < static_cast<int>(birds.size()); ++i) {
                if (!birds[static_cast<std::size_t>(i)].belongsTo(level))
                    continue;
                const std::string name = DisplayName(birds, i, variant.options);
                // emplace keeps the first index for a name, so isNew is false when i repeats it.
                // If records 3, 7 and 9 all show "Amsel", the findings are the pairs (3,7) and
                // (3,9), never (7,9).
                const auto [first, isNew] = firstWithName.emplace(name, i);
                if (isNew || !reported.emplace(first->second, i).second)
                    continue;
                findings.push_back(
                    Utf8(QCoreApplication::translate("NameCollisions",
                                                     "level %1, %2: %3 and %4 are both listed as \"%5\"")
                             .arg(Arg(std::string(1, level)), variant.description,
                                  Arg(RecordName(file, birds, static_cast<std::size_t>(first->second))),
                                  Arg(RecordName(file, birds, static_cast<std::size_t>(i))), Arg(name))));
            }
        }
    }
}

} // namespace

std::vector<std::string> NameCollisions(const TTLRecords &birdsGer, const TTLRecords &birdsEng)
{
    std::vector<std::string> findings;
    CollisionsInLanguage(findings, GermanDataFile, birdsGer, true);
    CollisionsInLanguage(findings, EnglishDataFile, birdsEng, false);
    return findings;
}
