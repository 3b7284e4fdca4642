// A store file that is damaged, foreign or newer is refused with a message naming it, and left byte for byte
// as it was; a place that cannot be written is said, with why; an older store is brought up with a copy kept.
#include "AsNobody.h"
#include "ProgressError.h"
#include "ProgressStore.h"
#include "StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Files put under the store's name that opening must refuse. Each row names one of them together
// with the words the refusal must contain.
enum class Make { Jpeg, CutShort, Newer, OtherColumns, OtherDatabase, NewerInLog };
// Places where the store cannot be written. All but UnderAFile are made by locking the folder
// gesperrt, or the store in it, after it has been filled.
enum class Place {
    UnderAFile,
    ReadOnlyFolder,
    MissingInReadOnlyFolder,
    StoreInReadOnlyFolder,
    ReadOnlyStore
};

// A store of a few answers with long names, so that it spans many pages.
void WriteStore(const QString &path, int answers = 3)
{
    // The store closes when this function returns, so callers find the answers in a closed file.
    ProgressStore store(path.toStdString());
    for (int n = 1; n <= answers; ++n) {
        AnswerRecord answer = SomeAnswer("Anna", n);
        // Adds 1000 characters to each bird name. With 60 answers, the CutShort case checks that
        // this passes eight pages of 4096 bytes.
        answer.bird += std::string(1000, 'v');
        store.record(answer);
    }
}

// True only when the file opened and every byte was written.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The message of the ProgressError that opening the store at path throws; empty when it opens.
QString RefusalOf(const QString &path)
{
    // The store is built and at once destroyed. Only a ProgressError counts as a refusal; any
    // other exception reaches the test.
    try {
        ProgressStore store(path.toStdString());
    } catch (const ProgressError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

class ProgressFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedFileStaysAsItIs_data();
    void refusedFileStaysAsItIs();
    void unwritablePlaceIsSaid_data();
    void unwritablePlaceIsSaid();
    void versionOneIsSteppedUp();
};

void ProgressFilesTest::refusedFileStaysAsItIs_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("says");
    QTest::newRow("JPEG under the store's name") << Make::Jpeg << "ist keine Fortschrittsdatei";
    QTest::newRow("store cut short") << Make::CutShort << "ist beschädigt";
    QTest::newRow("store of a newer version") << Make::Newer << "neueren Version";
    QTest::newRow("table with other columns") << Make::OtherColumns << "andere Spalten";
    QTest::newRow("another program's database") << Make::OtherDatabase << "andere Tabellen";
    QTest::newRow("newer version in the log") << Make::NewerInLog << "neueren Version";
}

