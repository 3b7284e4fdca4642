// Learning from one's mistakes in the real window: the result in the end box, the look back at every answer,
// the round of the missed birds, a shorter round, and Return that judges only an answer chosen for it.
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTableWidget>
#include <QTest>

namespace {

// Plays a quiz to its end: the answers are right but where wrong[i] says otherwise for the i-th question
// answered; a question whose picture fails is asked again. Returns the names asked, in order.
QStringList PlayQuiz(TfTLProbe &p, ModalBoxes &boxes, const std::vector<bool> &wrong = {})
{
    QStringList asked;
    const std::size_t boxesBefore = boxes.seen().size();
    while (p.button("btStart")->isEnabled()) {
        if (p.button("btStart")->text() == "Antwort") {
            const bool answerWrong =
                std::size_t(asked.size()) < wrong.size() && wrong[std::size_t(asked.size())];
            asked << p.rightAnswer();
            p.answer(answerWrong ? p.otherName() : p.rightAnswer());
        }
        p.click("btStart");
        if (boxes.seen().size() > boxesBefore && boxes.seen().back().title == "Ende dieses Quizes")
            break;
    }
    return asked;
}

QTableWidget *ReviewList(TfTL &window)
{
    auto *review = window.findChild<QDialog *>("reviewWindow");
    return review ? review->findChild<QTableWidget *>("reviewList") : nullptr;
}

bool HasPicture(const QTableWidgetItem *item)
{
    return item && !item->data(Qt::DecorationRole).value<QPixmap>().isNull();
}

} // namespace

