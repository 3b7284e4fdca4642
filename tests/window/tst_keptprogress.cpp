// The window and the progress store: answers are kept in the store file; a store that cannot be used is said
// once, the quiz plays on, and the file is left exactly as it was.
#include "AsNobody.h"
#include "ModalBoxes.h"
#include "ProgressStore.h"
#include "StoredAnswer.h"
#include "TestBirds.h"
#include "TfTLProbe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plays the first question of a quiz, answered right.
void PlayOneQuestion(TfTLProbe &p)
{
    p.click("btStart");
    p.answer(p.rightAnswer());
    p.click("btStart");
}

// Notes what look() says when a window first comes on view, before that frame is painted.
class FirstExpose : public QObject
{
public:
    explicit FirstExpose(std::function<QString()> look) : look(std::move(look))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow *>(receiver) && seen.isEmpty())
            seen << look();
        return false;
    }
    QStringList seen;

private:
    std::function<QString()> look;
};

} // namespace

class TestKeptProgress : public QObject
{
    Q_OBJECT

private slots:
    // Every judged answer is in the store, under the player's name as typed.
    void answersAreKept()
    {
        BirdFolder folder(GardenBirds());
        QTemporaryDir home;
        const QString file = home.filePath("fortschritt.sqlite");
        {
            ModalBoxes boxes;
            TfTL window(folder.path(), file);
            window.show();
            TfTLProbe p(window);
            p.edit("edName1")->setText("Anna");
            emit p.edit("edName1")->editingFinished();
            QTRY_COMPARE(p.action("mFileDue")->text(), QString("Fällige Vögel (0 + 4 neue)"));
            PlayOneQuestion(p);
            QVERIFY(boxes.seen().empty());
        }
        ProgressStore store(file.toStdString());
        const std::vector<AnswerRecord> answers = store.answersOf("Anna");
        QCOMPARE(answers.size(), std::size_t(1));
        QVERIFY(answers[0].right);
        QCOMPARE(answers[0].level, '2');
        QCOMPARE(answers[0].round, RoundKind::Quiz);
        QCOMPARE(QString::fromStdString(answers[0].dataFolder), QDir::toNativeSeparators(folder.path()));
    }

    // "Einstellungen zurücksetzen" brings back the first start's player, in the name box and in the session:
    // the birds counted due are that player's, and what is answered next is kept under that name.
    void resetSettingsNamesThePlayerAgain()
    {
        BirdFolder folder(GardenBirds());
        QTemporaryDir home;
        const QString file = home.filePath("fortschritt.sqlite");
        ProgressStore(file.toStdString()).record(AnswerDaysAgo("Anna", "Amsel", false, 2));
        {
            TfTL window(folder.path(), file);
            window.show();
            TfTLProbe p(window);
            p.edit("edName1")->setText("Anna");
            emit p.edit("edName1")->editingFinished();
            QTRY_COMPARE(p.action("mFileDue")->text(), QString("Fällige Vögel (1 + 3 neue)"));
            p.choose("mSettingsReset");
            QCOMPARE(p.edit("edName1")->text(), QString("Spieler 1"));
            QCOMPARE(p.action("mFileDue")->text(), QString("Fällige Vögel (0 + 4 neue)"));
            PlayOneQuestion(p);
        }
        ProgressStore store(file.toStdString());
        QCOMPARE(store.answersOf("Anna").size(), std::size_t(1));
        QCOMPARE(store.answersOf("Spieler 1").size(), std::size_t(1));
    }

    // A large store must not hold up the first frame: the player's memory is read once the window is on
    // view, and then counts the birds due.
    void memoryIsReadAfterTheFirstFrame()
    {
        BirdFolder folder(GardenBirds());
        QTemporaryDir home;
        const QString file = home.filePath("fortschritt.sqlite");
        ProgressStore(file.toStdString()).record(AnswerDaysAgo("Spieler 1", "Amsel", false, 2));
        TfTL window(folder.path(), file);
        TfTLProbe p(window);
        FirstExpose firstFrame([&] { return p.action("mFileDue")->text(); });
        window.show();
        QTRY_COMPARE(p.action("mFileDue")->text(), QString("Fällige Vögel (1 + 3 neue)"));
        QCOMPARE(firstFrame.seen, QStringList{"Fällige Vögel"});
    }

