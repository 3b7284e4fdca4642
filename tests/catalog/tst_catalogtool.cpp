/*
 * Tests the build, dump and check commands of tirilo-catalog, run as a program of its own through
 * RunTool and RunToolIn. Lists are written to temporary folders and built into tirilo.dat and
 * avikon.dat, whose 60-byte records the tests read and patch at the field offsets declared below.
 * Check is then run on damaged copies, and each expected finding is looked for among the lines it
 * prints. Data-driven slots pair a _data function, which fills rows, with a slot that fetches one
 * row per run; Damage lets a row carry a function that spoils a freshly built folder.
 */
#include "CatalogFixture.h"
#include "PhotoFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Changes the data files or pictures of a checked folder.
using Damage = std::function<void(const QString &folder)>;
// Registers Damage with the meta-type system, which QTest::addColumn<Damage> and QFETCH need to
// carry it.
Q_DECLARE_METATYPE(Damage)

namespace {

// Three birds of levels 1 and 3, with an umlaut, an eszett and neither; pictures made by the test.
const QByteArray SmallList = QByteArray(SourceHeader) +
                             "Amsel\tAmsel\tCommon Blackbird\tBlackbird\t1234\n"
                             "Grünfink\tGrünfink\tEuropean Greenfinch\tGreenfinch\t1234\n"
                             "Weißstorch\tStorch\tWhite Stork\tStork\t34\n";

// Overwrites bytes of a data file at offset, or cuts the file to offset when bytes is empty.
Damage Patch(const char *file, qint64 offset, const QByteArray &bytes)
{
    // [=] copies file, offset and bytes into the closure, since it runs in checkFindings after the
    // _data function has returned. A failing QVERIFY or QCOMPARE returns from the lambda alone,
    // though the test is still marked failed.
    return [=](const QString &folder) {
        // file names a data file inside folder, such as avikon.dat.
        QFile data(folder + "/" + file);
        QVERIFY(data.open(QIODevice::ReadWrite));
        // Empty bytes mean truncation: Patch("avikon.dat", 120, {}) leaves two 60-byte records.
        if (bytes.isEmpty()) {
            QVERIFY(data.resize(offset));
            return;
        }
        // The bytes overwrite rather than insert, so the file keeps its size unless the write runs
        // past its end, as "abc" at 180 does on a file of three records.
        QVERIFY(data.seek(offset));
        QCOMPARE(data.write(bytes), bytes.size());
    };
}

// A short string as stored: its length byte, then its characters.
QByteArray Stored(const QByteArray &value)
{
    // The size goes into a single char, so this holds only for short values; Stored("Amsel") is
    // the byte 5 followed by the five letters.
    return char(value.size()) + value;
}

// Each record is 60 bytes, so record 2 starts at 60.
constexpr qint64 Record2 = 60;
// Name fills the first 31 bytes: a length byte and up to 30 characters, the capacity build reports
// for names.
constexpr qint64 ShortNameAt = 31;
// 31 plus 21 for ShortName, whose capacity is 20.
constexpr qint64 LevelsAt = 52;
// 52 plus 6 for Levels; the Umlaut field fills bytes 58 and 59, the last of the record.
constexpr qint64 UmlautAt = 58;

} // namespace

class TestCatalogTool : public QObject
{
    Q_OBJECT

private slots:

    void roundTripGivesIdenticalFiles();
    void buildErrors_data();
    void buildErrors();
    void buildReportsEveryError();
    void germanHeader();
    void buildSourceSizeLimit_data();
    void buildSourceSizeLimit();
    void namesNoCodeGivesBack();
    void checkFindings_data();
    void checkFindings();
    void sampleListHasNoFindings();
    void exitStatuses_data();
    void exitStatuses();
};

