// The pictures drawn from the field marks.
#include "BirdFiles.h"
#include "BirdMarks.h"
#include "BirdPicture.h"
#include "PicturePath.h"
#include "PictureSet.h"
#include "Plate.h"
#include "PlateProbe.h"
#include "SizeLegend.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <set>
#include <stdexcept>

namespace {

// The data folder named by TIRILO_DATA_DIR; every test that reads birds.tsv or birds.marks builds
// its path from it.
const std::string DataDir = TIRILO_DATA_DIR;

// One bird of the list: its German name from the first field and its English name from the third,
// the two names WriteDataFiles stores.
struct ListedBird
{
    std::string german, english;
};

// The birds of birds.tsv: first and third field of each line but comments, blank lines and the header.
std::vector<ListedBird> ListedBirds()
{
    // An unopened file makes getline fail at once, so the list comes back empty rather than
    // throwing; marksAndListNameTheSameBirds guards against that with its non-empty check.
    std::ifstream list(DataDir + "/birds.tsv");
    std::vector<ListedBird> birds;
    bool header = true;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        // std::exchange hands back the old flag and clears it, so only the first line that is
        // neither blank nor a comment is dropped as the header, however many comments come before
        // it.
        if (std::exchange(header, false))
            continue;
        // QStringList::value gives an empty string for a missing index, so a line with fewer than
        // three fields yields an empty English name instead of failing.
        const QStringList fields = QString::fromStdString(line).split('\t');
        birds.push_back({fields.value(0).toStdString(), fields.value(2).toStdString()});
    }
    return birds;
}

// The stored spelling of a German name and the Umlaut code that gives it back.
TTLRecord Record(const std::string &name)
{
    QString ascii = QString::fromStdString(name);
    // The checks run before the replacements below, which would otherwise remove the very letters
    // being looked for.
    const bool umlauts = ascii.contains(QRegularExpression("[äöüÄÖÜ]"));
    const bool sharpS = ascii.contains(u'ß');
    for (const auto &[from, to] : {std::pair{u"ä", "ae"}, {u"ö", "oe"}, {u"ü", "ue"}, {u"ß", "ss"}})
        ascii.replace(QString::fromUtf16(from), QString::fromLatin1(to));
    TTLRecord record;
    record.Name.assign(ascii.toStdString());
    // Any umlaut gives "u", otherwise a ß gives "s", otherwise the code is empty; a name with both
    // gets "u". For example, "Weißstorch" is stored as "Weissstorch" with code "s", and
    // "Höckerschwan" as "Hoeckerschwan" with code "u".
    record.Umlaut.assign(umlauts ? "u" : sharpS ? "s" : "");
    return record;
}

// Writes tirilo.dat and avikon.dat for birds into folder.
void WriteDataFiles(const QString &folder, const std::vector<ListedBird> &birds)
{
    // Binary mode writes the records byte for byte, with no newline translation inside them.
    std::ofstream ger((folder + "/" + GermanDataFile).toStdString(), std::ios::binary);
    std::ofstream eng((folder + "/" + EnglishDataFile).toStdString(), std::ios::binary);
    for (const ListedBird &bird : birds) {
        const TTLRecord german = Record(bird.german);
        TTLRecord english;
        english.Name.assign(bird.english);
        // Each record goes out as its raw bytes, one sizeof TTLRecord per bird and in the same
        // order in both files, so the i-th German and the i-th English record name the same bird.
        // The English record gets only its Name.
        ger.write(reinterpret_cast<const char *>(&german), sizeof german);
        eng.write(reinterpret_cast<const char *>(&english), sizeof english);
    }
}

// The bark brown of the branch a perched bird sits on.
bool IsBranch(QRgb p)
{
    // Brown means red between 60 and 140, red above green by more than 15, green above blue by
    // more than 12, and blue under 80. For example, (100, 70, 40) passes, while the grey (100,
    // 100, 100) fails both differences.
    return qRed(p) > 60 && qRed(p) < 140 && qRed(p) - qGreen(p) > 15 && qGreen(p) - qBlue(p) > 12 &&
           qBlue(p) < 80;
}