    // Two windows on one store (a second start by mistake): what one answers, the other counts before its
    // next round, and its round does not ask that bird again.
    void twoWindowsOnOneStore()
    {
        BirdFolder folder(GardenBirds());
        QTemporaryDir home;
        const QString file = home.filePath("fortschritt.sqlite");
        {
            ProgressStore store(file.toStdString());
            store.record(AnswerDaysAgo("Spieler 1", "Amsel", false, 2));
            for (const char *bird : {"Blaumeise", "Gruenfink", "Kohlmeise"})
                store.record(AnswerDaysAgo("Spieler 1", bird, true, 1));
        }
        ModalBoxes boxes;
        TfTL first(folder.path(), file), second(folder.path(), file);
        first.show();
        second.show();
        TfTLProbe a(first), b(second);
        QTRY_COMPARE(a.action("mFileDue")->text(), QString("Fällige Vögel (1)"));
        QTRY_COMPARE(b.action("mFileDue")->text(), QString("Fällige Vögel (1)"));
        a.choose("mFileDue");
        a.answer(a.rightAnswer());
        a.click("btStart");
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(a.action("mFileDue")->text(), QString("Fällige Vögel (0)"));

        emit b.menu("mFile")->aboutToShow();
        QCOMPARE(b.action("mFileDue")->text(), QString("Fällige Vögel (0)"));
        b.choose("mFileDue");
        QVERIFY(boxes.waitFor(2));
        QCOMPARE(boxes.seen()[1].title, QString("Fällige Vögel"));
        QCOMPARE(b.button("btStart")->text(), QString("Start"));
    }

    // A file that is no store is named in a box once; the quiz plays on; the file stays byte for byte.
    void unusableStoreIsSaidOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a JPEG under the store's name") << JpegBytes(40, 30);
        QTest::newRow("a store cut short") << QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\1');
    }
    void unusableStoreIsSaidOnce()
    {
        QFETCH(QByteArray, bytes);
        BirdFolder folder(GardenBirds());
        QTemporaryDir home;
        const QString file = home.filePath("fortschritt.sqlite");
        WriteFile(file, bytes);
        ModalBoxes boxes;
        TfTL window(folder.path(), file);
        window.show();
        TfTLProbe p(window);
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(boxes.seen()[0].title, QString("Lernfortschritt"));
        QVERIFY2(boxes.seen()[0].text.contains(file), qPrintable(boxes.seen()[0].text));
        PlayOneQuestion(p);
        PlayOneQuestion(p);
        QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist richtig!"));
        QCOMPARE(boxes.seen().size(), std::size_t(1));
        QCOMPARE(Bytes(file), bytes);
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{"fortschritt.sqlite"});

        // An export asked for afterwards says that the export cannot be done, and why.
        p.choose("mFileProgressExport");
        QVERIFY(boxes.waitFor(2));
        QCOMPARE(boxes.seen()[1].title, QString("Fortschritt exportieren"));
        QVERIFY2(boxes.seen()[1].text.startsWith("„Fortschritt exportieren“ geht nicht"),
                 qPrintable(boxes.seen()[1].text));
        QVERIFY(!boxes.seen()[1].text.contains("Sitzung"));
        QVERIFY2(boxes.seen()[1].informativeText.contains(file), qPrintable(boxes.seen()[1].informativeText));
    }

    // A folder that cannot be written: the quiz plays and says once why nothing is kept.
    void folderThatCannotBeWritten()
    {
        if (RunningAsRoot()) {
            RunRowAsNobody(); // root may write anywhere
            return;
        }
        BirdFolder folder(GardenBirds());
        QTemporaryDir home;
        QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner));
        ModalBoxes boxes;
        TfTL window(folder.path(), home.filePath("tirilo/fortschritt.sqlite"));
        window.show();
        TfTLProbe p(window);
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(boxes.seen()[0].title, QString("Lernfortschritt"));
        const QString said = boxes.seen()[0].text + "\n" + boxes.seen()[0].informativeText;
        QVERIFY2(said.count("nicht gespeichert") == 1, qPrintable(said));
        PlayOneQuestion(p);
        QCOMPARE(boxes.seen().size(), std::size_t(1));
        QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

QTEST_MAIN(TestKeptProgress)
#include "tst_keptprogress.moc"
