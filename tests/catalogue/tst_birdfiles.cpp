// Reading the data files: record counts, partial records, over-long length bytes and the errors.
#include "AsNobody.h"
#include "BirdFiles.h"
#include "TestBirds.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestBirdFiles : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a file length in bytes with the catalogue size expected after loading: each
    // whole 60-byte record adds one element and a non-empty catalogue gets an empty element 0 in
    // front, so 180 bytes give 3 records plus element 0, that is 4.
    void recordCount_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("length");
        QTest::newRow("empty file has no element 0") << 0 << 0;
        // 59 bytes hold no whole record, so not even element 0 is added.
        QTest::newRow("less than one record") << 59 << 0;
        QTest::newRow("one record") << 60 << 2;
        QTest::newRow("three records") << 180 << 4;
        // 197 bytes are three whole records and 17 dropped bytes, so the size stays 4 as for 180.
        QTest::newRow("partial record ignored") << 3 * 60 + 17 << 4;
    }
    void recordCount()
    {
        QFETCH(int, bytes);
        QFETCH(int, length);
        BirdFolder folder;
        QByteArray data;
        // One record is built for each started 60 bytes, 4 records for 197 bytes, and the bytes
        // are then cut to the row's length, so the last record may be partial.
        for (int i = 0; i * 60 < bytes; ++i)
            data += FileBytes({MakeRecord("Vogel " + std::to_string(i), "V", "2")});
        WriteFile(folder.path("tirilo.dat"), data.left(bytes));
        // The English file gets the same bytes, so both catalogues must come out the same size.
        WriteFile(folder.path("avikon.dat"), data.left(bytes));
        TTLRecords german, english;
        LoadBirdFiles(german, english, folder.path().toStdString());
        QCOMPARE(int(german.size()), length);
        QCOMPARE(int(english.size()), length);
        if (length > 0) {
            QCOMPARE(german[0].Name.value(), std::string());
            QCOMPARE(german[1].Name.value(), std::string("Vogel 0"));
            // Element 0 is the empty one, so the last element holds the record numbered two less:
            // with length 4, element 3 is "Vogel 2".
            QCOMPARE(german[std::size_t(length - 1)].Name.value(), "Vogel " + std::to_string(length - 2));
        }
    }

    void valuesStayWithinTheirFields()
    {
        BirdFolder folder;
        // The offsets below show the record layout: a length byte at 0 with 30 name bytes, at 31
        // with 20, at 52 with 5 and at 58 with 1, 60 bytes in all.
        QByteArray record = FileBytes({MakeRecord("Amsel ", "Amsel", "12", "u")});
        record[0] = char(255);  // Name claims 255 bytes: cut to its 30
        record[31] = char(200); // ShortName: cut to 20
        record[52] = char(9);   // Levels: cut to 5
        record[58] = char(2);   // Umlaut: cut to 1
        WriteFile(folder.path("tirilo.dat"), record);
        // An empty English file is no error: it loads as an empty catalogue without element 0.
        WriteFile(folder.path("avikon.dat"), QByteArray());
        TTLRecords german, english;
        LoadBirdFiles(german, english, folder.path().toStdString());
        QCOMPARE(german[1].Name.value().size(), std::size_t(30));
        QCOMPARE(german[1].Name.value().substr(0, 6), std::string("Amsel "));
        QCOMPARE(german[1].ShortName.value().size(), std::size_t(20));
        QCOMPARE(german[1].Levels.value().size(), std::size_t(5));
        QCOMPARE(german[1].Umlaut.value(), std::string("u"));
        QVERIFY(english.empty());
    }

    void missingFiles_data()
    {
        QTest::addColumn<bool>("withGerman");
        QTest::addColumn<int>("germanLength");
        QTest::newRow("without tirilo.dat: both empty") << false << 0;
        QTest::newRow("without avikon.dat: German complete") << true << 2;
    }
    void missingFiles()
    {
        QFETCH(bool, withGerman);
        QFETCH(int, germanLength);
        BirdFolder folder;
        if (withGerman)
            WriteFile(folder.path("tirilo.dat"), FileBytes({MakeRecord("Amsel", "Amsel", "1")}));
        // Both catalogues start with one element, so the test sees that a failed load still clears
        // them, or leaves only what the German file gave.
        TTLRecords german{TTLRecord{}}, english{TTLRecord{}};
        try {
            LoadBirdFiles(german, english, folder.path().toStdString());
            QFAIL("a missing file must fail");
        } catch (const FileError &error) {
            QCOMPARE(QString(error.what()), QString("File not found"));
        }
        // With tirilo.dat present the German file is loaded, element 0 plus Amsel, before the
        // missing avikon.dat throws.
        QCOMPARE(int(german.size()), germanLength);
        QVERIFY(english.empty());
    }

    // A file that its user may only read is still read: it is opened for reading alone.
    void readOnlyFileIsRead()
    {
        if (RunningAsRoot()) {
            // Root may open any file for writing, so the test reruns itself as the user "nobody".
            RunRowAsNobody();
            // Nothing more is checked in this process.
            return;
        }
        BirdFolder folder;
        WriteFile(folder.path("tirilo.dat"), FileBytes({MakeRecord("Amsel", "Amsel", "1")}));
        WriteFile(folder.path("avikon.dat"), FileBytes({MakeRecord("Blackbird", "Blackbird", "1")}));
        // All write bits are dropped, so a loader that also asked for writing would be refused.
        QVERIFY(QFile::setPermissions(folder.path("tirilo.dat"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        TTLRecords german, english;
        LoadBirdFiles(german, english, folder.path().toStdString());
        QCOMPARE(int(german.size()), 2);
    }

    // A file of exactly the limit is read; one byte more is refused with its name and size, unread.
    void fileSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("error");
        QTest::newRow("exactly the limit") << qint64(MaxBirdFileBytes) << QString();
        QTest::newRow("one byte over")
            << qint64(MaxBirdFileBytes) + 1
            << "Die Datei „avikon.dat“ ist mit 16.777.217 Bytes zu groß für eine Vogelliste: Tirilo liest "
               "höchstens 16.777.216 Bytes (16 MB).";
    }
    void fileSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(QString, error);
        BirdFolder folder(GardenBirds());
        QVERIFY(QFile::resize(folder.path("avikon.dat"), size)); // sparse: no disk space taken
        TTLRecords german, english;
        try {
            LoadBirdFiles(german, english, folder.path().toStdString());
            // Reaching this line means the load succeeded, which only the row without an expected
            // error allows.
            QVERIFY2(error.isEmpty(), "a file beyond the limit must fail");
            // With the limit of 16,777,216 bytes named in the message, the zero-filled file gives
            // 279,620 whole records (16,777,200 bytes) plus element 0; the last 16 bytes are
            // dropped.
            QCOMPARE(english.size(), std::size_t(size / 60 + 1));
        } catch (const FileError &failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), error);
            // The error carries the refused file's path, so its name is checked apart from the
            // message.
            QCOMPARE(QString::fromStdString(failure.file.filename().string()), QString("avikon.dat"));
            QVERIFY(english.empty());
        }
    }

    void directoryInsteadOfFile()
    {
        BirdFolder folder;
        // A directory under the data file's name must raise FileError instead of loading as a
        // catalogue.
        QDir(folder.path()).mkdir("tirilo.dat");
        TTLRecords german, english;
        QVERIFY_THROWS_EXCEPTION(FileError, LoadBirdFiles(german, english, folder.path().toStdString()));
    }
};

// Runs the slots under a core application without a GUI.
QTEST_GUILESS_MAIN(TestBirdFiles)
#include "tst_birdfiles.moc"