// Builds the sample list, dumps it, builds the dump again and requires identical data files, so
// build and dump lose nothing between them.
void TestCatalogTool::roundTripGivesIdenticalFiles()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first");
    const QString second = dir.filePath("second");
    QCOMPARE(RunTool({"build", TIRILO_SAMPLE_LIST, "-o", first}).status, 0);

    const ToolRun dump = RunTool({"dump", first});
    QCOMPARE(dump.status, 0);
    // The dump is the list as written, less its comments.
    QStringList written = QString::fromUtf8(ReadAll(TIRILO_SAMPLE_LIST)).split('\n');
    // Only lines starting with '#' are dropped; blank lines stay, so the dump must reproduce them
    // too.
    written.removeIf([](const QString &line) { return line.startsWith('#'); });
    QCOMPARE(dump.out, written.join('\n'));

    WriteAll(dir.filePath("dumped.tsv"), dump.out.toUtf8());
    QCOMPARE(RunTool({"build", dir.filePath("dumped.tsv"), "-o", second}).status, 0);
    for (const char *file : {"tirilo.dat", "avikon.dat"}) {
        // Each file of the sample list is 7200 bytes, that is 120 records of 60 bytes.
        QCOMPARE(ReadAll(first + "/" + file).size(), 100 * 60 + 20 * 60);
        QCOMPARE(ReadAll(second + "/" + file), ReadAll(first + "/" + file));
    }
}

void TestCatalogTool::buildErrors_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("wrong number of fields")
        << QByteArray("Amsel\tAmsel\tCommon Blackbird\t1234")
        << "birds.tsv:3: fields: 4 fields instead of 5; separate the fields with tabs";
    QTest::newRow("one field") << QByteArray("Amsel")
                               << "birds.tsv:3: fields: 1 field instead of 5; separate the fields with tabs";
    // Wintergoldhähnchenweib has 22 characters; its ä counts two bytes, which makes 23, over the
    // short name's 20.
    QTest::newRow("German name too long in ASCII spelling")
        << QByteArray("Wintergoldhähnchen\tWintergoldhähnchenweib\tGoldcrest\tGoldcrest\t4")
        << "birds.tsv:3: German short name: \"Wintergoldhähnchenweib\" is 23 bytes long (ä, ö, ü and ß count "
           "two), more than the 20 bytes its field holds";
    // 30 characters, three of them umlauts at two bytes each, make 33 bytes against a capacity of
    // 30.
    QTest::newRow("German name too long in UTF-8")
        << QByteArray("Östlicher Trauerschnäpperkönig\tSchnäpper\tCollared Flycatcher\tFlycatcher\t4")
        << "birds.tsv:3: German name: \"Östlicher Trauerschnäpperkönig\" is 33 bytes long (ä, ö, ü and ß "
           "count two), more than the 30 bytes its field holds";
    QTest::newRow("German name with other letters")
        << QByteArray("Rotkehlchen\tRötkehlçhen\tEuropean Robin\tRobin\t1234")
        << "birds.tsv:3: German short name: \"Rötkehlçhen\" has characters other than ASCII, ä, ö, ü and ß";
    QTest::newRow("English name too long")
        << QByteArray("Kleinspecht\tKleinspecht\tLesser Spotted Woodpecker of Europe\tWoodpecker\t4")
        << "birds.tsv:3: English name: \"Lesser Spotted Woodpecker of Europe\" is 35 bytes long, more than "
           "the "
           "30 bytes its field holds";
    QTest::newRow("English name not ASCII")
        << QByteArray("Rotkehlchen\tRotkehlchen\tEuropean Röbin\tRobin\t1234")
        << "birds.tsv:3: English name: \"European Röbin\" is not plain ASCII";
    // The level field is read one character per code: 1235 fails on its 5, and 1224 below on its
    // repeated 2.
    QTest::newRow("unknown level code") << QByteArray("Amsel\tAmsel\tCommon Blackbird\tBlackbird\t1235")
                                        << "birds.tsv:3: Levels: \"5\" is not a level code (1, 2, 3, 4, X)";
    QTest::newRow("repeated level code") << QByteArray("Amsel\tAmsel\tCommon Blackbird\tBlackbird\t1224")
                                         << "birds.tsv:3: Levels: \"2\" is repeated";
    // The trailing tab still gives five fields, so the count passes and only the level check
    // fails.
    QTest::newRow("no level code") << QByteArray("Amsel\tAmsel\tCommon Blackbird\tBlackbird\t")
                                   << "birds.tsv:3: Levels: no level code";
}

