#include "SheetCommand.h"

#include "BirdFiles.h"
#include "BirdPicture.h"
#include "BirdSource.h"
#include "ExitStatus.h"
#include "PdfSheet.h"
#include "SheetBirds.h"
#include "SheetShuffle.h"
#include "SheetTexts.h"
#include "WorkingDirectory.h"

#include <QCollator>
#include <QGuiApplication>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Text on a page needs Qt's fonts, which only a QGuiApplication provides. The tool starts one for the length
// of the command where none runs yet, on the offscreen platform: it shows nothing and needs no display.
class FontsForPrinting
{
public:
    FontsForPrinting()
    {
        if (!QCoreApplication::instance())
            application = std::make_unique<QGuiApplication>(argc, argv);
    }
    bool ready() const { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

private:
    char name[15] = "tirilo-catalog";
    char platformOption[10] = "-platform";
    char platform[10] = "offscreen";
    char *argv[4] = {name, platformOption, platform, nullptr};
    int argc = 3;
    std::unique_ptr<QGuiApplication> application;
};

// The request understood: which birds, named how, in which order, how many a page.
struct SheetSettings
{
    SheetChoice choice;
    SheetGrid grid;
    std::optional<std::uint32_t> seed; // the order's seed when shuffled
    bool choices = false;
};

bool Understand(const SheetRequest &request, SheetSettings &settings, std::ostream &err)
{
    const std::string &level = request.level;
    if (level.size() != 1 || LevelCodes.find(level[0]) == std::string_view::npos) {
        err << "tirilo-catalog sheet: --level must be 1, 2, 3, 4 or X, not \"" << level << "\"\n";
        return false;
    }
    if (request.language != "ger" && request.language != "eng") {
        err << "tirilo-catalog sheet: --language must be ger or eng, not \"" << request.language << "\"\n";
        return false;
    }
    const std::optional<SheetGrid> grid =
        request.perPage.find_first_not_of("0123456789") == std::string::npos && request.perPage.size() <= 2
            ? SheetGridFor(std::stoi("0" + request.perPage))
            : std::nullopt;
    if (!grid) {
        err << "tirilo-catalog sheet: --per-page must be 6, 12 or 20, not \"" << request.perPage << "\"\n";
        return false;
    }
    if (request.choices && !request.numbers) {
        err << "tirilo-catalog sheet: --choices goes with --numbers: a sheet without numbers shows the names "
               "already\n";
        return false;
    }
    settings = {{level[0], request.language == "eng", request.shortNames, request.numbers},
                *grid,
                std::nullopt,
                request.choices};
    if (request.shuffle) {
        settings.seed = request.seed ? ParseShuffleSeed(*request.seed) : DrawShuffleSeed();
        if (!settings.seed) {
            err << "tirilo-catalog sheet: --shuffle=SEED takes a whole number from 0 to 4294967295, not \""
                << *request.seed << "\"\n";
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
    names.removeDuplicates();
    return names;
}

// Each bird's picture, or a null picture with a warning where the quiz could not show it either.
std::vector<SheetCell> Cells(const fs::path &folder, const std::vector<SheetBird> &birds, std::ostream &err)
{
    std::vector<SheetCell> cells;
    // The picture paths are relative to the quiz's folder, as the quiz resolves them.
    const WorkingDirectory inFolder(folder);
    for (const SheetBird &bird : birds) {
        SheetCell cell{{}, QString::fromStdString(bird.name)};
        try {
            cell.picture = LoadBirdPicture(bird.picture);
        } catch (const PictureError &error) {
            err << "warning: " << bird.name << ": picture \"" << bird.picture << "\": " << error.what()
                << "; the sheet says \"Bild fehlt\"\n";
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

// What the pages print: a handout's names under its pictures, or a test's numbers with the names in its key.
SheetPages Pages(std::vector<SheetCell> cells, const std::vector<SheetBird> &birds,
                 const SheetSettings &settings)
{
    const SheetChoice &choice = settings.choice;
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
    for (std::size_t i = 0; i < cells.size(); ++i) {
        pages.key << QString::number(i + 1) + QStringLiteral("  ") + cells[i].name;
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
    if (!Understand(request, settings, err))
        return ExitUsage;
    if (request.output.empty()) {
        err << "tirilo-catalog sheet: \"-o FILE.pdf\" is missing\n";
        return ExitUsage;
    }
    const SheetChoice &choice = settings.choice;
    BirdCatalogues catalogues;
    try {
        catalogues = ReadBirdCatalogues(folder);
    } catch (const FileError &error) {
        err << error.what() << '\n';
        return ExitFindings;
    }
    std::vector<SheetBird> birds = SheetBirds(catalogues, choice);
    const std::string dataFile = (folder / (choice.english ? EnglishDataFile : GermanDataFile)).string();
    if (birds.empty()) {
        err << dataFile << ": no bird of level " << choice.level << ", nothing written\n";
        return ExitFindings;
    }
    if (settings.choices && birds.size() > std::size_t(MostSheetChoices)) {
        err << dataFile << ": level " << choice.level << " has " << birds.size()
            << " birds, more names than the " << MostSheetChoices
            << " that the box of --choices holds; nothing written\n";
        return ExitFindings;
    }
    if (settings.seed)
        ShuffleWithSeed(birds, *settings.seed);
    // The pictures are loaded from within folder, so a relative output path is settled first.
    const fs::path target = fs::absolute(request.output);
    const FontsForPrinting fonts;
    if (!fonts.ready()) {
        err << "tirilo-catalog sheet: needs a Qt GUI application for its fonts\n";
        return ExitFindings;
    }
    const int pages = WritePdfSheet(Pages(Cells(folder, birds, err), birds, settings),
                                    QString::fromStdString(target.string()));
    if (pages == 0) {
        err << request.output << ": cannot be written\n";
        return ExitFindings;
    }
    out << "wrote " << birds.size() << (birds.size() == 1 ? " bird" : " birds") << " on " << pages
        << (pages == 1 ? " page" : " pages") << " to " << request.output << '\n';
    if (settings.seed)
        out << "--shuffle=" << *settings.seed << " prints the same order again\n";
    return ExitOk;
}
