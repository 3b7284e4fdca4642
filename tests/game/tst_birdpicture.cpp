// Loading a bird's picture: good JPEGs decode; every other file fails with the text the user sees.
#include "BirdPicture.h"
#include "PhotoFixture.h"
#include "TestBirds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTest>

// Each test makes its own BirdFolder, writes the picture to pics/Amsel.jpg inside it and loads it
// by the relative path "./pics/Amsel.jpg" together with the folder's path, so no test sees
// another's files.
class TestBirdPicture : public QObject
{
    Q_OBJECT

private slots:
    void goodPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("baseline") << JpegBytes(400, 300) << QSize(400, 300);
        // Passing true as the third argument to JpegBytes is what makes this row progressive
        // rather than baseline.
        QTest::newRow("progressive") << JpegBytes(120, 500, true) << QSize(120, 500);
    }
    void goodPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        BirdFolder folder;
        QDir(folder.path()).mkdir("pics");
        WriteFile(folder.path("pics/Amsel.jpg"), bytes);
        const QImage image = LoadBirdPicture("./pics/Amsel.jpg", folder.path().toStdString());
        QCOMPARE(image.size(), size);
        // Integer division allows for JPEG's loss: any red from 200 to 209 passes, because 205 /
        // 10 gives 20, while 199 gives 19.
        QCOMPARE(QColor(image.pixel(10, 10)).red() / 10, 20);
    }

    void badPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The truncated, header-only and oversized rows are all made from this one sound 200 x 200
        // picture.
        const QByteArray good = JpegBytes(200, 200);
        QTest::newRow("empty") << QByteArray() << "JPEG error";
        QTest::newRow("truncated") << JpegCutInScan(good) << "JPEG error";
        QTest::newRow("header only") << good.left(300) << "JPEG error";
        QTest::newRow("random bytes") << QByteArray(5000, 'x') << "JPEG error";
        QTest::newRow("PNG named .jpg")
            << QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAX"
                                      "peqz8AAAAASUVORK5CYII=")
            << "JPEG error";
        // Only the header is changed to claim 900 million pixels, so the refusal must come from
        // the claimed size before any pixels are decoded.
        QTest::newRow("claims 30000 x 30000") << JpegClaimingSize(good, 30000, 30000) << "JPEG error";
        // Whole, sound files that only the quiz's limits refuse.
        TestPhoto large;
        large.width = 4096;
        large.height = 4097;
        // 4096 x 4097 is 16,781,312 pixels, just 4096 more than the 16,777,216 of 4096 x 4096.
        QTest::newRow("one row beyond 16 megapixels") << PhotoBytes(large) << "JPEG error";
        TestPhoto manyScans;
        manyScans.scanPerCoefficient = true;
        // Every bad row expects the same "JPEG error", so the user cannot tell a limit from a
        // damaged file.
        QTest::newRow("progressive in 380 scans") << PhotoBytes(manyScans) << "JPEG error";
    }
    void badPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        BirdFolder folder;
        QDir(folder.path()).mkdir("pics");
        WriteFile(folder.path("pics/Amsel.jpg"), bytes);
        try {
            LoadBirdPicture("./pics/Amsel.jpg", folder.path().toStdString());
            // Reached only when no PictureError was thrown.
            QFAIL("a bad picture must fail");
        } catch (const PictureError &error) {
            // Both the text and the kind are checked, since CannotOpen and BadData can be told
            // apart only by the kind.
            QCOMPARE(QString(error.what()), message);
            QCOMPARE(error.kind, PictureError::Kind::BadData);
        }
    }

    // A whole JPEG padded after its end with zeros (a sparse file) to the size of the row: the reader takes
    // a file of exactly the limit and refuses one byte more, with the message of any bad picture.
    void fileSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("loads");
        QTest::newRow("exactly the limit") << qint64(MaxPictureFileBytes) << true;
        QTest::newRow("one byte over") << qint64(MaxPictureFileBytes) + 1 << false;
    }
    void fileSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, loads);
        BirdFolder folder;
        QDir(folder.path()).mkdir("pics");
        WriteFile(folder.path("pics/Amsel.jpg"), JpegBytes(400, 300));
        QVERIFY(QFile::resize(folder.path("pics/Amsel.jpg"), size));
        try {
            // A failed QCOMPARE returns from the test without throwing, so the catch below sees
            // only errors from LoadBirdPicture.
            QCOMPARE(LoadBirdPicture("./pics/Amsel.jpg", folder.path().toStdString()).size(), QSize(400, 300));
            // A load that succeeds where loads is false fails here; a throw where loads is true
            // fails in the catch.
            QVERIFY2(loads, "a file beyond the limit must fail");
        } catch (const PictureError &error) {
            QVERIFY2(!loads, error.what());
            QCOMPARE(QString(error.what()), "JPEG error");
            QCOMPARE(error.kind, PictureError::Kind::BadData);
        }
    }

    void unopenable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << "./pics/Fehlt.jpg";
        QTest::newRow("a directory") << "./pics/Ordner.jpg";
        QTest::newRow("outside the folder") << "./pics/../tirilo.jpg";
    }
    void unopenable()
    {
        QFETCH(QString, path);
        BirdFolder folder;
        // mkpath makes Ordner.jpg a directory, so the "a directory" row names something that
        // exists but is not a file.
        QDir(folder.path()).mkpath("pics/Ordner.jpg");
        WriteJpeg(folder.path("tirilo.jpg"), Qt::red); // exists, but lies outside the picture folder
        try {
            LoadBirdPicture(path.toStdString(), folder.path().toStdString());
            QFAIL("must not open");
        } catch (const PictureError &error) {
            // The message quotes the path exactly as passed, with its "..", not a resolved path.
            QCOMPARE(QString(error.what()), "Unable to open file \"" + path + "\"");
            QCOMPARE(error.kind, PictureError::Kind::CannotOpen);
        }
    }
};

QTEST_GUILESS_MAIN(TestBirdPicture)
#include "tst_birdpicture.moc"
