/*
 * Tests the catalog program's "fit" command from outside, as a separate process run on photographs
 * that the fixture helpers write into temporary folders. Each test writes a TestPhoto, or
 * deliberately bad bytes, and runs fit with "-o" naming a pictures folder. It then compares the
 * exit status and the exact report on stdout and stderr. MadePicture reads the result back only if
 * it is a 400 × 400 baseline JPEG, and ColoursSeen turns sampled pixels into letters so that a
 * whole layout compares as one string. Rows come from each *_data slot and are read with QFETCH;
 * the memory test forks its own child so that wait4 reports that child's peak memory.
 */
#include "CatalogFixture.h"
#include "Memory.h"
#include "PhotoFixture.h"
#include "QtPictureReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets TestPhoto be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TestPhoto)

namespace {

// The four colours differ by far more than Near's tolerance of 12 in at least one channel, so a
// sampled pixel matches at most one of them.
const QRgb Red = qRgb(220, 30, 30);
const QRgb Green = qRgb(30, 200, 40);
const QRgb Blue = qRgb(30, 40, 220);
const QRgb Yellow = qRgb(230, 220, 30);
const QRgb Grey = QRgb(0xff808080);

// The colour a letter stands for in the rows: R, G, B, Y, and "." for the padding.
QRgb Colour(QChar letter)
{
    // A character outside Latin-1 becomes 0 here and, like '.', falls to the default.
    switch (letter.toLatin1()) {
    case 'R':
        return Red;
    case 'G':
        return Green;
    case 'B':
        return Blue;
    case 'Y':
        return Yellow;
    default:
        return Grey;
    }
}

// JPEG keeps colours only nearly; each channel may differ a little.
bool Near(QRgb a, QRgb b)
{
    // The bound is inclusive and alpha is ignored: (228, 35, 25) is near Red, since it differs by
    // 8, 5 and 5.
    return qAbs(qRed(a) - qRed(b)) <= 12 && qAbs(qGreen(a) - qGreen(b)) <= 12 &&
           qAbs(qBlue(a) - qBlue(b)) <= 12;
}

QString Describe(QRgb c)
{
    // Used only to make failure messages readable.
    return QString("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The four quadrants of a stored photograph in their own colours: red, green / blue, yellow.
QRgb Quadrants(int x, int y, int w, int h)
{
    // The halves are integer halves: for 800 × 600, (399, 299) is Red and (400, 300) is Yellow.
    return y < h / 2 ? (x < w / 2 ? Red : Green) : (x < w / 2 ? Blue : Yellow);
}

// Whether the file is a baseline JPEG: its frame is SOF0, not the progressive SOF2.
bool IsBaseline(const QByteArray &jpeg)
{
    // An empty array or any data not starting with the first pair fails, so a PNG or a missing
    // file ends up as a null picture.
    return jpeg.startsWith("\xff\xd8") && jpeg.contains("\xff\xc0") && !jpeg.contains("\xff\xc2");
}

// The picture fit made, checked for size and form.
QImage MadePicture(const QString &path)
{
    const QByteArray bytes = ReadAll(path);
    // Wrong form and missing output both give a null QImage, so callers need only one isNull test.
    if (!IsBaseline(bytes))
        return {};
    QImage picture = QImage::fromData(bytes, "JPG");
    // A picture of any other size, such as 400 × 300, is also returned null.
    return picture.size() == QSize(400, 400) ? picture : QImage();
}

// Makes the picture of the photograph with fit and the options; the letters of the colours seen at the
// places ("?" for another colour), or the error when fit made no 400 × 400 baseline JPEG.
QString ColoursSeen(const TestPhoto &photo, const QStringList &options, const QList<QPoint> &places)
{
    // The folder is removed when the function returns, so the picture is read and sampled before
    // then.
    QTemporaryDir dir;
    WritePhoto(dir.filePath("photo.jpg"), photo);
    // The options go after the output folder, for example "fit photo.jpg -o pics --pad".
    const ToolRun run =
        RunTool(QStringList{"fit", dir.filePath("photo.jpg"), "-o", dir.filePath("pics")} + options);
    const QImage picture = MadePicture(dir.filePath("pics/photo.jpg"));
    // Returning stderr in place of letters makes a failed QCOMPARE show fit's own message.
    if (run.status != 0 || picture.isNull())
        return "not made: " + run.err;
    QString seen;
    for (const QPoint place : places) {
        const QString letters = "RGBY.";
        // find_if takes the first letter whose colour is near the pixel; if none is, the end
        // iterator gives '?'.
        const auto match = std::find_if(letters.begin(), letters.end(), [&](QChar letter) {
            return Near(picture.pixel(place), Colour(letter));
        });
        seen += match == letters.end() ? QChar('?') : *match;
    }
    return seen;
}

// The peak resident memory of a child process, read from wait4.
struct ChildRun
{
    // Stays -1 when the child did not exit normally or wait4 failed, and peakKiB then stays 0.
    int status = -1;
    // Filled from ru_maxrss, which Linux reports in kilobytes.
    long peakKiB = 0;
};

// Runs args[0] as a program path with the remaining arguments and returns its exit status and peak
// resident memory. Unlike the fixture's runners, it waits for this one child with wait4, so the
// usage figures belong to that child alone.
ChildRun RunChild(const QStringList &args)
{
    // The strings live in their own vector, which is not changed after the next loop takes
    // pointers into it, so the char pointers stay valid until execv.
    std::vector<std::string> arguments;
    for (const QString &arg : args)
        arguments.push_back(arg.toStdString());
    std::vector<char *> argv;
    for (std::string &arg : arguments)
        argv.push_back(arg.data());
    // execv needs the argument array to end with a null pointer.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // execv does not search PATH, so args[0] must be a full path, such as
        // TIRILO_CATALOG_PROGRAM.
        execv(argv[0], argv.data());
        // _exit rather than exit, so the forked child runs none of the parent's atexit handlers
        // and flushes no copied stdio buffers; 127 marks a failed exec.
        _exit(127);
    }
    ChildRun run;
    int status = 0;
    rusage usage{};
    pid_t waited;
    // A signal that interrupts the wait makes wait4 return -1 with EINTR; retrying keeps the
    // child's status and usage from being lost.
    while ((waited = wait4(child, &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    // A child ended by a signal records nothing, so status stays -1 and the caller's QCOMPARE with
    // 0 fails.
    if (waited == child && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
        run.peakKiB = usage.ru_maxrss;
    }
    return run;
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestPhotoFit : public QObject
{
    Q_OBJECT

private slots:
    void inputKinds_data();
    void inputKinds();
    void orientation_data();
    void orientation();
    void placement_data();
    void placement();
    void largePhotographIsReadScaledInLittleMemory();
    void otherFormats_data();
    void otherFormats();
    void deepPngBeyondQtsLimitIsReadReduced();
    void brokenPhotographsAmongGoodOnes();
    void picturesOfTheSameNameClash();
    void existingPicturesAreKept();
    void secondRunKeepsWhatTheFirstMade();
    void wrongUsage_data();
    void wrongUsage();
};

// One photo is changed from row to row, and each newRow copies its current state. Changes
// therefore carry on: "progressive" is reset before the CMYK rows, and the last row keeps the YCCK
// row's Blue.
void TestPhotoFit::inputKinds_data()
{
    QTest::addColumn<TestPhoto>("photo");
    QTest::addColumn<QRgb>("colour");

    // Each colour is captured by value, so every pixel function returns one fixed colour wherever
    // it is sampled.
    const auto uniform = [](QRgb colour) { return [colour](int, int) { return colour; }; };
    TestPhoto photo;
    photo.width = 900;
    photo.height = 700;
    photo.pixel = uniform(Yellow);
    QTest::newRow("baseline colour") << photo << Yellow;
    photo.progressive = true;
    QTest::newRow("progressive colour") << photo << Yellow;
    photo.progressive = false;
    photo.colours = TestPhoto::Colours::Grey;
    // The expected colour is qGray of Yellow in all three channels, so the row passes only if the
    // grey file comes out within 12 of that luminance.
    QTest::newRow("greyscale") << photo << qRgb(qGray(Yellow), qGray(Yellow), qGray(Yellow));
    photo.progressive = true;
    QTest::newRow("progressive greyscale") << photo << qRgb(qGray(Yellow), qGray(Yellow), qGray(Yellow));
    photo.progressive = false;
    photo.colours = TestPhoto::Colours::Cmyk;
    QTest::newRow("Adobe CMYK") << photo << Yellow;
    photo.colours = TestPhoto::Colours::Ycck;
    photo.pixel = uniform(Blue);
    QTest::newRow("Adobe YCCK") << photo << Blue;
    // At 120 × 90 both sides are under 400, so fit must enlarge; a uniform colour keeps the
    // expected colour at every sampled place.
    photo.width = 120;
    photo.height = 90;
    photo.colours = TestPhoto::Colours::Rgb;
    QTest::newRow("smaller than the square") << photo << Blue;
}

void TestPhotoFit::inputKinds()
{
    QFETCH(TestPhoto, photo);
    QFETCH(QRgb, colour);

    QTemporaryDir dir;
    WritePhoto(dir.filePath("photo.jpg"), photo);
    const ToolRun run = RunTool({"fit", dir.filePath("photo.jpg"), "-o", dir.filePath("pics")});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QImage picture = MadePicture(dir.filePath("pics/photo.jpg"));
    QVERIFY(!picture.isNull());
    // Samples near the top-left corner, at the centre and near the bottom-right corner, all inside
    // the 400 square.
    for (const QPoint at : {QPoint(5, 5), QPoint(200, 200), QPoint(394, 394)})
        QVERIFY2(Near(picture.pixel(at), colour), qPrintable(Describe(picture.pixel(at))));
}

// Each expected string gives the stored quadrant seen at the four sample places. For 6, turning R
// G / B Y clockwise gives B R / Y G, hence "BRYG".
void TestPhotoFit::orientation_data()
{
    QTest::addColumn<QByteArray>("exif");
    QTest::addColumn<QString>("seen");

    // What is seen top left, top right, bottom left and bottom right of the stored quadrants R G / B Y.
    QTest::newRow("1 as stored") << ExifPayload(1) << "RGBY";
    QTest::newRow("2 mirrored") << ExifPayload(2) << "GRYB";
    QTest::newRow("3 upside down") << ExifPayload(3) << "YBGR";
    QTest::newRow("4 mirrored upside down") << ExifPayload(4) << "BYRG";
    QTest::newRow("5 transposed") << ExifPayload(5) << "RBGY";
    QTest::newRow("6 turned right") << ExifPayload(6) << "BRYG";
    QTest::newRow("7 transversed") << ExifPayload(7) << "YGBR";
    QTest::newRow("8 turned left") << ExifPayload(8) << "GYRB";
    QTest::newRow("6 big-endian") << ExifPayload(6, true) << "BRYG";
    QTest::newRow("8 big-endian") << ExifPayload(8, true) << "GYRB";
    // This row and the three after it give a cut-off entry, an unreachable directory offset, an
    // unknown value and a non-Exif payload; each is expected to leave the photograph as stored
    // rather than fail.
    QTest::newRow("entry cut off") << ExifPayload(6).left(24) << "RGBY";
    QTest::newRow("directory far outside")
        << ExifPayload(6).replace(10, 4, QByteArray("\xff\xff\xff\x7f", 4)) << "RGBY";
    QTest::newRow("value out of range") << ExifPayload(9) << "RGBY";
    QTest::newRow("no Exif header") << QByteArray("XMP\0abc", 7) << "RGBY";
}

// With --pad, 800 × 600 becomes 400 × 300 placed at rows 50 to 350, or 300 × 400 at columns 50 to
// 350 when turned. Either way the places at 100 and 300 land inside one quadrant each.
void TestPhotoFit::orientation()
{
    QFETCH(QByteArray, exif);
    QFETCH(QString, seen);

    TestPhoto photo;
    photo.width = 800;
    photo.height = 600;
    photo.exif = exif;
    photo.pixel = [](int x, int y) { return Quadrants(x, y, 800, 600); };
    // Padded, the whole photograph is seen, whichever way it stands.
    QCOMPARE(ColoursSeen(photo, {"--pad"}, {{100, 100}, {300, 100}, {100, 300}, {300, 300}}), seen);
}

// The photograph is 1200 × 400 with stripes 400 wide. Because its height equals the square's side,
// the crop takes 400 columns at full size.
void TestPhotoFit::placement_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("seen");

    // Three stripes, red, green and blue, across a photograph three times as wide as high. Seen: left edge,
    // middle, right edge, and the top middle of the square.
    QTest::newRow("middle by default") << QStringList{} << "GGGG";
    // By default the square is columns 400 to 800, which are all green.
    QTest::newRow("--crop is the default") << QStringList{"--crop"} << "GGGG";
    QTest::newRow("on the left edge") << QStringList{"--crop-at", "0,50"} << "RRRR";
    QTest::newRow("on the right edge") << QStringList{"--crop-at", "100,50"} << "BBBB";
    // Taken as the centre, 90% of 1200 is 1080, which would reach past 1200; the square is held at
    // columns 800 to 1200, so all four places are blue.
    QTest::newRow("near the edge kept inside") << QStringList{"--crop-at", "90,10"} << "BBBB";
    // Taken as the centre, 60% is 720, giving columns 520 to 920. The places at x 8 and 200 fall
    // at 528 and 720, which are green, and x 392 falls at 912, which is blue.
    QTest::newRow("between two stripes") << QStringList{"--crop-at", "60,50"} << "GGBG";
    // Padded, the photograph is 400 × 133 at rows 133 to 267, so (200, 8) falls in the grey
    // padding.
    QTest::newRow("whole photograph padded") << QStringList{"--pad"} << "RGB.";
}

void TestPhotoFit::placement()
{
    QFETCH(QStringList, options);
    QFETCH(QString, seen);

    TestPhoto photo;
    photo.width = 1200;
    photo.height = 400;
    photo.pixel = [](int x, int) { return x < 400 ? Red : x < 800 ? Green : Blue; };
    QCOMPARE(ColoursSeen(photo, options, {{8, 200}, {200, 200}, {392, 200}, {200, 8}}), seen);
}

// Runs through RunChild instead of RunTool so that the peak memory measured is that of the fit
// process alone.
void TestPhotoFit::largePhotographIsReadScaledInLittleMemory()
{
    QTemporaryDir dir;
    // 24 megapixels, as a current camera writes them, stored on its side with the Exif tag to turn it.
    TestPhoto photo;
    photo.width = 6000;
    photo.height = 4000;
    photo.exif = ExifPayload(6);
    photo.pixel = [](int x, int y) { return Quadrants(x, y, 6000, 4000); };
    WritePhoto(dir.filePath("camera.jpg"), photo);

    const ChildRun run =
        RunChild({TIRILO_CATALOG_PROGRAM, "fit", dir.filePath("camera.jpg"), "-o", dir.path() + "/pics"});
    QCOMPARE(run.status, 0);
    // Decoded at full size, the photograph alone would take 96 MB as 32-bit pixels.
    if (MemoryFiguresHold)
        QVERIFY2(run.peakKiB < 64 * 1024, qPrintable(QString("peak %1 KiB").arg(run.peakKiB)));
    // Read at 1500 × 1000 and turned, the photograph is B R / Y G at 1000 × 1500; its middle
    // square scaled to 400 puts (100, 100) in blue and (300, 300) in green.
    const QImage picture = MadePicture(dir.filePath("pics/camera.jpg"));
    QVERIFY(!picture.isNull());
    QVERIFY(Near(picture.pixel(100, 100), Blue));
    QVERIFY(Near(picture.pixel(300, 300), Green));
    // --force is needed because the first run's picture exists and would otherwise be kept without
    // this report line.
    const ToolRun report =
        RunTool({"fit", "--force", dir.filePath("camera.jpg"), "-o", dir.path() + "/pics"});
    QVERIFY2(report.out.contains("(6000 × 4000, read at 2/8, turned upright)"), qPrintable(report.out));
}

// Each expected string is fit's report followed by four letters; 'W' stands for the transparent
// green quadrant, which is expected to come out white.
void TestPhotoFit::otherFormats_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("seen");

    // The photograph's quadrants R G / B Y, the green one transparent where the format keeps it (not in
    // BMP): seen at the places of the quadrants in the square cut from the middle, the transparent one
    // white.
    QTest::newRow("PNG") << QByteArray("png") << "Amsel.png"
                         << "made pics/Amsel.jpg from photos/Amsel.png (PNG, 900 × 600)\nRWBY";
    QTest::newRow("TIFF") << QByteArray("tiff") << "Amsel.tif"
                          << "made pics/Amsel.jpg from photos/Amsel.tif (TIFF, 900 × 600)\nRWBY";
    QTest::newRow("WebP") << QByteArray("webp") << "Amsel.webp"
                          << "made pics/Amsel.jpg from photos/Amsel.webp (WEBP, 900 × 600)\nRWBY";
    // BMP keeps no transparency here, so the green quadrant stays green.
    QTest::newRow("BMP") << QByteArray("bmp") << "Amsel.bmp"
                         << "made pics/Amsel.jpg from photos/Amsel.bmp (BMP, 900 × 600)\nRGBY";
    // The report names PNG although the file ends in .jpg, so the format is expected to come from
    // the content.
    QTest::newRow("PNG named as a JPEG")
        << QByteArray("png") << "Amsel.jpg"
        << "made pics/Amsel.jpg from photos/Amsel.jpg (PNG, 900 × 600)\nRWBY";
}

// A 900 × 600 photograph cut to its middle 600 square starts at column 150, and the quadrants
// split at 300, which is 200 once scaled to 400; each sample place therefore lies inside one
// quadrant.
void TestPhotoFit::otherFormats()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, name);
    QFETCH(QString, seen);

    QTemporaryDir dir;
    QDir(dir.path()).mkdir("photos");
    TestPhoto photo;
    photo.width = 900;
    photo.height = 600;
    photo.pixel = [](int x, int y) {
        const QRgb colour = Quadrants(x, y, 900, 600);
        // Only the green quadrant gets alpha 0; the other three are opaque.
        return colour == Green ? qRgba(qRed(Green), qGreen(Green), qBlue(Green), 0) : colour;
    };
    QVERIFY(WritePictureAs(dir.filePath("photos/" + name), photo, format));

    // Running inside the folder with relative paths makes the report name "photos/…" and "pics/…",
    // as the rows expect.
    const ToolRun run = RunToolIn(dir.path(), {"fit", "photos", "-o", "pics"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QImage picture = MadePicture(dir.filePath("pics/Amsel.jpg"));
    QString letters;
    for (const QPoint place : {QPoint(100, 100), QPoint(300, 100), QPoint(100, 300), QPoint(300, 300)}) {
        const QRgb colour = picture.pixel(place);
        letters += Near(colour, qRgb(255, 255, 255)) ? QChar('W')
                   : Near(colour, Red)               ? QChar('R')
                   : Near(colour, Green)             ? QChar('G')
                   : Near(colour, Blue)              ? QChar('B')
                   : Near(colour, Yellow)            ? QChar('Y')
                                                     : QChar('?');
    }
    // run.out ends in a newline, which matches the "\n" between the report and the letters in each
    // row.
    QCOMPARE(run.out + letters, seen);
}

// Qt refuses to read a picture whose pixels need more memory than its allocation limit (256 MB by default;
// a 16-bit PNG of 6000 × 6000 needs 288 MB), and reads a 16-bit PNG whole before it reduces it. Under a
// limit of 8 MB, as a smaller stand-in, a 16-bit PNG of 24 MB is read reduced while read, the short side at
// twice the square's.
void TestPhotoFit::deepPngBeyondQtsLimitIsReadReduced()
{
    QTemporaryDir dir;
    TestPhoto photo;
    photo.width = 2000;
    photo.height = 1500;
    photo.pixel = [](int x, int y) { return Quadrants(x, y, 2000, 1500); };
    QVERIFY(WritePictureAs(dir.filePath("Amsel.png"), photo, "png", true));
    // The process-wide limit is saved and put back right after the run, so the other tests keep
    // the default.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(8);
    const ToolRun run = RunTool({"fit", dir.filePath("Amsel.png"), "-o", dir.filePath("pics")});
    QImageReader::setAllocationLimit(limit);

    QVERIFY2(run.status == 0, qPrintable(run.err));
    // The short side is read at 800, twice the square's 400. The long side is 2000 × 800 / 1500 =
    // 1066.67, reported as 1067.
    QCOMPARE(run.out, QString("made %1 from %2 (PNG, 2000 × 1500, read at 1067 × 800)\n")
                          .arg(dir.filePath("pics/Amsel.jpg"), dir.filePath("Amsel.png")));
    const QImage picture = MadePicture(dir.filePath("pics/Amsel.jpg"));
    QVERIFY(!picture.isNull());
    // The middle 800 square of 1067 × 800 reduced to 400 still has Red at the top left and Yellow
    // at the bottom right.
    QVERIFY(Near(picture.pixel(100, 100), Red));
    QVERIFY(Near(picture.pixel(300, 300), Yellow));
}

void TestPhotoFit::picturesOfTheSameNameClash()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("photos");
    // A default TestPhoto comes out 64 × 48, as Star's report line shows.
    WritePhoto(dir.filePath("photos/Amsel.jpg"), TestPhoto{});
    QVERIFY(WritePictureAs(dir.filePath("photos/Amsel.png"), TestPhoto{}, "png"));
    QVERIFY(WritePictureAs(dir.filePath("photos/Star.png"), TestPhoto{}, "png"));
    WriteAll(dir.filePath("pics/Amsel.jpg"), "old");

    // Not even --force writes either over the other, or over the picture made before.
    const ToolRun run = RunToolIn(dir.path(), {"fit", "photos", "-o", "pics", "--force"});
    // Both Amsel photographs would make pics/Amsel.jpg, so neither is made and the status is 1;
    // Star is still made.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString("made pics/Star.jpg from photos/Star.png (PNG, 64 × 48)\n"));
    QCOMPARE(run.err, QString("photos/Amsel.jpg: not made, as photos/Amsel.png would make the same picture "
                              "Amsel.jpg; rename one of them\n"
                              "photos/Amsel.png: not made, as photos/Amsel.jpg would make the same picture "
                              "Amsel.jpg; rename one of them\n"
                              "1 of 3 pictures made, 2 not made\n"));
    // The earlier "old" picture is left untouched even with --force.
    QCOMPARE(ReadAll(dir.filePath("pics/Amsel.jpg")), QByteArray("old"));
}

// Nine folder entries plus the missing command-line name give ten inputs. Only the three whole
// JPEGs are made, and each failure gets its own line on stderr.
void TestPhotoFit::brokenPhotographsAmongGoodOnes()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("photos"));
    TestPhoto photo;
    photo.width = 640;
    photo.height = 480;
    photo.pixel = [](int x, int y) { return Quadrants(x, y, 640, 480); };
    const QByteArray good = PhotoBytes(photo);
    WriteAll(dir.filePath("photos/Amsel.jpg"), good);
    // Half of a good JPEG, which is reported as cut short.
    WriteAll(dir.filePath("photos/Buchfink.jpg"), good.left(good.size() / 2));
    // The name says JPEG but the content is reported as a PNG, so this is judged by its bytes.
    WriteAll(dir.filePath("photos/Dohle.JPG"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 0));
    WriteAll(dir.filePath("photos/Elster.jpeg"), good);
    WriteAll(dir.filePath("photos/Kleiber.heic"), QByteArray("\0\0\0\x18"
                                                             "ftypheic",
                                                             12) +
                                                      QByteArray(100, 0));
    WriteAll(dir.filePath("photos/notes.txt"), "not a photograph");
    WriteAll(dir.filePath("photos/Rotkehlchen.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 0));
    // A .jfif photograph is expected to make "Star.jpg", while .jpeg keeps its ending.
    WriteAll(dir.filePath("photos/Star.jfif"), good);
    // A named pipe would block a reader that waits for a writer.
    QCOMPARE(mkfifo(qPrintable(dir.filePath("photos/Fink.jpg")), 0600), 0);

    // The missing name comes after the folder and is reported after all of the folder's files.
    const ToolRun run = RunToolIn(dir.path(), {"fit", "photos", "missing.jpg", "-o", "pics"});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString("made pics/Amsel.jpg from photos/Amsel.jpg (640 × 480)\n"
                              "made pics/Elster.jpeg from photos/Elster.jpeg (640 × 480)\n"
                              "made pics/Star.jpg from photos/Star.jfif (640 × 480)\n"));
    // Every file of the folder that is not made is named, with the reason and what to do.
    QCOMPARE(
        run.err.split('\n'),
        QStringList({"photos/Buchfink.jpg: is cut short: the file ends before the picture does",
                     "photos/Dohle.JPG: is a PNG picture that cannot be read: [00][00][00][00]: invalid "
                     "chunk type",
                     "photos/Fink.jpg: is not an ordinary file",
                     "photos/Kleiber.heic: is a HEIC photograph, which fit cannot read: convert it to JPEG "
                     "first, for example with \"heif-convert photos/Kleiber.heic photos/Kleiber.jpg\" from "
                     "Debian's package libheif-examples and keep photos/Kleiber.heic elsewhere, or set the "
                     "phone to save photographs as JPEG (on an iPhone: Settings, Camera, Formats, \"Most "
                     "Compatible\")",
                     "photos/Rotkehlchen.png: is a PNG picture that cannot be read: [00][00][00][00]: "
                     "invalid chunk type",
                     "photos/notes.txt: is a text, not a picture: fit makes pictures of photographs; leave "
                     "it out",
                     "missing.jpg: cannot be opened: there is no such file",
                     "3 of 10 pictures made, 7 not made", ""}));
    // QDir::Hidden is included so that a leftover hidden file in pics would also fail the
    // comparison.
    QCOMPARE(QDir(dir.filePath("pics")).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Amsel.jpg", "Elster.jpeg", "Star.jpg"}));
}

void TestPhotoFit::existingPicturesAreKept()
{
    QTemporaryDir dir;
    WritePhoto(dir.filePath("Amsel.jpg"), TestPhoto{});
    WriteAll(dir.filePath("pics/Amsel.jpg"), "old");

    // A picture that exists is the user's own, perhaps with a chosen crop: kept, and no failure.
    ToolRun run = RunToolIn(dir.path(), {"fit", "Amsel.jpg", "-o", "pics"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("pics/Amsel.jpg: exists, kept; --force to make it again\n"
                              "0 of 1 pictures made, 1 kept as it was\n"));
    QCOMPARE(run.err, QString());
    QCOMPARE(ReadAll(dir.filePath("pics/Amsel.jpg")), QByteArray("old"));

    run = RunToolIn(dir.path(), {"fit", "Amsel.jpg", "-o", "pics", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(!MadePicture(dir.filePath("pics/Amsel.jpg")).isNull());
    // After the forced remake, only the picture is left in pics.
    QCOMPARE(QDir(dir.filePath("pics")).entryList(QDir::Files | QDir::Hidden), QStringList{"Amsel.jpg"});

    // Not even --force writes over the photograph itself.
    run = RunToolIn(dir.path(), {"fit", "pics/Amsel.jpg", "-o", "pics", "--force"});
    // A photograph inside the output folder is refused with status 1, even with --force.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("pics/Amsel.jpg: is in the folder the pictures go to"), qPrintable(run.err));
}

void TestPhotoFit::secondRunKeepsWhatTheFirstMade()
{
    QTemporaryDir dir;
    WriteAll(dir.filePath("photos/Amsel.jpg"), PhotoBytes(TestPhoto{}));
    WriteAll(dir.filePath("photos/Dohle.jpg"), PhotoBytes(TestPhoto{}));
    // The first run makes Amsel and Dohle; the second run has to keep them and make only the new
    // one.
    QCOMPARE(RunToolIn(dir.path(), {"fit", "photos", "-o", "pics"}).status, 0);
    // A name stored in UTF-8 is a file name in UTF-8.
    WriteAll(dir.filePath("photos/Trauerschnäpper.jpg"), PhotoBytes(TestPhoto{}));

    const ToolRun run = RunToolIn(dir.path(), {"fit", "photos", "-o", "pics"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split('\n');
    // Three picture lines, the summary, and the empty string after the last newline make five.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QString("pics/Amsel.jpg: exists, kept; --force to make it again"));
    QCOMPARE(lines[1], QString("pics/Dohle.jpg: exists, kept; --force to make it again"));
    QVERIFY2(lines[2].startsWith("made pics/Trauerschnäpper.jpg from photos/Trauerschnäpper.jpg"),
             qPrintable(lines[2]));
    QVERIFY(!MadePicture(dir.filePath("pics/Trauerschnäpper.jpg")).isNull());
    QCOMPARE(lines[3], QString("1 of 3 pictures made, 2 kept as they were"));
}

void TestPhotoFit::wrongUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");

    // Every usage message ends with this pointer to the help.
    const QString more = "; \"tirilo-catalog fit --help\" tells more\n";
    QTest::newRow("no output folder")
        << QStringList{"fit", "a.jpg"}
        << "-o DIR is missing: the folder the pictures go to, such as \"-o myquiz/pics\"" + more;
    QTest::newRow("no photograph") << QStringList{"fit", "-o", "pics"}
                                   << "no PHOTO: name the photographs or their folder" + more;
    QTest::newRow("crop and pad")
        << QStringList{"fit", "a.jpg", "-o", "pics", "--pad", "--crop-at", "20,20"}
        << "--pad keeps the whole photograph, --crop and --crop-at cut it: choose one of them" + more;
    const QString place = "--crop-at takes two per cents from 0 to 100, such as \"--crop-at 30,60\", not ";
    QTest::newRow("place beyond 100 per cent")
        << QStringList{"fit", "a.jpg", "-o", "pics", "--crop-at", "120,50"} << place + "\"120,50\"" + more;
    QTest::newRow("place not two numbers")
        << QStringList{"fit", "a.jpg", "-o", "pics", "--crop-at", "left"} << place + "\"left\"" + more;
    QTest::newRow("unknown option") << QStringList{"fit", "a.jpg", "-o", "pics", "--zoom"}
                                    << "unknown option \"--zoom\"" + more;
}

void TestPhotoFit::wrongUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);

    QTemporaryDir dir;
    const ToolRun run = RunToolIn(dir.path(), args);
    // Usage errors exit with 2, apart from 1 for photographs that were not made.
    QCOMPARE(run.status, 2);
    // The one thing to mend, not the whole help.
    QCOMPARE(run.err, "tirilo-catalog fit: " + err);
    // The output folder must not be created when the command line is wrong.
    QVERIFY(!QDir(dir.filePath("pics")).exists());
}

QTEST_GUILESS_MAIN(TestPhotoFit)
#include "tst_photofit.moc"
