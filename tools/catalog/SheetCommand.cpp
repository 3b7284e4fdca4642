#include "SheetCommand.h"

#include "BirdFiles.h"
#include "BirdPicture.h"
#include "CatalogTool.h"
#include "PdfSheet.h"
#include "SheetBirds.h"
#include "WorkingDirectory.h"

#include <QGuiApplication>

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

bool ParseChoice(const std::string &level, const std::string &language, bool shortNames, SheetChoice &choice,
                 std::ostream &err)
{
    if (level.size() != 1 || std::string("1234X").find(level[0]) == std::string::npos) {
        err << "tirilo-catalog sheet: --level must be 1, 2, 3, 4 or X, not \"" << level << "\"\n";
        return false;
    }
    if (language != "ger" && language != "eng") {
        err << "tirilo-catalog sheet: --language must be ger or eng, not \"" << language << "\"\n";
        return false;
    }
    choice = {level[0], language == "eng", shortNames};
    return true;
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

} // namespace

int SheetCommand(const fs::path &folder, const std::string &level, const std::string &language,
                 bool shortNames, const std::string &output, std::ostream &out, std::ostream &err)
{
    SheetChoice choice;
    if (!ParseChoice(level, language, shortNames, choice, err))
        return ExitUsage;
    if (output.empty()) {
        err << "tirilo-catalog sheet: \"-o FILE.pdf\" is missing\n";
        return ExitUsage;
    }
    BirdCatalogues catalogues;
    try {
        catalogues = ReadBirdCatalogues(folder);
    } catch (const FileError &error) {
        err << error.what() << '\n';
        return ExitFindings;
    }
    const std::vector<SheetBird> birds = SheetBirds(catalogues, choice);
    if (birds.empty()) {
        err << (folder / (choice.english ? EnglishDataFile : GermanDataFile)).string()
            << ": no bird of level " << choice.level << ", nothing written\n";
        return ExitFindings;
    }
    // The pictures are loaded from within folder, so a relative output path is settled first.
    const fs::path target = fs::absolute(output);
    const std::vector<SheetCell> cells = Cells(folder, birds, err);
    const FontsForPrinting fonts;
    if (!fonts.ready()) {
        err << "tirilo-catalog sheet: needs a Qt GUI application for its fonts\n";
        return ExitFindings;
    }
    if (!WritePdfSheet(cells, QString::fromStdString(SheetTitle(choice)),
                       QString::fromStdString(target.string()))) {
        err << output << ": cannot be written\n";
        return ExitFindings;
    }
    const std::size_t pages = (cells.size() + CellsPerSheetPage - 1) / CellsPerSheetPage;
    out << "wrote " << birds.size() << (birds.size() == 1 ? " bird" : " birds") << " on " << pages
        << (pages == 1 ? " page" : " pages") << " to " << output << '\n';
    return ExitOk;
}
