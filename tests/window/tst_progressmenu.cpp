// The progress items of the menu "Datei" for a teacher: the table written out, another computer's store read
// in, a player's answers deleted after asking, stored players renamed and merged, and their names offered
// while typing.
#include "FileChoice.h"
#include "ModalBoxes.h"
#include "ProgressLocation.h"
#include "ProgressStore.h"
#include "StoredAnswer.h"
#include "WindowSession.h"

#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QStringListModel>
#include <QTest>

namespace {

// Acts on the modal dialogs that open, one step each, in order: a step waits for a dialog whose object name
// or class is named (message boxes are ModalBoxes' to close).
class ModalSteps : public QObject
{
public:
    using Step = std::pair<QString, std::function<void(QWidget *)>>;
    explicit ModalSteps(std::vector<Step> steps) : steps(std::move(steps))
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (done < this->steps.size() && modal && modal != last &&
                (modal->objectName() == this->steps[done].first ||
                 modal->metaObject()->className() == this->steps[done].first)) {
                last = modal;
                // Outside the poll's own slot: a step that opens another dialog waits in it, and a timer
                // does not fire again while its slot runs.
                QTimer::singleShot(0, modal, [act = this->steps[done++].second, modal] { act(modal); });
            }
        });
        poll.start(20);
    }
    bool allDone() const { return done == steps.size(); }

private:
    std::vector<Step> steps;
    std::size_t done = 0;
    QWidget *last = nullptr;
    QTimer poll;
};

// Picks text in an input dialog, or types it, and confirms.
ModalSteps::Step Enter(const QString &text)
{
    return {"QInputDialog", [text](QWidget *dialog) {
                static_cast<QInputDialog *>(dialog)->setTextValue(text);
                static_cast<QInputDialog *>(dialog)->accept();
            }};
}

QStringList Offered(QLineEdit *box)
{
    return static_cast<QStringListModel *>(box->completer()->model())->stringList();
}

} // namespace

class ProgressMenuTest : public QObject
{
    Q_OBJECT

    QTemporaryDir elsewhere;

private slots:
    void cleanup()
    {
        AnswerFileChoices({});
        QFile::remove(QString::fromStdString(DefaultProgressFile()));
    }