void TestCatalogTool::buildErrors()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // An older tirilo.dat, which the failing build must leave untouched.
    WriteAll(out + "/tirilo.dat", "old");
    WriteAll(dir.filePath("birds.tsv"),
             QByteArray(SourceHeader) + "Star\tStar\tCommon Starling\tStarling\t1234\n" + line + "\n");

    const ToolRun run = RunToolIn(dir.path(), {"build", "birds.tsv", "-o", "out"});
    QCOMPARE(run.status, 1);
    // The message comes first, then the count of errors and that nothing was written.
    QCOMPARE(run.err, message + "\n1 error, nothing written\n");
    // The old file stays as it was, and no new or temporary file is left behind.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"tirilo.dat"});
    QCOMPARE(ReadAll(out + "/tirilo.dat"), QByteArray("old"));
}

void TestCatalogTool::buildSourceSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    // 16 × 1024 × 1024 = 16777216 bytes, the largest list build accepts; one more and it refuses
    // the file with the error below.
    constexpr qint64 Limit = 16 * 1024 * 1024;
    QTest::newRow("exactly 16 MB") << Limit << 0 << "";
    QTest::newRow("one byte over")
        << Limit + 1 << 1
        << "birds.tsv: cannot be read: it is larger than 16 MB, far more than a bird list\n";
}

// A bird list of one bird, filled up to the size of the row by a long comment.
void TestCatalogTool::buildSourceSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(int, status);
    QFETCH(QString, err);

    QTemporaryDir dir;
    QByteArray list = QByteArray(SourceHeader) + "Star\tStar\tCommon Starling\tStarling\t1234\n#";
    // Fills the comment so the file is exactly size bytes: size - list.size() - 1 letters x plus
    // the closing newline, 16777216 bytes in all for the first row.
    list += QByteArray(size - list.size() - 1, 'x') + '\n';
    WriteAll(dir.filePath("birds.tsv"), list);

    const ToolRun run = RunToolIn(dir.path(), {"build", "birds.tsv", "-o", "out"});
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
    // The data file exists only when the build succeeded, so a refused list writes nothing.
    QCOMPARE(QFile::exists(dir.filePath("out/tirilo.dat")), status == 0);
}

void TestCatalogTool::buildReportsEveryError()
{
    QTemporaryDir dir;
    WriteAll(dir.filePath("birds.tsv"), "# comment\n\nGerman\tEnglish\n"
                                        "Amsel\tAmsel\tCommon Blackbird\tBlackbird\t1239\n"
                                        "Mauerläufer\tMauerläufer\tWallcreeper\n");

    const ToolRun run = RunToolIn(dir.path(), {"build", "birds.tsv", "-o", "out"});
    QCOMPARE(run.status, 1);
    QCOMPARE(
        run.err.split('\n'),
        QStringList({"birds.tsv:3: header: must be the column names \"German name\", \"German short name\", "
                     "\"English name\", \"English short name\", \"Levels\", tab-separated, or their German "
                     "names \"Deutscher Name\", \"Deutscher Kurzname\", \"Englischer Name\", \"Englischer "
                     "Kurzname\", \"Level\"",
                     "birds.tsv:4: Levels: \"9\" is not a level code (1, 2, 3, 4, X)",
                     "birds.tsv:5: fields: 3 fields instead of 5; separate the fields with tabs",
                     "3 errors, nothing written", ""}));
    // With errors, build does not create the output folder at all.
    QVERIFY(!QDir(dir.filePath("out")).exists());
}

