/*
 * Runs the sheet command from request to PDF. Understand checks the command-line values into
 * SheetSettings, and SheetCommand then reads both catalogues and takes the level's birds through
 * SheetBirds. It shuffles them when a seed is set, loads each picture into a cell, and hands
 * Pages' result to WritePdfSheet. Each failed check writes its message to err and returns at once,
 * so nothing is written unless every earlier step passed: usage errors give ExitUsage, and
 * problems with data, pictures, fonts or output give ExitFindings. The order of steps matters,
 * because the shuffle before LoadPictures makes cells, numbers, key and box follow one order.
 */
#include "SheetCommand.h"

#include "BirdFiles.h"
#include "BirdPicture.h"
#include "BirdSource.h"
#include "CatalogueTexts.h"
#include "ExitStatus.h"
#include "PdfSheet.h"
#include "SheetBirds.h"
#include "SheetShuffle.h"
#include "SheetTexts.h"
#include "ToolApplication.h"
#include "ToolText.h"

#include <QCollator>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The request understood: which birds, named how, in which order, how many a page.
struct SheetSettings
{
    SheetChoice choice;
    SheetGrid grid;
    std::optional<std::uint32_t> seed; // the order's seed when shuffled
    // True only when a test's first page should get the box of names; Understand refuses it unless
    // choice.numbers is set too.
    bool choices = false;
};

// Fills settings only when every check passes, in the order level, language, per-page, choices,
// seed. The first failure writes one message to err and returns false, leaving settings as it was.
bool Understand(const SheetRequest &request, SheetSettings &settings, std::ostream &err)
{
    const std::string &level = request.level;
    // Exactly one character from LevelCodes, so "12" or an empty value is refused before level[0]
    // is read.
    if (level.size() != 1 || LevelCodes.find(level[0]) == std::string_view::npos) {
        err << Utf8(QCoreApplication::translate(
                        "SheetCommand", "tirilo-catalog sheet: --level must be 1, 2, 3, 4 or X, not \"%1\"")
                        .arg(Arg(level)))
            << '\n';
        return false;
    }
    if (request.language != "ger" && request.language != "eng") {
        err << Utf8(QCoreApplication::translate(
                        "SheetCommand", "tirilo-catalog sheet: --language must be ger or eng, not \"%1\"")
                        .arg(Arg(request.language)))
            << '\n';
        return false;
    }
    // Only one or two decimal digits ever reach std::stoi, so it cannot throw or overflow; the "0"
    // prefix turns an empty value into 0 ("12" becomes stoi("012") = 12). SheetGridFor's nullopt
    // is the refusal of any count it has no grid for.
    const std::optional<SheetGrid> grid =
        request.perPage.find_first_not_of("0123456789") == std::string::npos && request.perPage.size() <= 2
            ? SheetGridFor(std::stoi("0" + request.perPage))
            : std::nullopt;
    if (!grid) {
        err << Utf8(QCoreApplication::translate(
                        "SheetCommand", "tirilo-catalog sheet: --per-page must be 6, 12 or 20, not \"%1\"")
                        .arg(Arg(request.perPage)))
            << '\n';
        return false;
    }
    if (request.choices && !request.numbers) {
        err << Utf8(QCoreApplication::translate(
                   "SheetCommand",
                   "tirilo-catalog sheet: --choices goes with --numbers: a sheet without numbers shows "
                   "the names already"))
            << '\n';
        return false;
    }
    // Assigned in one step after all flag checks; seed stays empty until the shuffle is settled
    // below.
    settings = {{level[0], request.language == "eng", request.shortNames, request.numbers},
                *grid,
                std::nullopt,
                request.choices};
    if (request.shuffle) {
        // A given --shuffle=SEED is parsed, and a bare --shuffle draws a fresh seed. Only parsing
        // can leave the seed empty, so request.seed always holds a value when the message below
        // reads it.
        settings.seed = request.seed ? ParseShuffleSeed(*request.seed) : DrawShuffleSeed();
        if (!settings.seed) {
            err << Utf8(QCoreApplication::translate(
                            "SheetCommand",
                            "tirilo-catalog sheet: --shuffle=SEED takes a whole number from 0 to 4294967295, "
                            "not \"%1\"")
                            .arg(Arg(*request.seed)))
                << '\n';
            return false;
        }
    }
    return true;
}