    void exportWritesEveryPlayer()
    {
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Anna", "Amsel", false, 2));
        WindowSession session;
        const QString table = elsewhere.filePath("klasse.csv");
        QString suggested;
        AnswerFileChoices([&](const FileQuestion &question) {
            suggested = question.suggested;
            return table;
        });
        ModalBoxes boxes;
        session.p.choose("mFileProgressExport");
        QVERIFY(boxes.waitFor(1));
        QVERIFY(suggested.endsWith("/tirilo-fortschritt.csv"));
        QVERIFY2(boxes.seen()[0].text.contains("„" + table + "“"), qPrintable(boxes.seen()[0].text));
        QFile file(table);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("\r\nAnna;Amsel;1;0;0 %;"));
    }

    void importCountsEachAnswerOnce()
    {
        const QString other = elsewhere.filePath("laptop.sqlite");
        {
            ProgressStore laptop(other.toStdString());
            laptop.record(AnswerDaysAgo("Ben", "Amsel", false, 3));
            laptop.record(AnswerDaysAgo("Ben", "Blaumeise", true, 0));
        }
        WindowSession session;
        AnswerFileChoices([&](const FileQuestion &question) {
            return question.toSave ? QString() : other;
        });
        ModalBoxes boxes;
        session.p.choose("mFileProgressImport");
        QVERIFY(boxes.waitFor(1));
        QVERIFY2(boxes.seen()[0].text.contains("2 neue Antworten"), qPrintable(boxes.seen()[0].text));
        session.p.choose("mFileProgressImport");
        QVERIFY(boxes.waitFor(2));
        QVERIFY2(boxes.seen()[1].text.contains("keine neue Antwort"), qPrintable(boxes.seen()[1].text));
        QCOMPARE(Offered(session.p.edit("edName1")), QStringList{"Ben"});

        // Ben plays here now: the birds he missed on the laptop are due.
        session.p.edit("edName1")->setText("Ben");
        emit session.p.edit("edName1")->editingFinished();
        QCOMPARE(session.p.action("mFileDue")->text(), QString("Fällige Vögel (1 + 2 neue)"));
    }

    void aDamagedFileIsToldPlainly()
    {
        const QString damaged = elsewhere.filePath("kaputt.sqlite");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        WindowSession session;
        AnswerFileChoices([&](const FileQuestion &) { return damaged; });
        ModalBoxes boxes;
        session.p.choose("mFileProgressImport");
        QVERIFY(boxes.waitFor(1));
        QVERIFY2(boxes.seen()[0].text.contains("„" + damaged + "“"), qPrintable(boxes.seen()[0].text));
        QCOMPARE(boxes.seen()[0].buttons, QStringList{"OK"});
        QVERIFY(session.window.isVisible());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Anna", "Amsel", false, 2));
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Ben", "Amsel", false, 2));
        WindowSession session;
        session.p.edit("edName1")->setText("Anna");
        emit session.p.edit("edName1")->editingFinished();
        QCOMPARE(session.p.action("mFileDue")->text(), QString("Fällige Vögel (1 + 3 neue)"));

        ModalSteps steps({Enter("Anna")});
        ModalBoxes boxes(yes ? QMessageBox::Yes : QMessageBox::No);
        session.p.choose("mFileProgressDelete");
        QVERIFY(steps.allDone());
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(boxes.seen()[0].text, QString("Wirklich alle Antworten von „Anna“ löschen?"));
        QCOMPARE(boxes.seen()[0].buttons, (QStringList{"Ja", "Nein"}));
        const std::vector<std::string> left =
            yes ? std::vector<std::string>{"Ben"} : std::vector<std::string>{"Anna", "Ben"};
        QCOMPARE(ProgressStore(DefaultProgressFile()).players(), left);
        QCOMPARE(session.p.action("mFileDue")->text(), QString(yes ? "Fällige Vögel (0 + 4 neue)" : "Fällige Vögel (1 + 3 neue)"));
    }

    void playersRenamedAndMerged()
    {
        {
            ProgressStore store(DefaultProgressFile());
            store.record(AnswerDaysAgo("Anan", "Amsel", false, 2));
            store.record(AnswerDaysAgo("Anna", "Blaumeise", false, 2));
            store.record(AnswerDaysAgo("Ben", "Amsel", true, 2));
        }
        WindowSession session;
        session.p.edit("edName1")->setText("Anan");
        emit session.p.edit("edName1")->editingFinished();

        const auto pick = [](const QString &player, const char *button) {
            return ModalSteps::Step{"PlayersDialog", [=](QWidget *dialog) {
                                        auto *list = dialog->findChild<QListWidget *>("lsPlayers");
                                        list->setCurrentItem(list->findItems(player, Qt::MatchExactly).value(0));
                                        dialog->findChild<QPushButton *>(button)->click();
                                    }};
        };
        ModalSteps steps({pick("Anan", "btRename"), Enter("Hanna"), pick("Hanna", "btMerge"), Enter("Anna"),
                          {"PlayersDialog", [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); }}});
        ModalBoxes boxes(QMessageBox::Yes);
        session.p.choose("mFileProgressPlayers");
        QVERIFY(steps.allDone());
        QCOMPARE(boxes.seen().size(), std::size_t(1)); // the merge is asked
        QVERIFY(boxes.seen()[0].text.contains("„Hanna“ zu „Anna“"));

        ProgressStore store(DefaultProgressFile());
        QCOMPARE(store.players(), (std::vector<std::string>{"Anna", "Ben"}));
        QCOMPARE(store.answersOf("Anna").size(), std::size_t(2));
        // The name typed follows the corrections, and both birds are due for her.
        QCOMPARE(session.p.edit("edName1")->text(), QString("Anna"));
        QCOMPARE(session.p.action("mFileDue")->text(), QString("Fällige Vögel (2 + 2 neue)"));
        QCOMPARE(Offered(session.p.edit("edName2")), (QStringList{"Anna", "Ben"}));
    }
};

QTEST_MAIN(ProgressMenuTest)
#include "tst_progressmenu.moc"