void ProgressFilesTest::refusedFileStaysAsItIs()
{
    QFETCH(Make, make);
    QFETCH(QString, says);
    // scratch holds a store made somewhere else, so folder contains only the file under test and
    // whatever the refused open leaves behind.
    QTemporaryDir scratch, folder;
    const QString path = folder.filePath("fortschritt.sqlite");
    switch (make) {
    case Make::Jpeg:
        // 13 bytes repeated 300 times give a file of 3900 bytes.
        QVERIFY(WriteBytes(path, QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01", 13).repeated(300)));
        break;
    case Make::CutShort: {
        WriteStore(path, 60);
        QFile file(path);
        // Checks that the store is longer than eight pages, so cutting it in half really cuts into
        // its data.
        QVERIFY(file.size() > 8 * 4096);
        QVERIFY(file.resize(file.size() / 2));
        break;
    }
    case Make::Newer:
        WriteStore(path);
        // versionOneIsSteppedUp shows that the current version is 2, so 3 marks a store written by
        // a newer version.
        QCOMPARE(RunSql(path, "PRAGMA user_version = 3"), QString());
        break;
    case Make::OtherColumns:
        WriteStore(path);
        QCOMPARE(RunSql(path, "ALTER TABLE answers ADD COLUMN mood TEXT"), QString());
        break;
    case Make::OtherDatabase:
        // An empty file under the store's name becomes a database holding only a table of its own
        // and none of the store's tables.
        QCOMPARE(RunSql(path, "CREATE TABLE recipes (name TEXT, flour INTEGER)"), QString());
        break;
    case Make::NewerInLog:
        WriteStore(scratch.filePath("store"));
        // The version change stays in the log beside the copy. The main file alone looks current,
        // and only reading the log shows the newer version.
        QCOMPARE(CopyWithChangeInLog(scratch.filePath("store"), "PRAGMA user_version = 3", path), QString());
        break;
    }
    // Taken after the file is made and before the open, so any file the refused open adds, changes
    // or removes shows up as a difference.
    const auto before = FolderContents(folder.path());
    const QString message = RefusalOf(path);
    // The message must quote the full path in German quotation marks and also give the reason.
    QVERIFY2(message.contains("„" + path + "“") && message.contains(says), qPrintable(message));
    auto after = FolderContents(folder.path());
    // The log's index is rebuilt from the log whenever SQLite reads it; it is never part of the store.
    if (make == Make::NewerInLog)
        after.remove("fortschritt.sqlite-shm");
    // Keys are compared first, so a failure names the files that appeared or vanished before the
    // bytes are compared.
    QCOMPARE(after.keys(), before.keys());
    QVERIFY(after == before);
}

void ProgressFilesTest::unwritablePlaceIsSaid_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("says");
    QTest::newRow("folder under a file") << Place::UnderAFile << "ein Teil des Pfades ist eine Datei";
    QTest::newRow("read-only folder") << Place::ReadOnlyFolder << "dort fehlt das Recht zu schreiben";
    QTest::newRow("missing folder in a read-only one")
        << Place::MissingInReadOnlyFolder << "dort fehlt das Recht zu schreiben";
    QTest::newRow("store in a read-only folder")
        << Place::StoreInReadOnlyFolder << "dort fehlt das Recht zu schreiben";
    QTest::newRow("read-only store") << Place::ReadOnlyStore << "die Datei ist schreibgeschützt";
}

void ProgressFilesTest::unwritablePlaceIsSaid()
{
    QFETCH(Place, place);
    QFETCH(QString, says);
    // Root is not stopped by file permissions, so these rows are left to RunRowAsNobody. The row
    // with a file in the path holds for any user.
    if (place != Place::UnderAFile && RunningAsRoot()) {
        RunRowAsNobody();
        return;
    }
    QTemporaryDir folder;
    const QString locked = folder.filePath("gesperrt");
    QString path = locked + "/fortschritt.sqlite";
    QVERIFY(QDir().mkpath(locked));
    // Gives the owner back its rights on every return, even after a failed check, so QTemporaryDir
    // can delete the folder.
    const auto unlock = qScopeGuard(
        [&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    switch (place) {
    case Place::UnderAFile:
        QVERIFY(WriteBytes(locked + "/datei", "Text"));
        // datei is a plain file, so no folder can be made below it.
        path = locked + "/datei/tirilo/fortschritt.sqlite";
        break;
    case Place::MissingInReadOnlyFolder:
        path = locked + "/tirilo/fortschritt.sqlite";
        break;
    case Place::StoreInReadOnlyFolder:
    case Place::ReadOnlyStore:
        // The store exists before locking: the open finds a file it can read, in a folder or as a
        // file it cannot write.
        WriteStore(path);
        break;
    case Place::ReadOnlyFolder:
        break;
    }
    const auto before = FolderContents(locked);
    // Read and search rights but no write for owner and group, so the folder can still be listed
    // and entered.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    if (place == Place::ReadOnlyStore)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    else if (place != Place::UnderAFile)
        QVERIFY(QFile::setPermissions(locked, readOnly));
    const QString message = RefusalOf(path);
    QVERIFY2(message.contains("„" + path + "“") && message.contains(says), qPrintable(message));
    // Nothing may be added under the locked folder, not even a journal or log file.
    QCOMPARE(FolderContents(locked), before);
}

void ProgressFilesTest::versionOneIsSteppedUp()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("fortschritt.sqlite");
    // A store as the first version made it, written by hand.
    QCOMPARE(RunSql(path,
                    "PRAGMA journal_mode = WAL;"
                    "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
                    "CREATE TABLE answers (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, "
                    "player INTEGER NOT NULL REFERENCES players (id), utc_millis INTEGER NOT NULL, "
                    "bird TEXT NOT NULL, named_bird TEXT NOT NULL, answer TEXT NOT NULL, "
                    "is_right INTEGER NOT NULL, level TEXT NOT NULL, data_folder TEXT NOT NULL, "
                    "round TEXT NOT NULL);"
                    "INSERT INTO players VALUES (1, 'Anna'), (2, 'Ben');"
                    "INSERT INTO answers VALUES (1, 'a1', 1, 2000, 'Blaumeise', '', 'Blaumeise', 1, '2', "
                    "'/daten', 'due'), (2, 'a2', 2, 1500, 'Amsel', 'Star', 'Star', 0, '1', '/daten', "
                    "'quiz'), (3, 'a3', 1, 1000, 'Amsel', 'Star', 'Star', 0, '1', '/daten', 'missed');"
                    "PRAGMA user_version = 1;"),
             QString());
    {
        ProgressStore store(path.toStdString());
        // Answers come back in time order, with Amsel at 1000 before Blaumeise at 2000, not in id
        // order.
        QCOMPARE(BirdsOf(store.answersOf("Anna")), (std::vector<std::string>{"Amsel", "Blaumeise"}));
        // The fields in declaration order: time, player, bird, named bird, answer, right, level as
        // a char, data folder and round. The text 'quiz' comes back as RoundKind::Quiz.
        const AnswerRecord missed{1500,  "Ben", "Amsel",  "Star",         "Star",
                                  false, '1',   "/daten", RoundKind::Quiz};
        QCOMPARE(store.answersOf("Ben"), std::vector<AnswerRecord>{missed});
        QCOMPARE(store.answersOf("Anna").front().round, RoundKind::Missed);
        // Writing must also work on the stepped-up store.
        store.record(SomeAnswer("Ben", 9));
    }
    {
        // A second open of the version 2 store must not make another copy.
        ProgressStore again(path.toStdString());
    }
    QCOMPARE(QueryText(path, "PRAGMA user_version"), "2");
    QCOMPARE(QueryText(path, "SELECT count(*) FROM sqlite_schema WHERE name = 'answers_by_player'"), "1");
    // Exactly one copy, named after the old version, lies beside the store.
    QCOMPARE(FolderContents(folder.path()).keys(),
             (QStringList{"fortschritt.sqlite", "fortschritt.sqlite.v1.bak"}));
    const QString copy = path + ".v1.bak";
    QCOMPARE(QueryText(copy, "PRAGMA user_version"), "1");
    // The copy still holds the old rows unchanged, in id order.
    QCOMPARE(QueryText(copy, "SELECT group_concat(bird || '/' || utc_millis) FROM answers ORDER BY id"),
             "Blaumeise/2000,Amsel/1500,Amsel/1000");
}

QTEST_GUILESS_MAIN(ProgressFilesTest)
#include "tst_progressfiles.moc"
