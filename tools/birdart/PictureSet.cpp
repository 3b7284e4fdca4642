/*
 * Renders plates to files and to one overview image. WritePictures walks the German bird records
 * in order, matches each to its marks entry by trimmed name, paints its plate and saves it as a
 * JPEG under the folder, and throws at the first bird that has no marks. ContactSheet lays every
 * plate out in a captioned grid, and SaveJpeg turns a failed save into an exception.
 */
#include "PictureSet.h"

#include "BirdFiles.h"
#include "BirdNames.h"
#include "PicturePath.h"
#include "Plate.h"

#include <QPainter>

#include <map>

std::vector<WrittenPicture> WritePictures(const std::vector<BirdMarks> &marks,
                                          const std::filesystem::path &folder)
{
    // Points into marks, which stays unchanged for the whole call; a name given twice keeps its
    // last entry.
    std::map<std::string, const BirdMarks *> byName;
    for (const BirdMarks &bird : marks)
        byName[bird.name] = &bird;
    TTLRecords birdsGer, birdsEng;
    LoadBirdFiles(birdsGer, birdsEng, folder);
    std::vector<WrittenPicture> written;
    const NameOptions german;
    // Records are numbered from 1 up to BirdCount, so index 0 is never read here.
    for (int i = 1; i <= BirdCount(birdsGer); ++i) {
        const TTLRecord &record = birdsGer[std::size_t(i)];
        const std::string name = Trim(GermanSpelling(record.Name.value(), record.Umlaut.value()));
        const auto found = byName.find(name);
        if (found == byName.end())
            throw MarksError("no field marks for \"" + name + "\" (record " + std::to_string(i) + ")");
        const std::filesystem::path file = folder / PictureFileName(birdsGer, i, german, birdsGer, birdsEng);
        std::filesystem::create_directories(file.parent_path());
        SaveJpeg(PaintPlate(*found->second), file, 90);
        written.push_back({name, file});
    }
    return written;
}

QImage ContactSheet(const std::vector<BirdMarks> &marks, int columns, int cell)
{
    // Each cell gets a caption strip a seventh of its size below it, and rows round up: 10 plates
    // in 4 columns with a cell of 700 give 3 rows and a sheet of 2800 by 2400.
    const int label = cell / 7, rows = (int(marks.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor("#f4f1ea"));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(label * 6 / 10);
    painter.setFont(font);
    painter.setPen(QColor("#2a2520"));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int x = int(i) % columns * cell, y = int(i) / columns * (cell + label);
        painter.drawImage(QRect(x + 2, y + 2, cell - 4, cell - 4), PaintPlate(marks[i]));
        painter.drawText(QRect(x, y + cell - 2, cell, label), Qt::AlignCenter,
                         QString::fromStdString(marks[i].name));
    }
    return sheet;
}

void SaveJpeg(const QImage &image, const std::filesystem::path &file, int quality)
{
    if (!image.save(QString::fromStdString(file.string()), "JPEG", quality))
        throw std::runtime_error(file.string() + ": cannot be written");
}