void TestCatalogTool::germanHeader()
{
    // A list headed with the German column names, even saved on Windows, builds the same files as with the
    // English ones; dump keeps writing the English header, so that lists made before stay as they are.
    const QByteArray birds = "Amsel\tAmsel\tCommon Blackbird\tBlackbird\t1234\n"
                             "Grünfink\tGrünfink\tEuropean Greenfinch\tGreenfinch\t1\n";
    QTemporaryDir dir;
    // Relative paths below resolve in the temporary folder.
    QDir::setCurrent(dir.path());
    WriteAll("english.tsv", QByteArray(SourceHeader) + birds);
    // German column names, CRLF line endings and a comment must give the same records as the
    // English header.
    WriteAll("german.tsv", "# Mein Garten\r\n\r\nDeutscher Name\tDeutscher Kurzname\tEnglischer Name\t"
                           "Englischer Kurzname\tLevel\r\n" +
                               birds);
    const ToolRun english = RunTool({"build", "english.tsv", "-o", "en"});
    QCOMPARE(english.status, 0);
    const ToolRun german = RunTool({"build", "german.tsv", "-o", "de"});
    QVERIFY2(german.status == 0, qPrintable(german.err));
    for (const char *file : {"/tirilo.dat", "/avikon.dat"}) {
        // Each file must be non-empty, so two builds that both wrote nothing cannot pass as equal.
        QVERIFY(!ReadAll(QString("de") + file).isEmpty());
        QCOMPARE(ReadAll(QString("de") + file), ReadAll(QString("en") + file));
    }
    const ToolRun dump = RunTool({"dump", "de"});
    // The German-headed build dumps with the English header and LF line endings, byte for byte the
    // English list.
    QCOMPARE(dump.out.toUtf8(), QByteArray(SourceHeader) + birds);
}

// Names whose "ue" is no "ü" beside an umlaut, or with an umlaut beside an "ß", are stored in UTF-8 without a
// code; names a code gives back keep their ASCII spelling. Every command takes both.
void TestCatalogTool::namesNoCodeGivesBack()
{
    const QByteArray list = QByteArray(SourceHeader) +
                            "Trauerschnäpper\tSchnäpper\tEuropean Pied Flycatcher\tPied Flycatcher\t12\n"
                            "Mauerläufer\tMauerläufer\tWallcreeper\tWallcreeper\t2\n"
                            "Weißkopfmöwe\tMöwe\tCaspian Gull\tGull\t2\n"
                            "Grünfink\tGrünfink\tEuropean Greenfinch\tGreenfinch\t12\n";
    QTemporaryDir dir;
    WriteAll(dir.filePath("birds.tsv"), list);
    const QString folder = dir.filePath("quiz");
    QCOMPARE(RunTool({"build", dir.filePath("birds.tsv"), "-o", folder}).status, 0);

    const QByteArray german = ReadAll(folder + "/tirilo.dat");
    // Four birds, four records of 60 bytes.
    QCOMPARE(german.size(), 4 * 60);
    // Takes the length byte at offset and that many characters after it, so the result compares
    // directly with Stored.
    const auto field = [&](int record, int offset) {
        return german.mid(record * 60 + offset, 1 + uchar(german[record * 60 + offset]));
    };
    QCOMPARE(field(0, 0), Stored("Trauerschnäpper"));
    QCOMPARE(field(0, ShortNameAt), Stored("Schnäpper"));
    // Trauerschnäpper has a "ue" that is no ü, in Trauer, so it is stored in UTF-8 with an empty
    // Umlaut code.
    QCOMPARE(field(0, UmlautAt), Stored(""));
    QCOMPARE(field(1, 0), Stored("Mauerläufer"));
    // Weißkopfmöwe has both ö and ß, so it too stays UTF-8 with no code.
    QCOMPARE(field(2, 0), Stored("Weißkopfmöwe"));
    QCOMPARE(field(2, UmlautAt), Stored(""));
    // Grünfink has only the ü, so it is stored in its ASCII spelling with the code "u" that gives
    // the ü back.
    QCOMPARE(field(3, 0), Stored("Gruenfink"));
    QCOMPARE(field(3, UmlautAt), Stored("u"));

    const ToolRun dump = RunTool({"dump", folder});
    QCOMPARE(dump.status, 0);
    // The dump gives back the list byte for byte, the ASCII spelling turned into Grünfink again.
    QCOMPARE(dump.out.toUtf8(), list);

    MakePictures(folder);
    // Pictures are named after the UTF-8 name, umlaut included.
    QVERIFY(QFile::exists(folder + "/pics/Trauerschnäpper.jpg"));
    const ToolRun check = RunTool({"check", folder});
    QCOMPARE(check.out, QString("all is well\n"));
    QCOMPARE(check.status, 0);
}

