/*
 * Builds a reproducible synthetic catalogue for the benchmarks and writes it to disk.
 * GenerateBirds draws random German and English names from parallel word lists with a seeded
 * generator. WriteBirdFolder stores both record lists as raw record bytes and gives every German
 * bird a picture file, each a hard link to one JPEG given by the caller, so thousands of pictures
 * take the room of one.
 */
#include "GeneratedBirds.h"

#include "BirdNames.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <unistd.h>

namespace {

// Every generated bird belongs to the levels 1234X, so any of those levels selects the whole
// catalogue.
TTLRecord Record(const std::string &name, const std::string &shortName, const std::string &umlaut)
{
    TTLRecord record{};
    record.Name.assign(name);
    record.ShortName.assign(shortName);
    record.Levels.assign("1234X");
    record.Umlaut.assign(umlaut);
    return record;
}

// "u" when the name contains ae, oe or ue, otherwise "s" when it contains ss, otherwise empty:
// "Afrika-Weissfink" gives "s", "Kuesten-Weissfink" gives "u".
std::string UmlautCode(const std::string &name)
{
    for (const char *pair : {"ae", "oe", "ue"})
        if (name.find(pair) != std::string::npos)
            return "u";
    return name.find("ss") != std::string::npos ? "s" : "";
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The files are the records' own bytes back to back, count × sizeof(TTLRecord), with nothing
// around them.
QByteArray Bytes(const std::vector<TTLRecord> &records)
{
    return QByteArray(reinterpret_cast<const char *>(records.data()),
                      qsizetype(records.size() * sizeof(TTLRecord)));
}

} // namespace

GeneratedCatalogue GenerateBirds(int count, unsigned seed)
{
    // germanBirds and englishBirds are parallel by index, as are regions and englishRegions; both
    // languages use the German kinds.
    static const std::array<const char *, 24> kinds{"Grau",  "Gross", "Klein", "Rot",  "Schwarz", "Weiss",
                                                    "Gruen", "Blau",  "Gelb",  "Wald", "Berg",    "See",
                                                    "Sumpf", "Fluss", "Moor",  "Feld", "Garten",  "Stein",
                                                    "Kurz",  "Lang",  "Zwerg", "Bunt", "Braun",   "Hauben"};
    static const std::array<const char *, 24> germanBirds{
        "meise",   "fink",    "ammer",      "specht",   "taube",  "moewe",       "reiher", "falke",
        "spatz",   "drossel", "lerche",     "schwalbe", "kauz",   "eule",        "ente",   "gans",
        "laeufer", "saenger", "schnaepper", "pieper",   "stelze", "rohrsaenger", "huhn",   "sittich"};
    static const std::array<const char *, 24> englishBirds{
        "Tit",     "Finch",   "Bunting",    "Woodpecker", "Dove",    "Gull",         "Heron", "Falcon",
        "Sparrow", "Thrush",  "Lark",       "Swallow",    "Owlet",   "Owl",          "Duck",  "Goose",
        "Runner",  "Warbler", "Flycatcher", "Pipit",      "Wagtail", "Reed Warbler", "Fowl",  "Parakeet"};
    static const std::array<const char *, 16> regions{
        "Afrika", "Asien", "Alpen", "Tundra", "Steppen", "Kuesten", "Insel", "Wuesten",
        "Tropen", "Nord",  "Sued",  "Ost",    "West",    "Taiga",   "Auen",  "Riff"};
    static const std::array<const char *, 16> englishRegions{
        "common ", "European ", "Eurasian ", "Western ", "Northern ", "African ",  "Asian ",    "Alpine ",
        "Tundra ", "Steppe ",   "Coastal ",  "Island ",  "Desert ",   "Tropical ", "Southern ", "Eastern "};

    // Seeded, so the same count and seed always give the same catalogue.
    std::mt19937 random(seed);
    auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    GeneratedCatalogue birds;
    birds.german.reserve(std::size_t(count));
    birds.english.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::size_t kind = pick(kinds.size()), bird = pick(germanBirds.size()),
                          region = pick(regions.size());
        // Kind "Grau", bird "meise" and region "Alpen" give "Graumeise", "Alpen-Graumeise" and
        // "Alpine Grau Tit". There are 24 × 24 × 16 = 9216 such triples, so 11,000 birds contain
        // repeated names.
        const std::string shortName = std::string(kinds[kind]) + germanBirds[bird];
        std::string name = std::string(regions[region]) + "-" + shortName;
        std::string english = std::string(englishRegions[region]) + kinds[kind] + " " + englishBirds[bird];
        // Some names differ from others only in case, as hand-made catalogues do.
        if (pick(20) == 0) {
            // About one bird in twenty gets both names in lower case.
            name = AsciiLower(name);
            english = AsciiLower(english);
        }
        birds.german.push_back(Record(name, shortName, UmlautCode(name)));
        // The English short name leaves out the region, e.g. "Grau Tit", and has no umlaut code.
        birds.english.push_back(Record(english, std::string(kinds[kind]) + " " + englishBirds[bird], ""));
    }
    return birds;
}

QByteArray PhotoLikeJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(96, 140, 186));
    sky.setColorAt(1, QColor(58, 92, 48));
    painter.fillRect(image.rect(), sky);
    // A fixed seed: the same size always gives the same picture.
    std::mt19937 random(400);
    for (int blob = 0; blob < 40; ++blob) {
        const QPointF centre(random() % width, random() % height);
        QRadialGradient shape(centre, 20 + random() % 80);
        shape.setColorAt(
            0, QColor::fromHsv(int(random() % 360), 120 + int(random() % 100), 90 + int(random() % 140)));
        shape.setColorAt(1, Qt::transparent);
        painter.fillRect(image.rect(), shape);
    }
    painter.end();
    // Grain: one normal offset with deviation 6 added to all three channels of a pixel, clamped to
    // 0–255.
    std::normal_distribution<double> grain(0, 6);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int d = int(grain(random));
            line[x] = qRgb(std::clamp(qRed(line[x]) + d, 0, 255), std::clamp(qGreen(line[x]) + d, 0, 255),
                           std::clamp(qBlue(line[x]) + d, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

bool WriteBirdFolder(const QString &folder, const GeneratedCatalogue &birds, const QByteArray &jpeg)
{
    const QDir dir(folder);
    // Stops at the first failure: the pics folder, then tirilo.dat with the German and avikon.dat
    // with the English records.
    if (!dir.mkpath("pics") || !WriteBytes(dir.filePath("tirilo.dat"), Bytes(birds.german)) ||
        !WriteBytes(dir.filePath("avikon.dat"), Bytes(birds.english)))
        return false;
    const QString photo = dir.filePath("photo.jpg");
    if (!WriteBytes(photo, jpeg))
        return false;
    for (const TTLRecord &bird : birds.german) {
        // The picture's file name is the trimmed German name with spaces as underscores, plus
        // .jpg.
        const std::string file = ReplaceAll(Trim(bird.Name.value()), " ", "_") + ".jpg";
        const QByteArray target = QFile::encodeName(dir.filePath("pics/" + QString::fromStdString(file)));
        // An existing link is accepted, since repeated names map to the same file and the folder
        // may already hold one from an earlier run.
        if (::link(QFile::encodeName(photo).constData(), target.constData()) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}