// How often the pattern starts or ends going across (along x) and going down (along y).
std::pair<int, int> PatternEdges(const QImage &image)
{
    // Each pixel is compared with its right and its lower neighbour. A vertical blue stripe 3
    // pixels wide and 10 rows high adds 2 to across in each row, 20 in all, but only 2 to down, at
    // its two ends.
    int across = 0, down = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const bool here = IsPureBlue(image.pixel(x, y));
            across += here != IsPureBlue(image.pixel(x + 1, y));
            down += here != IsPureBlue(image.pixel(x, y + 1));
        }
    return {across, down};
}

} // namespace

class BirdArtTest : public QObject
{
    Q_OBJECT

private slots:
    void marksAndListNameTheSameBirds()
    {
        // Sets ignore order and repeated lines, so only the two collections of names are compared.
        std::set<std::string> listed, described;
        for (const ListedBird &bird : ListedBirds())
            listed.insert(bird.german);
        for (const BirdMarks &bird : ReadMarksFile(DataDir + "/birds.marks"))
            described.insert(bird.name);
        // Without this check, two empty name sets would compare equal and pass.
        QVERIFY(!listed.empty());
        QCOMPARE(described, listed);
    }

    void drawsEveryListedBirdAtItsPicturePath()
    {
        QTemporaryDir folder;
        const std::vector<ListedBird> listed = ListedBirds();
        // The data files must exist before WritePictures runs, since it fails on a listed bird
        // that has no marks (see namesTheBirdWithoutMarks).
        WriteDataFiles(folder.path(), listed);
        const auto written =
            WritePictures(ReadMarksFile(DataDir + "/birds.marks"), folder.path().toStdString());
        // One picture is written for each listed bird.
        QCOMPARE(written.size(), listed.size());

        TTLRecords birdsGer, birdsEng;
        LoadBirdFiles(birdsGer, birdsEng, folder.path().toStdString());
        // Birds are numbered from 1 to BirdCount; each is looked up by the file name that
        // PictureFileName derives from both records.
        for (int i = 1; i <= BirdCount(birdsGer); ++i) {
            const std::string path = PictureFileName(birdsGer, i, NameOptions{}, birdsGer, birdsEng);
            const QImage picture = LoadBirdPicture(path, folder.path().toStdString());
            // Each picture must load, not null, and fit within 400 by 400.
            QVERIFY2(picture.width() <= 400 && picture.height() <= 400 && !picture.isNull(), path.c_str());
        }
    }

    void namesTheBirdWithoutMarks()
    {
        QTemporaryDir folder;
        // Weißstorch is listed but has no marks, so WritePictures must throw a MarksError. The
        // message must carry the name with its ß, not the stored spelling "Weissstorch".
        WriteDataFiles(folder.path(), {{"Amsel", "Blackbird"}, {"Weißstorch", "White Stork"}});
        const auto marks = ParseMarks("Amsel\n  plan=thrush\n", "t.marks");
        try {
            WritePictures(marks, folder.path().toStdString());
            QFAIL("no error");
        } catch (const MarksError &error) {
            QVERIFY2(std::string(error.what()).find("\"Weißstorch\"") != std::string::npos, error.what());
        }
    }

