// The progress items of the menu "Datei" for a teacher: the table written out, another computer's store read
// in, a player's answers deleted after asking, stored players renamed and merged, and their names offered
// while typing.
#include "FileChoice.h"
#include "ModalBoxes.h"
#include "ProgressLocation.h"
#include "ProgressStore.h"
#include "StoredAnswer.h"
#include "WindowSession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QInputDialog>
#include <QStringListModel>
#include <QTest>
#include <QTreeWidget>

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

// The player clicks into the box.
void ClickInto(QLineEdit *box)
{
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(box, &focus);
}

// The names the box offers now, read without entering it again: entering reads the stored names anew.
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

    // The table, with the birds spelt as the folder played spells them, and the summary with a row per player
    // under the headings a spreadsheet shows.
    void exportWritesEveryPlayer()
    {
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Anna", "Amsel", false, 2));
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Anna", "Gruenfink", false, 2));
        WindowSession session;
        const QString table = elsewhere.filePath("klasse.csv"), summary = elsewhere.filePath("übersicht.csv");
        QStringList suggested;
        AnswerFileChoices([&](const FileQuestion &question) {
            suggested << question.suggested;
            return suggested.size() == 1 ? table : summary;
        });
        ModalBoxes boxes;
        session.p.choose("mFileProgressExport");
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(session.p.action("mFileSummaryExport")->text(), QString("Übersicht exportieren …"));
        session.p.choose("mFileSummaryExport");
        QVERIFY(boxes.waitFor(2));
        QCOMPARE(suggested.size(), 2);
        QVERIFY(suggested[0].endsWith("/tirilo-fortschritt.csv"));
        QVERIFY(suggested[1].endsWith("/tirilo-uebersicht.csv"));
        QVERIFY2(boxes.seen()[0].text.contains("„" + table + "“"), qPrintable(boxes.seen()[0].text));
        QVERIFY2(boxes.seen()[1].text.contains("„" + summary + "“"), qPrintable(boxes.seen()[1].text));
        QFile file(table);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("\r\nAnna;Amsel;1;0;0 %;"));
        QVERIFY(bytes.contains("\r\nAnna;Grünfink;1;0;0 %;"));
        QFile overview(summary);
        QVERIFY(overview.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = overview.readAll().split('\n');
        QCOMPARE(lines.size(), 3); // the headings, Anna, and nothing after the last line end
        QVERIFY(lines[0].startsWith("\xEF\xBB\xBFSpieler;Antworten;Anteil richtig;Level 1 sicher;"));
        // Level 1: Amsel and Grünfink being learnt; level 2: the two and two new.
        QVERIFY2(lines[1].startsWith("Anna;2;0 %;0;2;0;0;2;2;"), lines[1].constData());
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
        ClickInto(session.p.edit("edName1")); // before the names change, so that only the change refreshes them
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
        // Afterwards it says what is gone.
        QCOMPARE(boxes.seen().size(), std::size_t(yes ? 2 : 1));
        if (yes)
            QCOMPARE(boxes.seen()[1].text, QString("Die eine Antwort von „Anna“ ist gelöscht."));
    }

    // Each stored name with its number of answers and its last day played: a name typed once by mistake
    // stands out beside the one a child plays under.
    void playersShowWhatTheyPlayed()
    {
        {
            ProgressStore store(DefaultProgressFile());
            store.record(AnswerDaysAgo("Anna", "Amsel", false, 3));
            store.record(AnswerDaysAgo("Anna", "Blaumeise", true, 1));
            store.record(AnswerDaysAgo("Anna", "Amsel", true, 1));
            store.record(AnswerDaysAgo("Anan", "Amsel", true, 5));
        }
        WindowSession session;
        QList<QStringList> shown;
        ModalSteps steps({{"PlayersDialog", [&](QWidget *dialog) {
                               auto *list = dialog->findChild<QTreeWidget *>("lsPlayers");
                               for (int row = 0; row < list->topLevelItemCount(); ++row) {
                                   QStringList cells;
                                   for (int column = 0; column < list->columnCount(); ++column)
                                       cells << list->topLevelItem(row)->text(column);
                                   shown << cells;
                               }
                               static_cast<QDialog *>(dialog)->reject();
                           }}});
        session.p.choose("mFileProgressPlayers");
        QVERIFY(steps.allDone());
        const auto day = [](int back) { return QDate::currentDate().addDays(-back).toString("dd.MM.yyyy"); };
        QCOMPARE(shown, (QList<QStringList>{{"Anan", "1", day(5)}, {"Anna", "3", day(1)}}));
    }

    // The names offered while typing come in the window's zoomed font, as large as the name typed.
    void suggestionsInTheZoomedFont()
    {
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Anna", "Amsel", true, 1));
        WindowSession session;
        session.window.setZoom(2);
        QLineEdit *box = session.p.edit("edName1");
        ClickInto(box);
        QCOMPARE(box->completer()->popup()->font(), box->font());
        QVERIFY(box->completer()->popup()->font() != QApplication::font());
    }

    // A name typed in part is completed from the stored names; the list comes up and a choice fills the box.
    void typedNameIsCompleted()
    {
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Anna", "Amsel", true, 1));
        WindowSession session;
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QLineEdit *box = session.p.edit("edName2");
        session.p.action("mSettingsPlayers2")->trigger();
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, "nn");
        QTRY_VERIFY(box->completer() && box->completer()->popup()->isVisible());
        QCOMPARE(box->completer()->currentCompletion(), QString("Anna"));
        QTest::keyClick(box->completer()->popup(), Qt::Key_Down);
        QTest::keyClick(box->completer()->popup(), Qt::Key_Return);
        QCOMPARE(box->text(), QString("Anna"));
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
        ClickInto(session.p.edit("edName2")); // before the names change, so that only the change refreshes them
        session.p.edit("edName1")->setText("Anan");
        emit session.p.edit("edName1")->editingFinished();

        const auto pick = [](const QString &player, const char *button) {
            return ModalSteps::Step{"PlayersDialog", [=](QWidget *dialog) {
                                        auto *list = dialog->findChild<QTreeWidget *>("lsPlayers");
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
