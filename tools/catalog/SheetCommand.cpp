#include "SheetCommand.h"

#include "BirdFiles.h"
#include "BirdPicture.h"
#include "BirdSource.h"
#include "ExitStatus.h"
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

bool ParseChoice(const SheetRequest &request, SheetChoice &choice, std::ostream &err)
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
    choice = {level[0], request.language == "eng", request.shortNames, request.numbers};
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

int SheetCommand(const fs::path &folder, const SheetRequest &request, std::ostream &out, std::ostream &err)
{
    SheetChoice choice;
    if (!ParseChoice(request, choice, err))
        return ExitUsage;
    if (request.output.empty()) {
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
    const fs::path target = fs::absolute(request.output);
    std::vector<SheetCell> cells = Cells(folder, birds, err);
    // A test shows numbers under the pictures and keeps the names for its last page.
    QStringList key;
    for (std::size_t i = 0; i < cells.size() && choice.numbers; ++i) {
        key << QString::number(i + 1) + "  " + cells[i].name;
        cells[i].name = QString::number(i + 1);
    }
    const FontsForPrinting fonts;
    if (!fonts.ready()) {
        err << "tirilo-catalog sheet: needs a Qt GUI application for its fonts\n";
        return ExitFindings;
    }
    const int pages = WritePdfSheet(cells, QString::fromStdString(SheetTitle(choice)),
                                    QString::fromStdString(target.string()), key);
    if (pages == 0) {
        err << request.output << ": cannot be written\n";
        return ExitFindings;
    }
    out << "wrote " << birds.size() << (birds.size() == 1 ? " bird" : " birds") << " on " << pages
        << (pages == 1 ? " page" : " pages") << " to " << request.output << '\n';
    return ExitOk;
}