// Each row damages a freshly built and checked folder of SmallList and names one line check must
// print; other findings may appear beside it.
void TestCatalogTool::checkFindings_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("finding");

    QTest::newRow("record counts differ")
        << Patch("avikon.dat", 2 * 60, {}) << "tirilo.dat has 3 records, avikon.dat 2";
    // At 180, the end of three records, "abc" adds 3 bytes that make no whole record.
    QTest::newRow("partial record") << Patch("avikon.dat", 3 * 60, "abc")
                                    << "avikon.dat: 3 bytes behind the last whole record: the file is cut "
                                       "short or was not made as a bird list; make it again with "
                                       "\"tirilo-catalog build\"";
    QTest::newRow("no bird has a level")
        << Damage([](const QString &folder) {
               // Records of nothing but 'a' bytes give no bird a level code, so check reports on
               // both files together.
               WriteAll(folder + "/tirilo.dat", QByteArray(3 * 60, 'a'));
               WriteAll(folder + "/avikon.dat", QByteArray(3 * 60, 'a'));
           })
        << "not a single bird of tirilo.dat or avikon.dat has a level code: the files seem damaged or are no "
           "bird lists; make them again with \"tirilo-catalog build\"";
    QTest::newRow("length byte above capacity")
        << Patch("tirilo.dat", Record2 + ShortNameAt, QByteArray(1, char(21)))
        << "tirilo.dat record 2 \"Gruenfink\": length byte of ShortName is 21, above its capacity 20";
    QTest::newRow("German name neither ASCII nor UTF-8")
        << Patch("tirilo.dat", Record2, Stored("Gr\xfcnfink"))
        << QString::fromUtf8("tirilo.dat record 2 \"Gr\xfcnfink\": Name has characters other than ASCII and "
                             "UTF-8 ä, ö, ü, ß");
    // Stored("7") rewrites only the length byte and first character; the rest of the field keeps
    // its old bytes, hidden by the new length.
    QTest::newRow("unknown level code") << Patch("tirilo.dat", Record2 + LevelsAt, Stored("7"))
                                        << "tirilo.dat record 2 \"Gruenfink\": \"7\" is not a level code";
    QTest::newRow("repeated level code")
        << Patch("avikon.dat", Record2 + LevelsAt, Stored("11"))
        << "avikon.dat record 2 \"European Greenfinch\": level code \"1\" is repeated";
    // X is a valid code, so the finding is the mismatch with tirilo.dat's 1234.
    QTest::newRow("levels differ between files")
        << Patch("avikon.dat", Record2 + LevelsAt, Stored("X"))
        << "avikon.dat record 2 \"European Greenfinch\": levels \"X\" differ from \"1234\" in tirilo.dat";
    QTest::newRow("unknown Umlaut code")
        << Patch("tirilo.dat", Record2 + UmlautAt, Stored("x"))
        << "tirilo.dat record 2 \"Gruenfink\": \"x\" is not an Umlaut code (u, s or none)";
    // Record 2 is on level 1, as Amsel is, so their short names collide there.
    QTest::newRow("German short names collide")
        << Patch("tirilo.dat", Record2 + ShortNameAt, Stored("Amsel"))
        << "level 1, German short names: tirilo.dat record 1 \"Amsel\" and tirilo.dat record 2 \"Gruenfink\" "
           "are both listed as \"Amsel\"";
    // The new name is 25 bytes stored, within Name's 31, and simplifies to Common Blackbird,
    // Amsel's English name.
    QTest::newRow("simplified English names collide")
        << Patch("avikon.dat", Record2, Stored("Western Common Blackbird"))
        << "level 3, English names, simplified: avikon.dat record 1 \"Common Blackbird\" and avikon.dat "
           "record "
           "2 \"Western Common Blackbird\" are both listed as \"Common Blackbird\"";
    // Each picture finding starts with the record and the picture's path as stored.
    const QString amsel = "tirilo.dat record 1 \"Amsel\": picture \"./pics/Amsel.jpg\": ";
    const QString makeItFit = "make it fit with \"tirilo-catalog fit\"";
    QTest::newRow("picture missing")
        << Damage([](const QString &folder) { QVERIFY(QFile::remove(folder + "/pics/Amsel.jpg")); })
        << amsel +
               "Unable to open file \"./pics/Amsel.jpg\": there is no such file; put the bird's photograph "
               "there, made to fit with \"tirilo-catalog fit\"";
    QTest::newRow("picture named in other case")
        << Damage([](const QString &folder) {
               // Only the case differs; check names the file it did find, so it can be renamed.
               QVERIFY(QFile::rename(folder + "/pics/Amsel.jpg", folder + "/pics/Amsel.JPG"));
           })
        << amsel +
               "Unable to open file \"./pics/Amsel.jpg\": there is no such file, only \"Amsel.JPG\"; rename "
               "it to \"Amsel.jpg\", the name must match exactly";
    QTest::newRow("picture saved as PNG beside")
        << Damage([](const QString &folder) {
               QVERIFY(QFile::remove(folder + "/pics/Amsel.jpg"));
               QImage(8, 8, QImage::Format_RGB32).save(folder + "/pics/Amsel.png", "PNG");
           })
        << amsel +
               "Unable to open file \"./pics/Amsel.jpg\": there is no such file, only \"Amsel.png\"; the "
               "quiz needs a JPEG named \"Amsel.jpg\": make it with \"tirilo-catalog fit pics/Amsel.png -o "
               "pics\"";
    QTest::newRow("something else beside")
        << Damage([](const QString &folder) {
               QVERIFY(QFile::remove(folder + "/pics/Amsel.jpg"));
               WriteAll(folder + "/pics/Amsel.txt", "Amsel");
           })
        << amsel +
               "Unable to open file \"./pics/Amsel.jpg\": there is no such file, only \"Amsel.txt\"; the "
               "quiz needs a JPEG named \"Amsel.jpg\": save the photograph as a JPEG, then " +
               makeItFit;
    QTest::newRow("picture is a folder")
        << Damage([](const QString &folder) {
               QVERIFY(QFile::remove(folder + "/pics/Amsel.jpg"));
               QVERIFY(QDir().mkpath(folder + "/pics/Amsel.jpg"));
           })
        << amsel +
               "Unable to open file \"./pics/Amsel.jpg\": it is a folder; put the bird's photograph there, "
               "made to fit with \"tirilo-catalog fit\" instead";
    QTest::newRow("picture empty") << Damage([](const QString &folder) {
        WriteAll(folder + "/pics/Amsel.jpg", "");
    }) << amsel + "JPEG error: the file is empty; save the photograph as a JPEG, then " + makeItFit;
    QTest::newRow("picture a GIF")
        << Damage([](const QString &folder) { WriteAll(folder + "/pics/Amsel.jpg", "GIF89a"); })
        << amsel +
               "JPEG error: the file is a GIF picture, not a JPEG; rename it to \"Amsel.gif\" and make the "
               "JPEG with \"tirilo-catalog fit pics/Amsel.gif -o pics\"";
    QTest::newRow("picture a PNG")
        << Damage([](const QString &folder) {
               // Valid PNG data under the .jpg name; check tells it from a JPEG by its content.
               QImage(8, 8, QImage::Format_RGB32).save(folder + "/pics/Amsel.jpg", "PNG");
           })
        << amsel +
               "JPEG error: the file is a PNG picture, not a JPEG; rename it to \"Amsel.png\" and make the "
               "JPEG with \"tirilo-catalog fit pics/Amsel.png -o pics\"";
    QTest::newRow("picture a HEIC photograph") << Damage([](const QString &folder) {
        WriteAll(folder + "/pics/Amsel.jpg", QByteArray("\0\0\0\x18"
                                                        "ftypheic\0\0\0\0mif1heic",
                                                        24));
    })
                                               << amsel +
                                                      "JPEG error: the file is a HEIC photograph, not a "
                                                      "JPEG; convert it to JPEG with \"heif-convert\" "
                                                      "from Debian's package libheif-examples, then " +
                                                      makeItFit;
    QTest::newRow("picture of unknown kind")
        << Damage([](const QString &folder) { WriteAll(folder + "/pics/Amsel.jpg", "\x01\x02Hallo"); })
        << amsel +
               "JPEG error: the file is not a JPEG (it does not start as one); save the photograph as a "
               "JPEG, then " +
               makeItFit;
    QTest::newRow("a text")
        << Damage([](const QString &folder) { WriteAll(folder + "/pics/Amsel.jpg", "Hallo, Grüße\r\n"); })
        << amsel + "JPEG error: the file is a text, not a JPEG; save the photograph as a JPEG, then " +
               makeItFit;
    QTest::newRow("picture cut short")
        << Damage([](const QString &folder) {
               const QByteArray whole = PhotoBytes(TestPhoto{});
               // The first two thirds of a valid test photo, so the data ends before the picture
               // does.
               WriteAll(folder + "/pics/Amsel.jpg", whole.left(whole.size() * 2 / 3));
           })
        << amsel +
               "JPEG error: the file is cut short: the file ends before the picture does; copy the "
               "photograph again from the camera or phone, then " +
               makeItFit;
    QTest::newRow("picture with damaged data") << Damage([](const QString &folder) {
        QByteArray bytes = PhotoBytes(TestPhoto{});
        // Bytes between two markers, which libjpeg skips with a warning and the quiz does not accept.
        bytes.insert(bytes.indexOf("\xff\xdb"), "garbage");
        WriteAll(folder + "/pics/Amsel.jpg", bytes);
    })
                                               << amsel +
                                                      "JPEG error: the file is damaged (Corrupt JPEG data: 7 "
                                                      "extraneous bytes before marker 0xdb); " +
                                                      makeItFit + ", which makes a clean copy";
    QTest::newRow("picture damaged beyond reading")
        << Damage([](const QString &folder) {
               QByteArray bytes = PhotoBytes(TestPhoto{});
               // The frame's height, right after its marker, length and precision, becomes 0.
               const qsizetype frame = bytes.indexOf("\xff\xc0");
               bytes[frame + 5] = 0, bytes[frame + 6] = 0;
               WriteAll(folder + "/pics/Amsel.jpg", bytes);
           })
        << amsel +
               "JPEG error: the file is damaged: Empty JPEG image (DNL not supported); copy the photograph "
               "again or take another one, then " +
               makeItFit;
    QTest::newRow("picture too large for the quiz")
        << Damage([](const QString &folder) {
               TestPhoto photo;
               // 4200 × 4200 is 17,640,000 pixels, 17.6 megapixels, above the 16.8 the quiz shows.
               photo.width = 4200;
               photo.height = 4200;
               photo.colours = TestPhoto::Colours::Grey;
               WritePhoto(folder + "/pics/Amsel.jpg", photo);
           })
        << amsel +
               "JPEG error: the picture is 4200 × 4200, 17.6 megapixels, more than the quiz shows (16.8 "
               "megapixels); " +
               makeItFit;
    QTest::newRow("picture larger than the frame")
        << Damage([](const QString &folder) {
               TestPhoto photo;
               // 600 × 400 is within the pixel limit but larger than the 400 × 400 frame, a
               // finding without the JPEG error prefix.
               photo.width = 600;
               photo.height = 400;
               WritePhoto(folder + "/pics/Amsel.jpg", photo);
           })
        << amsel + "it is 600 × 400, larger than the 400 × 400 the quiz shows: only its middle is seen; " +
               makeItFit;
}

