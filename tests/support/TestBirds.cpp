/*
 * Fixtures for the bird catalogue tests: records built from strings and dumped as raw bytes into
 * data files, and JPEG bytes that are made, resized in their frame header or cut short. It also
 * makes seeded noise and temporary folders. BirdFolder writes the German and English records side
 * by side into two files, optionally with a one-colour picture per bird at picturePath of its
 * German name. WorkingFolder switches the current directory for a scope.
 */
#include "TestBirds.h"

#include "BirdNames.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTest>

TTLRecord MakeRecord(const std::string &name, const std::string &shortName, const std::string &levels,
                     const std::string &umlaut)
{
    // Value-initialised, so every member starts zeroed or default before the strings are assigned.
    TTLRecord record{};
    record.Name.assign(name);
    record.ShortName.assign(shortName);
    record.Levels.assign(levels);
    record.Umlaut.assign(umlaut);
    return record;
}

QByteArray FileBytes(const std::vector<TTLRecord> &records)
{
    // The file is the records' memory image laid end to end: three records give
    // 3·sizeof(TTLRecord) bytes.
    return QByteArray(reinterpret_cast<const char *>(records.data()),
                      qsizetype(records.size() * sizeof(TTLRecord)));
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On a failed open QVERIFY2 names the path and returns before writing.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QByteArray JpegBytes(int width, int height, bool progressive)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray JpegClaimingSize(QByteArray jpeg, int width, int height)
{
    // After the marker come two length bytes and one precision byte, then height and width, each
    // big-endian. So height sits at +5 and +6 and width at +7 and +8; width 640 becomes 0x02 0x80.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

QByteArray JpegCutInScan(const QByteArray &jpeg)
{
    // A segment's length is big-endian at at+2 and at+3 and counts its own two bytes, so the next
    // marker lies at at + 2 + length.
    const auto length = [&](qsizetype at) {
        return qsizetype(uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    };
    // Walks the segments from the start marker, each a marker and a length that counts itself, to the first
    // scan's header: a search for its marker bytes could hit a table's contents.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && !(uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) == 0xDA))
        at += 2 + length(at);
    // scanData is where the entropy-coded data begins, just past the scan header; without a scan
    // header it is the file's end.
    const qsizetype scanData = at + 4 <= jpeg.size() ? at + 2 + length(at) : jpeg.size();
    // end is the last end-of-image marker.
    const qsizetype end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    // Fewer than two bytes of scan data leave nothing to cut.
    if (scanData + 2 > end) {
        QTest::qFail("the JPEG has no scan data to cut", __FILE__, __LINE__);
        return {};
    }
    // Keeps the headers and half the scan data: with scanData 600 and end 1000, the first 800
    // bytes.
    return jpeg.left(scanData + (end - scanData) / 2);
}

QByteArray NoiseBytes(qsizetype size, quint32 seed)
{
    // A seeded generator repeats its sequence, so the same seed gives the same bytes on every run.
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

void WriteJpeg(const QString &path, const QColor &colour, int width, int height)
{
    // Creates the pics folder that picturePath names, and any parents, under the temporary folder.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY2(image.save(path, "JPEG"), qPrintable(path));
}

BirdFolder::BirdFolder() = default;

BirdFolder::BirdFolder(const std::vector<TestBird> &birds, bool withPictures) : BirdFolder()
{
    std::vector<TTLRecord> german, english;
    int hue = 0;
    for (const TestBird &bird : birds) {
        german.push_back(MakeRecord(bird.german, bird.germanShort, bird.levels, bird.umlaut));
        english.push_back(MakeRecord(bird.english, bird.englishShort, bird.levels));
        if (withPictures)
            WriteJpeg(path(picturePath(bird.german)), QColor::fromHsv((hue += 37) % 360, 200, 200));
    }
    WriteFile(path("tirilo.dat"), FileBytes(german));
    WriteFile(path("avikon.dat"), FileBytes(english));
}

// previous is read in the initialiser, before setCurrent changes the directory.
WorkingFolder::WorkingFolder(const QString &folder) : previous(QDir::currentPath())
{
    QDir::setCurrent(folder);
}

WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(previous);
}

QString BirdFolder::path(const QString &relative) const
{
    // An empty relative path gives the folder itself, as WindowSession passes it to the window.
    return relative.isEmpty() ? dir.path() : dir.filePath(relative);
}

QString BirdFolder::picturePath(const std::string &germanName)
{
    return QString::fromStdString("./pics/" + ReplaceAll(Trim(germanName), " ", "_") + ".jpg");
}

std::vector<TestBird> TwelveLevel2Birds()
{
    std::vector<TestBird> birds;
    // The loop stops after 'A' + 11, so the letters run A to L, each bird with level "2", empty
    // short names and no umlaut.
    for (char letter = 'A'; letter < 'A' + 12; ++letter)
        birds.push_back({std::string("Vogel") + letter, "", std::string("Bird ") + letter, "", "2", ""});
    return birds;
}

std::vector<TestBird> GardenBirds()
{
    return {
        {"Amsel", "Amsel", "Common Blackbird", "Blackbird", "1234", ""},
        {"Blaumeise", "Meise, blau", "Eurasian Blue Tit", "Blue Tit", "2", ""},
        {"Gruenfink", "Gruenling", "European Greenfinch", "Greenfinch", "1234", "u"},
        {"Kohlmeise", "Meise, Kohl", "Great Tit", "great tit", "2", ""},
        {"Mauersegler", "Segler", "Common Swift", "Swift", "34", ""},
        {"Strauss", "Strauss", "Common Ostrich", "Ostrich", "X", "s"},
    };
}