class TestLearning : public QObject
{
    Q_OBJECT

private slots:
    void resultInTheEndBox_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<std::vector<bool>>("wrong");
        QTest::addColumn<QString>("result");
        QTest::newRow("one player") << 1 << std::vector<bool>{false, true, false, false}
                                    << "Anna: 3 von 4 richtig (75 %)";
        QTest::newRow("two players, one wins")
            << 2 << std::vector<bool>{false, true, false, false}
            << "Anna: 2 von 2 richtig (100 %)\nBen: 1 von 2 richtig (50 %)\nAnna gewinnt.";
        QTest::newRow("two players, a tie") << 2 << std::vector<bool>{true, false, false, true}
                                            << "Anna: 1 von 2 richtig (50 %)\nBen: 1 von 2 richtig (50 %)\n"
                                               "Unentschieden.";
    }
    void resultInTheEndBox()
    {
        QFETCH(int, players);
        QFETCH(std::vector<bool>, wrong);
        QFETCH(QString, result);
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        p.choose(players == 2 ? "mSettingsPlayers2" : "mSettingsPlayers1");
        p.edit("edName1")->setText("Anna");
        p.edit("edName2")->setText("Ben");
        PlayQuiz(p, boxes, wrong);
        QVERIFY(boxes.waitFor(1));
        const ModalBoxes::Seen &end = boxes.seen().back();
        QCOMPARE(end.title, QString("Ende dieses Quizes"));
        QCOMPARE(end.text, QString("Im Menü \"Datei\" kann ein neuer Quiz gestartet werden"));
        QCOMPARE(end.buttons, QStringList{"OK"});
        QVERIFY2(end.informativeText.startsWith(result + "\n\n"), qPrintable(end.informativeText));
        QVERIFY(end.informativeText.contains("„Rückblick …“ (Strg+R)"));
        QVERIFY(end.informativeText.contains("„Falsche wiederholen“ (Strg+Umschalt+N)"));
    }

    // Every answered question, in order; the wrong one with the confused bird's picture beside; the bird
    // whose picture failed not at all. Escape closes the list.
    void lookBack()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        QVERIFY(QFile::remove(session.folder.path(BirdFolder::picturePath("Kohlmeise"))));
        ModalBoxes boxes;
        QVERIFY(!p.action("mFileReview")->isEnabled());
        const QStringList asked = PlayQuiz(p, boxes, {true, false, false});
        QCOMPARE(asked.size(), 3);
        QVERIFY(!asked.contains("Meise, Kohl"));
        QVERIFY(p.action("mFileReview")->isEnabled());
        QCOMPARE(p.action("mFileReview")->shortcut(), QKeySequence("Ctrl+R"));

        p.choose("mFileReview");
        QTableWidget *list = ReviewList(session.window);
        QVERIFY(list && list->isVisible());
        QVERIFY(!list->window()->isModal());
        QCOMPARE(list->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(list->item(row, 2)->text(), asked[row]);
            QVERIFY(HasPicture(list->item(row, 1)));
            const bool wrongAnswer = row == 0;
            QCOMPARE(list->item(row, 4)->text(), wrongAnswer ? QString("✗ falsch") : QString("✓ richtig"));
            QCOMPARE(list->item(row, 3)->text() != asked[row], wrongAnswer);
            QCOMPARE(HasPicture(list->item(row, 6)), wrongAnswer);
        }
        QVERIFY(list->isColumnHidden(5)); // one player: no player column
        QVERIFY(QTest::qWaitFor([&] { return list->hasFocus(); }));
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());

        // The list stays after "Neuer Quiz" and goes with the next "Start".
        p.choose("mFileNew");
        QVERIFY(p.action("mFileReview")->isEnabled());
        p.click("btStart");
        QVERIFY(!p.action("mFileReview")->isEnabled());
    }

    // The missed birds come again, by either player, until none is left; "Neuer Quiz" keeps them.
    void roundOfTheMissed()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        QVERIFY(!p.action("mFileRepeat")->isEnabled());
        const QStringList asked = PlayQuiz(p, boxes, {true, false, true, false});
        QVERIFY(p.action("mFileRepeat")->isEnabled());
        QCOMPARE(p.action("mFileRepeat")->shortcut(), QKeySequence("Ctrl+Shift+N"));
        p.choose("mFileNew");
        QVERIFY(p.action("mFileRepeat")->isEnabled());

        p.choose("mFileRepeat");
        QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel 1 / 2"));
        QVERIFY(!p.menuEnabled("mSettings"));
        QVERIFY(!p.action("mFileRepeat")->isEnabled());
        const QStringList again = PlayQuiz(p, boxes, {true, false});
        QCOMPARE(QSet<QString>(again.begin(), again.end()), (QSet<QString>{asked[0], asked[2]}));

        p.choose("mFileRepeat");
        QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel 1 / 1"));
        QCOMPARE(PlayQuiz(p, boxes), QStringList{again[0]});
        QVERIFY(!p.action("mFileRepeat")->isEnabled());
        QVERIFY(p.menuEnabled("mSettings"));
    }

    void shorterRound()
    {
        WindowSession session(TwelveLevel2Birds());
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        QVERIFY(p.action("mSettingsQuestionsAll")->isChecked());
        p.choose("mSettingsQuestions10");
        QVERIFY(p.action("mSettingsQuestions10")->isChecked());
        QVERIFY(!p.action("mSettingsQuestionsAll")->isChecked());
        p.click("btStart");
        QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel 1 / 10"));
        QVERIFY(!p.menuEnabled("mSettings"));
        QCOMPARE(PlayQuiz(p, boxes).size(), 10);
        QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel 10 / 10"));
    }

    // Return in the list judges only an answer chosen for this question; a click judges the one kept.
    void returnJudgesOnlyAChosenAnswer()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        session.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        p.choose("mSettingsPlayers2");
        p.click("btStart");
        p.answer(p.rightAnswer());
        QTest::keyClick(p.list(), Qt::Key_Return);
        QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist richtig!"));
        QTest::keyClick(p.list(), Qt::Key_Return); // the next question, for player 2
        QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
        QTest::keyClick(p.list(), Qt::Key_Return);
        QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
        QCOMPARE(p.edit("edAnswer")->text(), QString());
        QCOMPARE(p.asked2(), 1);
        QCOMPARE(p.right2(), 0);
        p.click("btStart");
        QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist falsch!"));
    }

    // The end box comes on the last answer, while the player may still be pressing Return: a Return at once
    // leaves it open, one after half a second closes it.
    void earlyReturnLeavesTheEndBoxOpen()
    {
        WindowSession session({GardenBirds()[0]});
        TfTLProbe &p = session.p;
        p.choose("mSettingsLevel1");
        bool stayedOpen = false;
        bool closed = false;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            stayedOpen = box->isVisible();
            QTimer::singleShot(700, [&, box] {
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
                closed = !box->isVisible();
            });
        });
        p.click("btStart");
        p.answer(p.rightAnswer());
        p.click("btStart");
        QVERIFY(stayedOpen);
        QVERIFY(closed);
    }

    void returnOnThePauseButton()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        session.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        p.choose("mFileSlideshow");
        p.button("btPause")->setFocus();
        QTest::keyClick(p.button("btPause"), Qt::Key_Return);
        QCOMPARE(p.button("btPause")->text(), QString("Weiter"));
        QVERIFY(!p.timer()->isActive());
    }
};

QTEST_MAIN(TestLearning)
#include "tst_learning.moc"