void TestCatalogTool::checkFindings()
{
    QFETCH(Damage, damage);
    QFETCH(QString, finding);

    QTemporaryDir dir;
    WriteAll(dir.filePath("birds.tsv"), SmallList);
    const QString folder = dir.filePath("quiz");
    QCOMPARE(RunTool({"build", dir.filePath("birds.tsv"), "-o", folder}).status, 0);
    MakePictures(folder);
    // The undamaged folder must pass check, so the finding below comes from the damage alone.
    QCOMPARE(RunTool({"check", folder}).status, 0);

    damage(folder);
    const ToolRun run = RunTool({"check", folder});
    QCOMPARE(run.status, 1);
    // The finding must be one whole line of out; other lines may hold further findings.
    QVERIFY2(run.out.split('\n').contains(finding), qPrintable(run.out));
}

// Builds straight into the temporary folder and adds a picture for every bird; the sample list
// must then pass check with no finding.
void TestCatalogTool::sampleListHasNoFindings()
{
    QTemporaryDir dir;
    QCOMPARE(RunTool({"build", TIRILO_SAMPLE_LIST, "-o", dir.path()}).status, 0);
    MakePictures(dir.path());
    const ToolRun run = RunTool({"check", dir.path()});
    QCOMPARE(run.out, QString("all is well\n"));
    QCOMPARE(run.status, 0);
}

