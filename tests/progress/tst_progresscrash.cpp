// Nothing lost: a writer killed at any moment loses at most the answer it was writing, and two writers at
// once lose nothing. The writers are processes of their own (progress_writer), as two windows would be.
#include "ProgressStore.h"
#include "StoreFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Answers = 1000;

// Starts a writer of count answers of player into the store at path.
void StartWriter(QProcess &writer, const QString &path, const QString &player, int count)
{
    writer.start(PROGRESS_WRITER, {path, player, QString::number(count)});
}

// The highest number the writer has said committed, reading what it has said so far.
int Reported(QProcess &writer, int reported)
{
    while (writer.canReadLine())
        reported = std::max(reported, writer.readLine().trimmed().toInt());
    return reported;
}

} // namespace

class ProgressCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLosesNoCommittedAnswer_data();
    void killedWriterLosesNoCommittedAnswer();
    void twoWritersLoseNothing();
};

void ProgressCrashTest::killedWriterLosesNoCommittedAnswer_data()
{
    QTest::addColumn<int>("killAfter");
    // Different moments, so that the kill falls into different steps of writing an answer.
    QTest::newRow("early") << 3;
    QTest::newRow("a third") << 333;
    QTest::newRow("two thirds") << 667;
}

void ProgressCrashTest::killedWriterLosesNoCommittedAnswer()
{
    QFETCH(int, killAfter);
    QTemporaryDir folder;
    const QString path = folder.filePath("fortschritt.sqlite");
    QProcess writer;
    StartWriter(writer, path, "Kim", Answers);
    QVERIFY(writer.waitForStarted());
    int reported = 0;
    while (reported < killAfter && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(10000);
        reported = Reported(writer, reported);
    }
    writer.kill();
    QVERIFY(writer.waitForFinished());
    reported = Reported(writer, reported);
    QVERIFY2(writer.exitStatus() == QProcess::CrashExit, writer.readAllStandardError().constData());
    QVERIFY(reported >= killAfter && reported < Answers);

    QCOMPARE(QueryText(path, "PRAGMA integrity_check"), "ok");
    const std::vector<AnswerRecord> kept = ProgressStore(path.toStdString()).answersOf("Kim");
    QVERIFY2(int(kept.size()) == reported || int(kept.size()) == reported + 1,
             qPrintable(QString("%1 kept, %2 reported").arg(kept.size()).arg(reported)));
    for (int n = 1; n <= int(kept.size()); ++n)
        QCOMPARE(kept[std::size_t(n - 1)].bird, "Vogel " + std::to_string(n));
}

void ProgressCrashTest::twoWritersLoseNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("neu/fortschritt.sqlite");
    // Both start on a store that does not exist yet, so that they also make it at the same time.
    QProcess first, second;
    StartWriter(first, path, "Erste", 400);
    StartWriter(second, path, "Zweite", 400);
    for (QProcess *writer : {&first, &second}) {
        QVERIFY(writer->waitForFinished(120000));
        QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                 writer->readAllStandardError().constData());
    }
    ProgressStore store(path.toStdString());
    for (const std::string player : {"Erste", "Zweite"}) {
        const std::vector<AnswerRecord> answers = store.answersOf(player);
        QCOMPARE(answers.size(), std::size_t{400});
        QCOMPARE(answers.back().bird, std::string("Vogel 400"));
    }
    QCOMPARE(QueryText(path, "PRAGMA integrity_check"), "ok");
}

QTEST_GUILESS_MAIN(ProgressCrashTest)
#include "tst_progresscrash.moc"