// The level's names to pick from, each once, in the order of a German dictionary ("Ä" with "A").
QStringList SortedNames(const std::vector<SheetBird> &birds)
{
    QStringList names;
    for (const SheetBird &bird : birds)
        names << QString::fromStdString(bird.name);
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::sort(names.begin(), names.end(), collator);
    // Sorting comes before removing duplicates, so a name that several birds share in this
    // spelling is listed once, in its sorted place.
    names.removeDuplicates();
    return names;
}

// The birds' pictures as the sheet prints them, and what is wrong with each that the quiz could not show
// either.
struct SheetPictures
{
    std::vector<SheetCell> cells; // a null picture where it cannot be loaded
    QStringList missing;          // "Amsel: picture "./pics/Amsel.jpg": …", one for each
};

// Every bird gets a cell in birds' order, whether its picture loads or not. A failed load leaves
// the default-constructed picture that DrawSheetPicture frames, and adds one line to missing. Only
// PictureError is caught here.
SheetPictures LoadPictures(const fs::path &folder, const std::vector<SheetBird> &birds)
{
    SheetPictures pictures;
    for (const SheetBird &bird : birds) {
        SheetCell cell{{}, QString::fromStdString(bird.name)};
        try {
            cell.picture = LoadBirdPicture(bird.picture, folder.string());
        } catch (const PictureError &error) {
            pictures.missing << QCoreApplication::translate("SheetCommand", "%1: picture \"%2\": %3")
                                    .arg(Arg(bird.name), Arg(bird.picture), PictureErrorText(error));
        }
        pictures.cells.push_back(std::move(cell));
    }
    return pictures;
}

// The levels that birds of records belong to, as the quiz's menu offers them: "1, 3, X".
QString LevelsOf(const TTLRecords &records)
{
    QStringList levels;
    // Codes are listed in LevelCodes' order, each once, when any record's levels contain them.
    for (const char code : LevelCodes)
        if (std::any_of(records.begin(), records.end(), [code](const TTLRecord &bird) {
                return bird.Levels.value().find(code) != std::string::npos;
            }))
            levels << QString(QChar::fromLatin1(code));
    return levels.join(QStringLiteral(", "));
}

// Why a sheet of no bird is not written, and what to ask for instead.
QString NoBirdOfLevel(const std::string &dataFile, char level, const TTLRecords &records)
{
    const QString levels = LevelsOf(records);
    // An empty list means no record carries any level, so another --level would not help; the
    // message points to rebuilding the data files instead.
    if (levels.isEmpty())
        return QCoreApplication::translate(
                   "SheetCommand", "%1: no bird has a level, nothing written; make the data files with "
                                   "\"tirilo-catalog build\"")
            .arg(Arg(dataFile));
    return QCoreApplication::translate(
               "SheetCommand", "%1: no bird of level %2, nothing written; the levels of its birds: %3; "
                               "choose one with --level")
        .arg(Arg(dataFile), QString(QChar::fromLatin1(level)), levels);
}

// What the pages print: a handout's names under its pictures, or a test's numbers with the names in its key.
SheetPages Pages(std::vector<SheetCell> cells, const std::vector<SheetBird> &birds,
                 const SheetSettings &settings)
{
    const SheetChoice &choice = settings.choice;
    // Empty when the birds are not shuffled; KeyDetails then leaves the order out, and a handout
    // gets an empty footnote.
    const QString order = settings.seed ? OrderNote(*settings.seed) : QString();
    SheetPages pages;
    pages.grid = settings.grid;
    if (!choice.numbers) {
        pages.cells = std::move(cells);
        pages.heading = HandoutHeading(choice);
        pages.footnote = order;
        return pages;
    }
    pages.test = true;
    pages.heading = TestHeading(choice);
    pages.keyHeading = KeyHeading(choice);
    pages.keyDetails = KeyDetails(choice, order);
    // Each name moves to the key at the same position and the cell shows its 1-based number, so
    // cell and key line always match: three birds give cells "1", "2", "3" and a key of their
    // three names.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        pages.key << cells[i].name;
        cells[i].name = QString::number(i + 1);
    }
    pages.cells = std::move(cells);
    if (settings.choices)
        pages.choices = SortedNames(birds);
    return pages;
}

} // namespace

