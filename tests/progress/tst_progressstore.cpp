// The store keeps what it is given: answers of any content, players renamed, merged and deleted, and another
// computer's store read in without counting an answer twice.
#include "ProgressError.h"
#include "ProgressStore.h"
#include "StoreFixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Lets AnswerRecord serve as a column type in QTest data rows.
Q_DECLARE_METATYPE(AnswerRecord)

class ProgressStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Each of these stores lies in the subfolder daten, which the test never creates. Opening the
    // store must therefore make it.
    std::string storePath(const char *name = "fortschritt.sqlite") const
    {
        return folder.filePath(QString("daten/") + name).toStdString();
    }

private slots:
    void answersComeBackAsGiven_data();
    void answersComeBackAsGiven();
    void answersComeInTimeOrder();
    void renameMergeDelete();
    void renameOntoAKnownPlayerIsRefused();
    void changesOfAnotherConnectionAreNoticed();
    void importCountsNothingTwice();
    void importReadsAnswersStillInTheLog();
    void importOfABadFileIsRefused_data();
    void importOfABadFileIsRefused();
};

void ProgressStoreTest::answersComeBackAsGiven_data()
{
    QTest::addColumn<AnswerRecord>("answer");
    // Each row below starts from an answer of SomeAnswer and changes one or two fields.
    const AnswerRecord plain = SomeAnswer("Spieler 1", 1);
    QTest::newRow("plain") << plain;
    AnswerRecord wrong = SomeAnswer("Spieler 2", 3);
    wrong.round = RoundKind::Missed;
    QTest::newRow("wrong, missed birds") << wrong;
    AnswerRecord due = SomeAnswer("Jürgen Größe", 4);
    due.round = RoundKind::Due;
    due.level = '3';
    QTest::newRow("umlauts, birds due") << due;
    AnswerRecord longName = plain;
    // 10240 bytes each for the player and for the bird.
    longName.player = std::string(10240, 'x');
    longName.bird = std::string(10240, 'V');
    QTest::newRow("names of 10 kB") << longName;
    AnswerRecord weird = plain;
    static constexpr char weirdName[] = "a\0b\xff\xfe'; DROP TABLE answers; --";
    // sizeof counts the literal's final zero, and subtracting one keeps every other byte. Built
    // from a plain char pointer, the string would end at the embedded zero.
    weird.player = std::string(weirdName, sizeof weirdName - 1); // the zero byte included
    // Quotes, format signs, a backslash and control characters must come back as the same bytes.
    weird.answer = "\"%s%n\\\n\t";
    weird.dataFolder = std::string("\x80\x81\0", 3);
    weird.level = '\0';
    QTest::newRow("weird bytes") << weird;
    AnswerRecord future = plain;
    // The largest and, below, the smallest 64-bit time must both survive the round trip.
    future.utcMillis = std::numeric_limits<std::int64_t>::max();
    QTest::newRow("time far in the future") << future;
    AnswerRecord past = plain;
    past.utcMillis = std::numeric_limits<std::int64_t>::min();
    QTest::newRow("time before 1970") << past;
}

void ProgressStoreTest::answersComeBackAsGiven()
{
    QFETCH(AnswerRecord, answer);
    QTemporaryDir here;
    const std::string path = here.filePath("fortschritt.sqlite").toStdString();
    {
        ProgressStore store(path);
        store.record(answer);
        // A second player shows that answersOf returns only the asked player's answers and that
        // players() lists both.
        store.record(SomeAnswer("Andere", 2));
    }
    // The first connection is closed by now, so the answer is read back from the file.
    ProgressStore reopened(path);
    QCOMPARE(reopened.answersOf(answer.player), std::vector<AnswerRecord>{answer});
    QCOMPARE(reopened.players().size(), std::size_t{2});
}

void ProgressStoreTest::answersComeInTimeOrder()
{
    ProgressStore store(storePath("order.sqlite"));
    // Recorded out of time order; answersOf must sort them by time.
    for (const int n : {5, 2, 9, 1})
        store.record(SomeAnswer("Ida", n));
    // Same time as Vogel 5 but recorded later. It comes back right after Vogel 5, so answers with
    // equal times keep the order they were recorded in.
    AnswerRecord sameTime = SomeAnswer("Ida", 5);
    sameTime.bird = "Zweite um dieselbe Zeit";
    store.record(sameTime);
    QCOMPARE(
        BirdsOf(store.answersOf("Ida")),
        (std::vector<std::string>{"Vogel 1", "Vogel 2", "Vogel 5", "Zweite um dieselbe Zeit", "Vogel 9"}));
    // An unknown player gives an empty list, not an error.
    QVERIFY(store.answersOf("Niemand").empty());
}