// Status 0 for help, 2 for wrong arguments, shown with the usage text, and 1 when a named file is
// missing or unreadable.
void TestCatalogTool::exitStatuses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");

    QTest::newRow("tool help") << QStringList{"--help"} << 0 << "Usage: tirilo-catalog COMMAND";
    QTest::newRow("command help") << QStringList{"check", "--help"} << 0 << "Usage: tirilo-catalog check DIR";
    QTest::newRow("no command") << QStringList{} << 2 << "Usage: tirilo-catalog COMMAND";
    QTest::newRow("unknown command") << QStringList{"make"} << 2 << "unknown command \"make\"";
    QTest::newRow("folder missing") << QStringList{"dump"} << 2 << "Usage: tirilo-catalog dump DIR";
    QTest::newRow("unknown option") << QStringList{"build", "birds.tsv", "-x"} << 2
                                    << "Usage: tirilo-catalog build";
    QTest::newRow("output folder missing")
        << QStringList{"build", "birds.tsv", "-o"} << 2 << "Usage: tirilo-catalog build";
    QTest::newRow("no data files")
        << QStringList{"check", "nowhere"} << 1
        << "nowhere/tirilo.dat: there is no such file: name the folder of a quiz, or "
           "make its data files with \"tirilo-catalog build LIST -o nowhere\"";
    // nowhere.tsv does not exist in the empty temporary folder: a failure of the run (1), not of
    // the arguments (2).
    QTest::newRow("no source") << QStringList{"build", "nowhere.tsv"} << 1 << "nowhere.tsv: cannot be read";
}

void TestCatalogTool::exitStatuses()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, printed);

    QTemporaryDir dir;
    // An empty temporary folder, so no file named in the arguments exists.
    const ToolRun run = RunToolIn(dir.path(), args);
    QCOMPARE(run.status, status);
    // Out and err are searched together, so the text passes whichever stream it goes to.
    QVERIFY2((run.out + run.err).contains(printed), qPrintable(run.out + run.err));
}

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestCatalogTool)
#include "tst_catalogtool.moc"