    // Every bird fills its frame as on a field guide's plate, whatever its size: its longest extent
    // covers 70 to 85 percent of the picture, and nothing of it is cut off at the edges.
    void everyBirdFillsTheFrame()
    {
        // Failing birds are collected rather than stopping at the first, so one run reports all of
        // them.
        QStringList wrong;
        for (const BirdMarks &bird : ReadMarksFile(DataDir + "/birds.marks")) {
            QRect box;
            // Silhouette paints the whole bird magenta; joining a 1 by 1 rectangle per magenta
            // pixel gives its bounding box, and joining onto the empty QRect yields just the other
            // rectangle.
            for (const QPoint &p : Pixels(PaintPlate(Silhouette(bird)), IsMagenta))
                box |= QRect(p, QSize(1, 1));
            const int longest = std::max(box.width(), box.height());
            // 280 to 340 of the 400-pixel frame is 70 to 85 percent. A box starting at 0 or ending
            // at 399 touches the edge, which counts as cut off.
            if (longest < 280 || longest > 340 || box.left() <= 0 || box.top() <= 0 || box.right() >= 399 ||
                box.bottom() >= 399)
                wrong << QString("%1 (%2 x %3 at %4, %5)")
                             .arg(QString::fromStdString(bird.name))
                             .arg(box.width())
                             .arg(box.height())
                             .arg(box.left())
                             .arg(box.top());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    // The size is told beside the bird by the everyday bird nearest in length, in grey in the bottom right
    // corner: the larger yardstick is drawn the larger.
    void legendComparesWithTheNearestEverydayBird_data()
    {
        // The rows pin the boundaries between yardsticks: 19 cm is still a sparrow while 21 cm is
        // a blackbird, and 64 cm is a crow while 65 cm is already a goose.
        QTest::addColumn<double>("cm");
        QTest::addColumn<int>("yardstick");
        QTest::newRow("wren") << 9.5 << int(Yardstick::Sparrow);
        QTest::newRow("just_below_blackbird") << 19.0 << int(Yardstick::Sparrow);
        QTest::newRow("starling") << 21.0 << int(Yardstick::Blackbird);
        QTest::newRow("jay") << 34.0 << int(Yardstick::Pigeon);
        QTest::newRow("raven") << 64.0 << int(Yardstick::Crow);
        QTest::newRow("just_above_raven") << 65.0 << int(Yardstick::Goose);
        QTest::newRow("stork") << 102.0 << int(Yardstick::Goose);
    }

    void legendComparesWithTheNearestEverydayBird()
    {
        QFETCH(double, cm);
        QFETCH(int, yardstick);
        // The column holds the enum as an int, so the result is cast the same way.
        QCOMPARE(int(YardstickFor(cm)), yardstick);
    }

    void legendYardstickGrowsWithTheBird()
    {
        // Sky and flight keep perch and ground out of the picture. Only pixels of exactly (128,
        // 128, 128) are counted, in the corner from x 280 and y 300 to the frame's end, where the
        // legend is drawn.
        const auto grey = [](double cm) {
            const QString entry = "  length=%1 plan=thrush setting=sky posture=flight";
            const QImage picture = PaintPlate(OneBird(entry.arg(cm).toStdString()));
            int count = 0;
            for (int y = 300; y < 400; ++y)
                for (int x = 280; x < 400; ++x)
                    count += picture.pixel(x, y) == qRgb(128, 128, 128);
            return count;
        };
        QVERIFY2(grey(12) > 60, qPrintable(QString::number(grey(12))));
        // The 40 cm bird's legend must show more than twice the grey of the 12 cm bird's.
        QVERIFY2(grey(40) > grey(12) * 2, qPrintable(QString("%1 %2").arg(grey(40)).arg(grey(12))));
    }

    // Streaks run along the body, bars across it: on an upright bird streaks stand and bars lie.
    void streaksRunAlongTheBodyAndBarsAcross()
    {
        // White plumage and an upright raptor leave the blue pattern as the only pure blue on a
        // vertical body; the trailing space separates the pattern key appended next.
        const std::string bird =
            "  length=40 plan=raptor posture=upright setting=sky crown=#fff back=#fff breast=#fff ";
        const auto [streakAcross, streakDown] =
            PatternEdges(PaintPlate(OneBird(bird + "breaststreaks=#00f")));
        const auto [barAcross, barDown] = PatternEdges(PaintPlate(OneBird(bird + "breastbars=#00f")));
        // Streaks running down the upright body change colour mostly along x; bars lying across it
        // change mostly along y. Each must win by a factor of 1.3.
        QVERIFY2(streakAcross > streakDown * 1.3,
                 qPrintable(QString("%1 %2").arg(streakAcross).arg(streakDown)));
        QVERIFY2(barDown > barAcross * 1.3, qPrintable(QString("%1 %2").arg(barAcross).arg(barDown)));
    }

    void patternsStayInTheirRegion_data()
    {
        QTest::addColumn<QString>("key");
        // Whether the key's spots should lie as far forward as the breast spots.
        QTest::addColumn<bool>("onBreast");
        QTest::newRow("breast") << "breastspots" << true;
        QTest::newRow("flank") << "flankspots" << false;
        QTest::newRow("back") << "backspots" << false;
    }

    // The breast is the front of the underparts: spots there lie nearer the head than flank or back spots.
    void patternsStayInTheirRegion()
    {
        QFETCH(QString, key);
        QFETCH(bool, onBreast);
        const std::string bird = "  length=25 plan=thrush setting=ground crown=#fff back=#fff breast=#fff ";
        const QImage picture = PaintPlate(OneBird(bird + key.toStdString() + "=#00f"));
        // At least 30 blue pixels, so the mean x below never divides by zero.
        QVERIFY(Count(picture, IsPureBlue) > 30);
        const QImage breast = PaintPlate(OneBird(bird + "breastspots=#00f"));
        double x = 0, breastX = 0;
        int n = 0, m = 0;
        for (int py = 0; py < 400; ++py)
            for (int px = 0; px < 400; ++px) {
                if (IsPureBlue(picture.pixel(px, py)))
                    x += px, ++n;
                if (IsPureBlue(breast.pixel(px, py)))
                    breastX += px, ++m;
            }
        // One pixel of slack: the breast row compares the breast picture with itself, so it passes
        // on equality. Flank and back spots must lie further left, away from the head.
        QCOMPARE(x / n >= breastX / m - 1, onBreast);
    }

    void flightHasNoPerch()
    {
        const std::string bird = "  length=20 plan=songbird setting=branch";
        // Silhouette removes brown from the bird itself, so only the perch can match IsBranch;
        // perched, it must show more than 2000 such pixels.
        QVERIFY(Count(PaintPlate(Silhouette(OneBird(bird))), IsBranch) > 2000);
        const QImage flying = PaintPlate(Silhouette(OneBird(bird + " posture=flight")));
        QCOMPARE(Count(flying, IsBranch), 0);
        // The flying bird must still be drawn, though without any branch.
        QVERIFY(Count(flying, IsMagenta) > 1000);
    }

    // Each bill shape, posture, tail, crest and head shape and each setting draws a picture of its own.
    void everyShapeDrawsItsOwnBird_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("billshape") << "billshape"
                                   << QStringList{"conical", "thin",   "decurved",  "hooked", "crossed",
                                                  "heavy",   "dagger", "spatulate", "needle", "casque"};
        QTest::newRow("posture") << "posture" << QStringList{"perched", "clinging", "headdown",
                                                             "flight",  "swimming", "upright"};
        QTest::newRow("tailshape") << "tailshape"
                                   << QStringList{"square", "forked", "pointed", "rounded", "wedge"};
        QTest::newRow("crestshape") << "crestshape"
                                    << QStringList{"swept", "short", "spike", "tuft", "fan", "round"};
        QTest::newRow("headshape") << "headshape" << QStringList{"round", "flat"};
        QTest::newRow("setting") << "setting" << QStringList{"branch", "trunk", "water", "ground",
                                                             "meadow", "sky",   "reeds", "rock"};
    }

    void everyShapeDrawsItsOwnBird()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, values);
        std::vector<QImage> pictures;
        for (const QString &value : values) {
            const QImage picture = PaintPlate(
                OneBird(("  length=30 plan=songbird crest=#000 " + key + "=" + value).toStdString()));
            // Each picture is checked against every earlier value of its row, so any two values
            // drawing the same image fail, and the message names both.
            for (std::size_t i = 0; i < pictures.size(); ++i)
                QVERIFY2(picture != pictures[i], qPrintable(value + " looks like " + values[int(i)]));
            pictures.push_back(picture);
        }
    }

    // Every colour the file can give shows somewhere on a bird that has a crest and a neck.
    void everyMarkShowsOnThePicture()
    {
        // A long heron with a crest offers every part a place to show.
        const std::string base = "  length=60 plan=heron crest=#333 ";
        const QImage plain = PaintPlate(OneBird(base));
        for (const std::string &key : MarkKeys()) {
            // crest is already set in base, and giving a key twice is an error (see key_twice in
            // tst_birdmarks).
            if (key == "crest")
                continue;
            // Each colour key painted #f0f must change at least one pixel.
            QVERIFY2(PaintPlate(OneBird(base + key + "=#f0f")) != plain, key.c_str());
        }
    }

    void drawsTheSamePictureEveryTime()
    {
        const auto marks = ReadMarksFile(DataDir + "/birds.marks");
        // The first and last sample birds must each draw pixel for pixel the same image on two
        // calls.
        for (const BirdMarks &bird : {marks.front(), marks.back()})
            QCOMPARE(PaintPlate(bird), PaintPlate(bird));
    }
};

QTEST_MAIN(BirdArtTest)
#include "tst_birdart.moc"
