// Data files that are not what they should be: unusable ones give a clear error, odd ones their defined
// result, and nothing is read outside a field or a catalogue (the sanitizer run checks that).
#include "AsNobody.h"
#include "BirdFiles.h"
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// A record whose four length bytes are all 255, its character bytes full.
QByteArray OverlongRecord(const std::string &name, const std::string &shortName, const std::string &levels,
                          const std::string &umlaut)
{
    QByteArray record = FileBytes({MakeRecord(name, shortName, levels, umlaut)});
    for (int offset : {0, 31, 52, 58})
        record[offset] = char(255);
    return record;
}

std::vector<TTLRecord> Records(const std::vector<TestBird> &birds, bool german)
{
    std::vector<TTLRecord> records;
    for (const TestBird &bird : birds)
        records.push_back(german ? MakeRecord(bird.german, bird.germanShort, bird.levels, bird.umlaut)
                                 : MakeRecord(bird.english, bird.englishShort, bird.levels));
    return records;
}

} // namespace

class TestBadData : public QObject
{
    Q_OBJECT

private slots:
    void unusableFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");  // "directory", "unreadable" or "pipe"
        QTest::addColumn<QString>("error"); // empty: no error box
        QTest::addColumn<int>("germanLength");
        QTest::addColumn<int>("englishLength");
        QTest::addColumn<QStringList>("level3Items");
        const QString isDirectory = QString::fromLocal8Bit(std::strerror(EISDIR));
        const QStringList none{"-Keine Antwort-"};
        const QStringList garden{"-Keine Antwort-", "Amsel", "Grünfink", "Mauersegler"};
        const auto row = [](const char *name, const char *file, const char *kind, const QString &error,
                            int germanLength, int englishLength, const QStringList &level3Items) {
            QTest::newRow(name) << QString(file) << QString(kind) << error << germanLength << englishLength
                                << level3Items;
        };
        row("tirilo.dat a directory", "tirilo.dat", "directory", isDirectory, 0, 0, none);
        row("avikon.dat a directory", "avikon.dat", "directory", isDirectory, 7, 0, garden);
        row("tirilo.dat unreadable", "tirilo.dat", "unreadable", "Access denied", 0, 0, none);
        row("avikon.dat unreadable", "avikon.dat", "unreadable", "Access denied", 7, 0, garden);
        // Far beyond any bird list: named with its size, and never read into memory.
        row("tirilo.dat too large", "tirilo.dat", "too large",
            "Die Datei „tirilo.dat“ ist mit 16.777.217 Bytes zu groß für eine Vogelliste: Tirilo liest höchstens "
            "16.777.216 Bytes (16 MB).",
            0, 0, none);
        row("avikon.dat too large", "avikon.dat", "too large",
            "Die Datei „avikon.dat“ ist mit 16.777.217 Bytes zu groß für eine Vogelliste: Tirilo liest höchstens "
            "16.777.216 Bytes (16 MB).",
            7, 0, garden);
        // A pipe is no file of records: it holds none, and opening it must not wait for a writer.
        row("tirilo.dat a named pipe", "tirilo.dat", "pipe", "", 0, 7, none);
    }
    void unusableFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(int, germanLength);
        QFETCH(int, englishLength);
        QFETCH(QStringList, level3Items);
        if (kind == "unreadable" && RunningAsRoot()) {
            // Root reads every file, so this row runs again in a child process as the user "nobody".
            RunRowAsNobody();
            return;
        }
        BirdFolder folder(GardenBirds());
        file = folder.path(file);
        if (kind == "unreadable") {
            QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
        } else if (kind == "too large") {
            QVERIFY(QFile::resize(file, qint64(MaxBirdFileBytes) + 1)); // sparse: no disk space taken
        } else {
            QVERIFY(QFile::remove(file));
            QVERIFY(kind == "directory" ? QDir().mkdir(file) : ::mkfifo(qPrintable(file), 0600) == 0);
        }
        ModalBoxes boxes;
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        const std::size_t errors = error.isEmpty() ? 0 : 1;
        QCOMPARE(boxes.seen().size(), errors);
        if (errors)
            QCOMPARE(boxes.seen()[0].text, error);
        QCOMPARE(int(p.birdsGer().size()), germanLength);
        QCOMPARE(int(p.birdsEng().size()), englishLength);

        // The window goes on with what was read: a level, then the languages, select from the catalogues.
        for (const char *item : {"mSettingsLevel3", "mSettingsLanguageEng", "mSettingsLanguageGer"})
            p.choose(item);
        QCOMPARE(p.items(), level3Items);
        QCOMPARE(boxes.seen().size(), errors);
    }

    // Birds beyond the end of the German file have no German name, so their picture cannot be found.
    void recordCountsDiffer_data()
    {
        QTest::addColumn<int>("germanCount");
        QTest::addColumn<int>("englishCount");
        QTest::addColumn<int>("slides");
        QTest::addColumn<QString>("lastSlideText");
        QTest::newRow("German file shorter") << 2 << 6 << 4 << "Bild fehlt:\n./pics/.jpg";
        QTest::newRow("English file shorter") << 6 << 2 << 2 << "";
    }
    void recordCountsDiffer()
    {
        QFETCH(int, germanCount);
        QFETCH(int, englishCount);
        QFETCH(int, slides);
        QFETCH(QString, lastSlideText);
        const std::vector<TestBird> birds = GardenBirds();
        BirdFolder folder(birds);
        const std::vector<TTLRecord> german = Records(birds, true), english = Records(birds, false);
        WriteFile(folder.path("tirilo.dat"), FileBytes({german.begin(), german.begin() + germanCount}));
        WriteFile(folder.path("avikon.dat"), FileBytes({english.begin(), english.begin() + englishCount}));
        ModalBoxes boxes;
        TfTL window(folder.path());
        TfTLProbe p(window);
        QCOMPARE(int(p.birdsGer().size()), germanCount + 1);
        QCOMPARE(int(p.birdsEng().size()), englishCount + 1);

        p.choose("mSettingsLanguageEng");
        p.timer()->setInterval(1);
        p.choose("mFileSlideshow");
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(boxes.seen()[0].text, QString("Alle Vogelbilder (dieser Gruppe) wurden angezeigt"));
        QCOMPARE(p.slide(), slides + 1);
        QCOMPARE(p.label("imBird")->text(), lastSlideText);
        QCOMPARE(p.label("imBird")->pixmap().isNull(), !lastSlideText.isEmpty());
    }

    // A length above its field's capacity counts as the capacity: the whole field, and not a byte more.
    void everyLengthByte255()
    {
        BirdFolder folder;
        const std::string name = "Gruenfink" + std::string(21, 'a');
        WriteFile(folder.path("tirilo.dat"), OverlongRecord(name, "Gruenling" + std::string(11, 'b'), "1234X", "u"));
        WriteFile(folder.path("avikon.dat"), OverlongRecord("European Greenfinch" + std::string(11, 'c'),
                                               "Greenfinch" + std::string(10, 'd'), "1234X", "x"));
        WriteJpeg(folder.path(BirdFolder::picturePath(name)), Qt::darkGreen);
        ModalBoxes boxes;
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        QCOMPARE(p.items(), (QStringList{"-Keine Antwort-", "Grünling" + QString(11, 'b')}));
        p.choose("mSettingsShortNames");
        QCOMPARE(p.items(), (QStringList{"-Keine Antwort-", "Grünfink" + QString(21, 'a')}));
        p.choose("mSettingsLanguageEng");
        QCOMPARE(p.items(), (QStringList{"-No answer-", "Greenfinch" + QString(11, 'c')}));

        // The English name finds its German twin, whose whole 30-byte name names the picture.
        p.click("btStart");
        QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
        QVERIFY(!p.label("imBird")->pixmap().isNull());
        QVERIFY(boxes.seen().empty());
    }

    // A letter saved under the data files' names holds whole records, none of them a bird of any level:
    // "Start" says the files seem damaged and names them, instead of sending the user to another group.
    void textInsteadOfBirds()
    {
        BirdFolder folder;
        const QByteArray letter =
            QByteArray("liebe eltern, am freitag besuchen wir den vogelpark. bitte gebt "
                       "euren kindern ein fernglas und etwas zu trinken mit. ")
                .repeated(4);
        WriteFile(folder.path("tirilo.dat"), letter);
        WriteFile(folder.path("avikon.dat"), letter);
        ModalBoxes boxes;
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        QVERIFY(boxes.seen().empty());
        QVERIFY(BirdCount(p.birdsGer()) > 0);
        p.click("btStart");
        QVERIFY(boxes.waitFor(1));
        const QString text = boxes.seen()[0].text;
        QVERIFY2(text.startsWith("Die Dateien „tirilo.dat“ und „avikon.dat“ im Ordner „" +
                                 QDir::toNativeSeparators(folder.path()) + "“ scheinen beschädigt"),
                 qPrintable(text));
        QVERIFY2(boxes.seen()[0].informativeText.contains("Beispielvögel"),
                 qPrintable(boxes.seen()[0].informativeText));
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
    }

    // Ten megabytes of noise as both files: 166,666 records each, every one a bird of whatever it claims.
    void tenMegabytesOfNoise()
    {
        BirdFolder folder;
        WriteFile(folder.path("tirilo.dat"), NoiseBytes(10'000'000, 1));
        WriteFile(folder.path("avikon.dat"), NoiseBytes(10'000'000, 2));
        ModalBoxes boxes;
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        QVERIFY(boxes.seen().empty());
        QCOMPARE(p.birdsGer().size(), std::size_t(166'667));
        QCOMPARE(p.birdsEng().size(), std::size_t(166'667));
        QVERIFY(BirdCount(p.levelBirds()) > 0);
        QCOMPARE(p.items().size(), qsizetype(p.levelBirds().size()));

        // No picture exists: every question fails with the path it tried, inside the picture folder.
        p.click("btStart");
        QVERIFY(boxes.waitFor(1));
        QVERIFY2(boxes.seen()[0].text.startsWith("Unable to open file \"./pics/"),
                 qPrintable(boxes.seen()[0].text));

        p.choose("mFileNew");
        p.choose("mSettingsLanguageEng");
        p.timer()->setInterval(1);
        p.choose("mFileSlideshow");
        QVERIFY(QTest::qWaitFor([&] { return p.slide() >= 50; }));
        p.click("btStart");
        QVERIFY(boxes.waitFor(2));
        QCOMPARE(boxes.seen()[1].text, QString("Die Diashow wurde vom Benutzer abgebrochen"));
    }
};

QTEST_MAIN(TestBadData)
#include "tst_baddata.moc"