void ProgressStoreTest::renameMergeDelete()
{
    const std::string path = storePath("players.sqlite");
    {
        ProgressStore store(path);
        store.record(SomeAnswer("Mila", 1));
        store.record(SomeAnswer("Mlia", 2));
        store.record(SomeAnswer("Tom", 3));
        store.record(SomeAnswer("Mila", 4));
        store.record(SomeAnswer("Zoe", 5));
        // Mlia becomes Mia, then Mila's answers move to Mia, which ends with Vogel 1, 2 and 4
        // while Mila disappears.
        store.renamePlayer("Mlia", "Mia");
        store.mergePlayer("Mila", "Mia");
        // Merging an unknown player throws nothing and leaves Tom with his one answer.
        store.mergePlayer("Niemand", "Tom");
        store.deletePlayer("Zoe");
    }
    ProgressStore store(path);
    QCOMPARE(store.players(), (std::vector<std::string>{"Mia", "Tom"}));
    QCOMPARE(BirdsOf(store.answersOf("Mia")), (std::vector<std::string>{"Vogel 1", "Vogel 2", "Vogel 4"}));
    // Merged answers carry the name they were merged into.
    QCOMPARE(store.answersOf("Mia").front().player, std::string("Mia"));
    QCOMPARE(BirdsOf(store.answersOf("Tom")), std::vector<std::string>{"Vogel 3"});
    QVERIFY(store.answersOf("Mila").empty());
    QVERIFY(store.answersOf("Zoe").empty());
    // A deleted name can be used again and starts without the old answers.
    store.record(SomeAnswer("Zoe", 6));
    QCOMPARE(BirdsOf(store.answersOf("Zoe")), std::vector<std::string>{"Vogel 6"});
}

