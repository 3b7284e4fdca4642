// The field-mark file and the pictures drawn from it.
#include "BirdFiles.h"
#include "BirdMarks.h"
#include "BirdPicture.h"
#include "PicturePath.h"
#include "PictureSet.h"
#include "Plate.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <set>

namespace {

const std::string DataDir = TIRILO_DATA_DIR;

struct ListedBird
{
    std::string german, english;
};

// The birds of birds.tsv: first and third field of each line but comments, blank lines and the header.
std::vector<ListedBird> ListedBirds()
{
    std::ifstream list(DataDir + "/birds.tsv");
    std::vector<ListedBird> birds;
    bool header = true;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        if (std::exchange(header, false))
            continue;
        const QStringList fields = QString::fromStdString(line).split('\t');
        birds.push_back({fields.value(0).toStdString(), fields.value(2).toStdString()});
    }
    return birds;
}

// The stored spelling of a German name and the Umlaut code that gives it back.
TTLRecord Record(const std::string &name)
{
    QString ascii = QString::fromStdString(name);
    const bool umlauts = ascii.contains(QRegularExpression("[äöüÄÖÜ]"));
    const bool sharpS = ascii.contains(u'ß');
    for (const auto &[from, to] : {std::pair{u"ä", "ae"}, {u"ö", "oe"}, {u"ü", "ue"}, {u"ß", "ss"}})
        ascii.replace(QString::fromUtf16(from), QString::fromLatin1(to));
    TTLRecord record;
    record.Name.assign(ascii.toStdString());
    record.Umlaut.assign(umlauts ? "u" : sharpS ? "s" : "");
    return record;
}

// Writes tirilo.dat and avikon.dat for birds into folder.
void WriteDataFiles(const QString &folder, const std::vector<ListedBird> &birds)
{
    std::ofstream ger((folder + "/" + GermanDataFile).toStdString(), std::ios::binary);
    std::ofstream eng((folder + "/" + EnglishDataFile).toStdString(), std::ios::binary);
    for (const ListedBird &bird : birds) {
        const TTLRecord german = Record(bird.german);
        TTLRecord english;
        english.Name.assign(bird.english);
        ger.write(reinterpret_cast<const char *>(&german), sizeof german);
        eng.write(reinterpret_cast<const char *>(&english), sizeof english);
    }
}

} // namespace

class BirdArtTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAnEntry()
    {
        const auto birds = ParseMarks("# comment\n\nZilpzalp\n  plan=songbird setting=reeds\n"
                                      "\tcrown=#6a6a40 eye=#111\n",
                                      "t.marks");
        QCOMPARE(birds.size(), std::size_t(1));
        QCOMPARE(birds[0].name, std::string("Zilpzalp"));
        QCOMPARE(birds[0].line, 3);
        QCOMPARE(birds[0].setting, Setting::Reeds);
        QCOMPARE(birds[0].colour("crown", {}), QColor(0x6a, 0x6a, 0x40));
        QCOMPARE(birds[0].colour("eye", {}), QColor(0x11, 0x11, 0x11));
        QVERIFY(!birds[0].has("back"));
    }

    void rejectsFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString head = "Amsel\n    plan=thrush\n";
        QTest::newRow("unknown_body_plan") << "Amsel\n  plan=dragon\n"
                                           << "t.marks:2: unknown body plan \"dragon\"";
        QTest::newRow("colour_too_short") << head + "  back=#12345\n"
                                          << "t.marks:3: malformed colour \"#12345\"";
        QTest::newRow("colour_not_hex") << head + "  back=#gg0000\n"
                                        << "t.marks:3: malformed colour \"#gg0000\"";
        QTest::newRow("colour_by_name") << head + "  back=red\n"
                                        << "t.marks:3: malformed colour \"red\"";
        QTest::newRow("unknown_setting") << head + "  setting=moon\n"
                                         << "t.marks:3: unknown setting \"moon\"";
        QTest::newRow("unknown_part") << head + "  beak=#000\n"
                                      << "t.marks:3: unknown mark \"beak\"";
        QTest::newRow("no_equals") << head + "  back\n"
                                   << "t.marks:3: \"back\" is not key=value";
        QTest::newRow("key_twice") << head + "  back=#000 back=#111\n"
                                   << "t.marks:3: \"back\" is given twice";
        QTest::newRow("marks_before_name") << "  plan=thrush\n"
                                           << "t.marks:1: field marks before the first bird";
        QTest::newRow("bird_twice") << head + "Amsel\n  plan=thrush\n"
                                    << "t.marks:3: \"Amsel\" is described twice";
        QTest::newRow("no_plan") << "Amsel\n  back=#000\nStar\n  plan=songbird\n"
                                 << "t.marks:1: \"Amsel\" has no plan";
    }

    void rejectsFaults()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            ParseMarks(text.toStdString(), "t.marks");
            QFAIL("no error");
        } catch (const MarksError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
    }

    void marksAndListNameTheSameBirds()
    {
        std::set<std::string> listed, described;
        for (const ListedBird &bird : ListedBirds())
            listed.insert(bird.german);
        for (const BirdMarks &bird : ReadMarksFile(DataDir + "/birds.marks"))
            described.insert(bird.name);
        QVERIFY(!listed.empty());
        QCOMPARE(described, listed);
    }

    void drawsEveryListedBirdAtItsPicturePath()
    {
        QTemporaryDir folder;
        const std::vector<ListedBird> listed = ListedBirds();
        WriteDataFiles(folder.path(), listed);
        const auto written =
            WritePictures(ReadMarksFile(DataDir + "/birds.marks"), folder.path().toStdString());
        QCOMPARE(written.size(), listed.size());

        TTLRecords birdsGer, birdsEng;
        LoadBirdFiles(birdsGer, birdsEng, folder.path().toStdString());
        const QString home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        for (int i = 1; i <= BirdCount(birdsGer); ++i) {
            const std::string path = PictureFileName(birdsGer, i, NameOptions{}, birdsGer, birdsEng);
            const QImage picture = LoadBirdPicture(path);
            QVERIFY2(picture.width() <= 400 && picture.height() <= 400 && !picture.isNull(), path.c_str());
        }
        QDir::setCurrent(home);
    }

    void namesTheBirdWithoutMarks()
    {
        QTemporaryDir folder;
        WriteDataFiles(folder.path(), {{"Amsel", "Blackbird"}, {"Weißstorch", "White Stork"}});
        const auto marks = ParseMarks("Amsel\n  plan=thrush\n", "t.marks");
        try {
            WritePictures(marks, folder.path().toStdString());
            QFAIL("no error");
        } catch (const MarksError &error) {
            QVERIFY2(std::string(error.what()).find("\"Weißstorch\"") != std::string::npos, error.what());
        }
    }

    void drawsTheSamePictureEveryTime()
    {
        const auto marks = ReadMarksFile(DataDir + "/birds.marks");
        for (const BirdMarks &bird : {marks.front(), marks.back()})
            QCOMPARE(PaintPlate(bird), PaintPlate(bird));
    }
};

QTEST_MAIN(BirdArtTest)
#include "tst_birdart.moc"
