// Pictures that cannot be shown: each gives its error, memory stays bounded and the window goes on.
#include "Memory.h"
#include "ModalBoxes.h"
#include "PhotoFixture.h"
#include "TestBirds.h"
#include "TfTLProbe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray Encoded(const char *format)
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A sound JPEG whose frame header claims another size; the pixel data stays that of the small picture.
QByteArray ClaimingSize(int width, int height)
{
    QByteArray bytes = Encoded("JPEG");
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    for (auto [offset, value] : {std::pair{5, height}, {7, width}}) {
        bytes[frame + offset] = char(value >> 8);
        bytes[frame + offset + 1] = char(value & 0xFF);
    }
    return bytes;
}

// A progressive JPEG of one colour at full colour resolution: libjpeg must hold all its coefficients at once.
QByteArray ProgressiveFullColour(int width, int height)
{
    TestPhoto photo;
    photo.width = width;
    photo.height = height;
    photo.progressive = true;
    photo.fullColourResolution = true;
    photo.pixel = [](int, int) { return qRgb(128, 128, 128); };
    return PhotoBytes(photo);
}

const QString StraussPath = BirdFolder::picturePath("Strauss");

} // namespace

class TestBadPictures : public QObject
{
    Q_OBJECT

private slots:
    void badPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind"); // what stands at the picture's path: "file", "directory" or "pipe"
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("slideText");
        const QString jpegError = "JPEG error";
        const QString unreadable = "Bild nicht lesbar:\n" + StraussPath;
        QTest::newRow("empty") << QByteArray() << "file" << jpegError << unreadable;
        const QByteArray whole = Encoded("JPEG");
        QTest::newRow("truncated") << JpegCutInScan(whole) << "file" << jpegError << unreadable;
        QTest::newRow("PNG named .jpg") << Encoded("PNG") << "file" << jpegError << unreadable;
        QTest::newRow("random bytes") << NoiseBytes(20000, 9) << "file" << jpegError << unreadable;
        const QString cannotOpen = QString("Unable to open file \"%1\"").arg(StraussPath);
        const QString missing = "Bild fehlt:\n" + StraussPath;
        QTest::newRow("directory") << QByteArray() << "directory" << cannotOpen << missing;
        // Opening a pipe for reading would wait for a writer that never comes.
        QTest::newRow("named pipe") << QByteArray() << "pipe" << cannotOpen << missing;
        // Within the pixel limit, but its coefficients alone would take 96 MB.
        QTest::newRow("progressive 4096 x 4096 in full colour resolution")
            << ProgressiveFullColour(4096, 4096) << "file" << jpegError << unreadable;
        QTest::newRow("header claims 30000 x 30000")
            << ClaimingSize(30000, 30000) << "file" << jpegError << unreadable;
    }
    // Level "X" holds only the ostrich, so both the quiz and the slide show meet its bad picture.
    void badPicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QString, slideText);
        BirdFolder folder(GardenBirds());
        const QString StraussPicture = folder.path(StraussPath);
        QVERIFY(QFile::remove(StraussPicture));
        if (kind == "directory")
            QVERIFY(QDir().mkdir(StraussPicture));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(qPrintable(StraussPicture), 0600), 0);
        else
            WriteFile(StraussPicture, bytes);
        bytes.clear();
        QVERIFY(ResetPeakResident());
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        ModalBoxes boxes;

        p.choose("mSettingsLevelX");
        p.click("btStart");
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(boxes.seen()[0].title, QCoreApplication::applicationName());
        QCOMPARE(boxes.seen()[0].text, error);
        QVERIFY(p.label("imBird")->pixmap().isNull());

        // The show passes the bird over with a note in the picture area, and no error box.
        p.timer()->setInterval(1);
        p.choose("mFileSlideshow");
        QVERIFY(boxes.waitFor(2));
        QCOMPARE(boxes.seen()[1].title, QString("Ende der Diashow"));
        QCOMPARE(p.label("imBird")->text(), slideText);

        p.choose("mFileNew");
        p.choose("mSettingsLevel2");
        p.click("btStart");
        QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
        QVERIFY(!p.label("imBird")->pixmap().isNull());
        QCOMPARE(boxes.seen().size(), std::size_t(2));

        qInfo("peak resident memory of the window: %ld KiB", PeakResidentKiB());
        if (MemoryFiguresHold)
            QVERIFY2(PeakResidentKiB() < 200 * 1024, qPrintable(QString::number(PeakResidentKiB())));
    }
};

QTEST_MAIN(TestBadPictures)
#include "tst_badpictures.moc"