int SheetCommand(const fs::path &folder, const SheetRequest &request, std::ostream &out, std::ostream &err)
{
    SheetSettings settings;
    // Usage errors are caught before any file is read.
    if (!Understand(request, settings, err))
        return ExitUsage;
    if (request.output.empty()) {
        err << Utf8(QCoreApplication::translate("SheetCommand",
                                                "tirilo-catalog sheet: \"-o FILE.pdf\" is missing"))
            << '\n';
        return ExitUsage;
    }
    const SheetChoice &choice = settings.choice;
    BirdCatalogues catalogues;
    try {
        catalogues = ReadBirdCatalogues(folder);
    } catch (const FileError &error) {
        err << error.what() << '\n';
        // A catalogue that cannot be read is a finding, not wrong usage; the error's text is
        // passed on as it is.
        return ExitFindings;
    }
    std::vector<SheetBird> birds = SheetBirds(catalogues, choice);
    // Messages name the data file of the chosen language, the catalogue that SheetBirds took the
    // birds from.
    const std::string dataFile = (folder / (choice.english ? EnglishDataFile : GermanDataFile)).string();
    if (birds.empty()) {
        err << Utf8(NoBirdOfLevel(dataFile, choice.level,
                                  choice.english ? catalogues.english : catalogues.german))
            << '\n';
        return ExitFindings;
    }
    // Checked before shuffling or loading, since the count does not depend on order: a level with
    // more than MostSheetChoices birds would overflow the box.
    if (settings.choices && birds.size() > std::size_t(MostSheetChoices)) {
        err << Utf8(QCoreApplication::translate(
                        "SheetCommand",
                        "%1: level %2 has %3 birds, more names than the %4 that the box of --choices "
                        "holds; nothing written")
                        .arg(Arg(dataFile), QString(QChar::fromLatin1(choice.level)),
                             QString::number(birds.size()), QString::number(MostSheetChoices)))
            << '\n';
        return ExitFindings;
    }
    // Shuffled only after every refusal is past, and before loading, so cells, numbers, key and
    // box all follow the seed's order.
    if (settings.seed)
        ShuffleWithSeed(birds, *settings.seed);
    // The pictures are loaded from within folder, so a relative output path is settled first.
    const fs::path target = fs::absolute(request.output);
    // Run within another program, such as a test, the tool prints with that program's application.
    const ToolApplication fonts(true);
    // Asked after fonts exists; without a GUI application no picture is loaded and nothing is
    // painted.
    if (!ToolApplication::canPrint()) {
        err << Utf8(QCoreApplication::translate(
                   "SheetCommand", "tirilo-catalog sheet: needs a Qt GUI application for its fonts"))
            << '\n';
        return ExitFindings;
    }
    SheetPictures pictures = LoadPictures(folder, birds);
    // Without --allow-missing, every problem is listed, then one summary whose %n picks singular
    // or plural, and nothing is written.
    if (!pictures.missing.isEmpty() && !request.allowMissing) {
        for (const QString &missing : pictures.missing)
            err << Utf8(missing) << '\n';
        err << Utf8(
                   QCoreApplication::translate(
                       "SheetCommand",
                       "%n picture(s) missing or unreadable, nothing written: make them with "
                       "\"tirilo-catalog "
                       "fit\" (\"tirilo-catalog check %1\" says what is wrong with each), or print the sheet "
                       "with --allow-missing, which puts a framed \"%2\" in their place",
                       nullptr, int(pictures.missing.size()))
                       .arg(Arg(folder.string()), MissingPicture()))
            << '\n';
        return ExitFindings;
    }
    // With --allow-missing, each missing picture is only a warning, and the run can still end with
    // ExitOk.
    for (const QString &missing : pictures.missing)
        err << Utf8(QCoreApplication::translate("SheetCommand", "warning: %1; the sheet says \"%2\"")
                        .arg(missing, MissingPicture()))
            << '\n';
    // The absolute target is written, while messages keep request.output as it was typed.
    const int pages = WritePdfSheet(Pages(std::move(pictures.cells), birds, settings),
                                    QString::fromStdString(target.string()));
    // A page count of zero from WritePdfSheet stands for a failed write.
    if (pages == 0) {
        err << Utf8(QCoreApplication::translate("SheetCommand", "%1: cannot be written")
                        .arg(Arg(request.output)))
            << '\n';
        return ExitFindings;
    }
    // Counts all birds, since cells whose pictures are missing are printed too.
    out << Utf8(QCoreApplication::translate("SheetCommand", "wrote %n bird(s) on %1 to %2", nullptr,
                                            int(birds.size()))
                    .arg(QCoreApplication::translate("SheetCommand", "%n page(s)", nullptr, pages),
                         Arg(request.output)))
        << '\n';
    // Echoed only when shuffled, whether the seed was given or drawn, so the same order can be
    // asked for again.
    if (settings.seed)
        out << Utf8(QCoreApplication::translate("SheetCommand", "--shuffle=%1 prints the same order again")
                        .arg(*settings.seed))
            << '\n';
    return ExitOk;
}