void ProgressStoreTest::renameOntoAKnownPlayerIsRefused()
{
    ProgressStore store(storePath("rename.sqlite"));
    store.record(SomeAnswer("Ali", 1));
    store.record(SomeAnswer("Ben", 2));
    const auto refusal = [&](const std::string &from, const std::string &to) {
        try {
            store.renamePlayer(from, to);
        } catch (const ProgressError &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    // Renaming onto an existing name and renaming an unknown one must each throw, and each message
    // quotes the player.
    const QString taken = refusal("Ali", "Ben"), unknown = refusal("Niemand", "Carl");
    QVERIFY2(taken.contains("„Ben“ gibt es schon"), qPrintable(taken));
    QVERIFY2(unknown.contains("„Niemand“ gibt es nicht"), qPrintable(unknown));
    // Neither refusal changes the players or their answers.
    QCOMPARE(store.players(), (std::vector<std::string>{"Ali", "Ben"}));
    QCOMPARE(store.answersOf("Ben").size(), std::size_t{1});
}

// Two windows on one file: each notices, once, what the other committed, and never its own writes.
void ProgressStoreTest::changesOfAnotherConnectionAreNoticed()
{
    ProgressStore first(storePath("two-windows.sqlite")), second(storePath("two-windows.sqlite"));
    QVERIFY(!first.changedElsewhere());
    QVERIFY(!second.changedElsewhere());
    first.record(SomeAnswer("Anna", 1));
    QVERIFY(!first.changedElsewhere());
    QVERIFY(second.changedElsewhere());
    // A second call with nothing new written since returns false: each change is reported once.
    QVERIFY(!second.changedElsewhere());
    second.deletePlayer("Anna");
    // A deletion is a change too, and first sees it without reopening.
    QVERIFY(!second.changedElsewhere());
    QVERIFY(first.changedElsewhere());
    QVERIFY(first.answersOf("Anna").empty());
}

void ProgressStoreTest::importCountsNothingTwice()
{
    const std::string here = storePath("hier.sqlite"), there = storePath("dort.sqlite");
    ProgressStore store(here);
    store.record(SomeAnswer("Anna", 2));
    {
        ProgressStore laptop(there);
        laptop.record(SomeAnswer("Anna", 1));
        laptop.record(SomeAnswer("Anna", 3));
        laptop.record(SomeAnswer("Ben", 4));
    }
    const QString thereFolder = folder.filePath("daten");
    // The source store's bytes before the import.
    const QByteArray before = FolderContents(thereFolder).value("dort.sqlite");
    // The first import brings in three answers. The second finds all of them already present and
    // adds none.
    QCOMPARE(store.importFrom(there).newAnswers, std::int64_t{3});
    QCOMPARE(store.importFrom(there).newAnswers, std::int64_t{0});
    // The source file stays unchanged, and no log file appears beside it.
    QCOMPARE(FolderContents(thereFolder).value("dort.sqlite"), before);
    QVERIFY(!FolderContents(thereFolder).contains("dort.sqlite-wal"));
    // Imported answers fall into time order around the one recorded here.
    QCOMPARE(BirdsOf(store.answersOf("Anna")), (std::vector<std::string>{"Vogel 1", "Vogel 2", "Vogel 3"}));
    QCOMPARE(store.players(), (std::vector<std::string>{"Anna", "Ben"}));

    // Back on the laptop: only the answer given here is new there; a store read into itself adds nothing.
    ProgressStore laptop(there);
    // The laptop lacks only Vogel 2. Importing a store into itself adds nothing.
    QCOMPARE(laptop.importFrom(here).newAnswers, std::int64_t{1});
    QCOMPARE(laptop.importFrom(there).newAnswers, std::int64_t{0});
    QCOMPARE(BirdsOf(laptop.answersOf("Anna")), BirdsOf(store.answersOf("Anna")));
}

void ProgressStoreTest::importReadsAnswersStillInTheLog()
{
    QTemporaryDir here, there;
    const QString laptop = here.filePath("laptop.sqlite"), copied = there.filePath("kopie.sqlite");
    // The temporary store closes at the end of this statement, so its answer is in the file before
    // the copy.
    ProgressStore(laptop.toStdString()).record(SomeAnswer("Anna", 1));
    // Copied while the laptop's Tirilo was running: the newest answer is still in the log beside the file.
    QCOMPARE(CopyWithChangeInLog(laptop,
                                 "INSERT INTO answers (uid, player, utc_millis, bird, named_bird, answer, "
                                 "is_right, level, data_folder, round) VALUES ('im-log', 1, 1700000005000, "
                                 "'Im Log', '', 'Im Log', 1, '1', '', 'quiz')",
                                 copied),
             QString());
    const auto before = FolderContents(there.path());
    ProgressStore store(here.filePath("fortschritt.sqlite").toStdString());
    // Two answers are new: Vogel 1 from the file and the row that exists only in the log.
    QCOMPARE(store.importFrom(copied.toStdString()).newAnswers, std::int64_t{2});
    QCOMPARE(BirdsOf(store.answersOf("Anna")), (std::vector<std::string>{"Vogel 1", "Im Log"}));
    // Reading the log must leave the copied folder exactly as it was, with nothing written back
    // and no files added.
    QCOMPARE(FolderContents(there.path()), before);
}

void ProgressStoreTest::importOfABadFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("sql");
    // 11 bytes repeated 50 times give a file of 550 bytes.
    QTest::newRow("JPEG") << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11).repeated(50) << QString();
    // The 16-byte SQLite header followed by 40 zero bytes: it starts like a database but ends long
    // before its first page does.
    QTest::newRow("cut short") << QByteArray("SQLite format 3\0", 16).append(40, '\0') << QString();
    // SQLite takes an empty file for an empty database, so in these rows the SQL alone gives the
    // file its shape.
    QTest::newRow("newer version") << QByteArray() << "PRAGMA user_version = 99";
    QTest::newRow("other tables") << QByteArray() << "CREATE TABLE notes (text TEXT)";
}

void ProgressStoreTest::importOfABadFileIsRefused()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, sql);
    QTemporaryDir there;
    const QString other = there.filePath("fremd.sqlite");
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
    file.close();
    if (!sql.isEmpty())
        QCOMPARE(RunSql(other, sql), QString());
    const auto before = FolderContents(there.path());
    QTemporaryDir here;
    ProgressStore store(here.filePath("fortschritt.sqlite").toStdString());
    // An answer recorded before the import shows that a refused import leaves the local store as
    // it was.
    store.record(SomeAnswer("Anna", 1));
    try {
        store.importFrom(other.toStdString());
        // Reached only if importFrom returns instead of throwing.
        QFAIL("read in");
    } catch (const ProgressError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains("„" + other + "“"), error.what());
        QVERIFY2(QString::fromUtf8(error.what()).contains("nicht eingelesen"), error.what());
    }
    QCOMPARE(FolderContents(there.path()), before);
    QCOMPARE(store.answersOf("Anna").size(), std::size_t{1});
}

QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "tst_progressstore.moc"
