#pragma once

#include "TTLRecord.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

// One bird of a test catalogue, its German and English record side by side (names as stored).
struct TestBird
{
    std::string german;
    std::string germanShort;
    std::string english;
    std::string englishShort;
    std::string levels;
    std::string umlaut;
};

// A record built from plain values, as the data files hold it.
TTLRecord MakeRecord(const std::string &name, const std::string &shortName, const std::string &levels,
                     const std::string &umlaut = {});
// The bytes of a data file of these records.
QByteArray FileBytes(const std::vector<TTLRecord> &records);
void WriteFile(const QString &path, const QByteArray &bytes);
// The bytes of a JPEG of one colour.
QByteArray JpegBytes(int width, int height, bool progressive = false);
// A valid JPEG whose frame header claims another size; nothing else changes.
QByteArray JpegClaimingSize(QByteArray jpeg, int width, int height);
// A JPEG cut in the middle of its first scan's data: every header whole, the picture's data short.
QByteArray JpegCutInScan(const QByteArray &jpeg);
// size bytes of reproducible noise from seed.
QByteArray NoiseBytes(qsizetype size, quint32 seed);
// Writes a small JPEG of one colour.
void WriteJpeg(const QString &path, const QColor &colour, int width = 120, int height = 90);

// A temporary folder with "tirilo.dat", "avikon.dat" and a picture for each bird (unless told otherwise).
class BirdFolder
{
public:
    explicit BirdFolder(const std::vector<TestBird> &birds, bool withPictures = true);
    BirdFolder(); // an empty folder, without data files
    QString path(const QString &relative = {}) const;
    // The picture path of a German name as stored ("./pics/" + name with "_" + ".jpg").
    static QString picturePath(const std::string &germanName);

private:
    QTemporaryDir dir;
};

// Makes folder the working directory while it lives, for the tests of what no folder given means: the
// folder the program starts in. Nothing else changes the working folder.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString &folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString previous;
};

// Twelve birds of level 2, "VogelA" ("Bird A") to "VogelL": a level long enough for a shorter round.
std::vector<TestBird> TwelveLevel2Birds();

// The birds most window tests use: level 2 holds four of them, level 1 two, levels 3 and 4 three, "X" one.
std::vector<TestBird> GardenBirds();
