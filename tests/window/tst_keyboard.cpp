// A quiz played from the keyboard alone: the focus waits in the answer list, Return answers and asks again.
#include "ModalBoxes.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace {

// What a user types to find a name: its first letters, up to a blank (which opens the list's popup) or a
// letter beyond ASCII (which QtTest's key clicks cannot type).
QString TypedPrefix(const QString &name)
{
    QString typed;
    for (QChar letter : name) {
        if (letter.unicode() > 127 || letter == ' ')
            break;
        typed += letter;
    }
    return typed;
}

// Longer than any gap between two letters typed by the test on a loaded machine.
constexpr int TypingPause = 1500;
// The gap before the first letter typed after a user's pause, in ms.
constexpr int Moment = 2;

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Letters typed by the test belong to one search however busy the machine is; where a test wants
        // the search forgotten, it says so.
        QApplication::setKeyboardInputInterval(TypingPause);
        session = std::make_unique<WindowSession>();
        p = &session->p;
        session->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&session->window));
    }
    void cleanup() { session.reset(); }

    void returnAnswersAndAsksAgain_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    }
    void returnAnswersAndAsksAgain()
    {
        QFETCH(int, key);
        ModalBoxes boxes;
        p->button("btStart")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); // "Start" on the focused button
        QCOMPARE(p->button("btStart")->text(), QString("Antwort"));
        QCOMPARE(QApplication::focusWidget(), p->list());

        for (int question = 1; question <= 4; ++question) {
            QCOMPARE(QApplication::focusWidget(), p->list());
            // Typing a name's first letters finds it.
            typeAfterAPause(TypedPrefix(p->rightAnswer()));
            QVERIFY(p->list()->currentText().startsWith(TypedPrefix(p->rightAnswer())));
            // The search lands on the first name with those letters after the row on view, which may lie past
            // the right one among names that share them ("Meise, …"): the arrow keys go the rest of the way.
            const int right = p->list()->findText(p->rightAnswer());
            for (int row = 0; row < p->list()->count() && p->list()->currentIndex() != right; ++row)
                QTest::keyClick(QApplication::focusWidget(),
                                p->list()->currentIndex() < right ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(p->list()->currentText(), p->rightAnswer());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCOMPARE(p->edit("edAnswer")->text(), QString("Diese Antwort ist richtig!"));
            if (question < 4) {
                QCOMPARE(p->button("btStart")->text(), QString("Frage"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                QCOMPARE(p->button("btStart")->text(), QString("Antwort"));
            }
        }
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(p->edit("edScore1")->text(), QString("100 %"));
        // The quiz is over and btStart disabled: Return does nothing more.
        QTest::keyClick(p->list(), Qt::Key(key));
        QCOMPARE(p->button("btStart")->text(), QString("Antwort"));
        QCOMPARE(boxes.seen().size(), std::size_t(1));
    }

    // With the list's popup open, Return chooses the highlighted name and answers nothing yet.
    void returnInTheOpenPopupOnlyChooses()
    {
        p->click("btStart");
        p->list()->showPopup();
        QWidget *popup = p->list()->view();
        QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(p->list()->currentIndex(), 1);
        QCOMPARE(p->button("btStart")->text(), QString("Antwort"));
        QCOMPARE(p->edit("edAnswer")->text(), QString());
    }

    // The list still shows the last answer, and the player chooses that name again: picked from the open
    // list, or typed (the search lands on the row on view and the row does not change). Return answers it.
    void sameNameChosenAgainIsAnswered()
    {
        const QString name = "Amsel"; // the only name of level 2 with an A: typing it never leaves its row
        QCOMPARE(p->items().filter(QRegularExpression("^[Aa]")), QStringList{name});
        p->click("btStart");
        QTest::keyClicks(p->list(), qPrintable(name));
        QCOMPARE(p->list()->currentText(), name);
        QTest::keyClick(p->list(), Qt::Key_Return);
        QCOMPARE(p->button("btStart")->text(), QString("Frage"));

        for (const bool picked : {true, false}) {
            QTest::keyClick(p->list(), Qt::Key_Return);
            QCOMPARE(p->button("btStart")->text(), QString("Antwort"));
            QCOMPARE(p->list()->currentText(), name);
            // Nothing chosen yet for this question: Return waits.
            QTest::keyClick(p->list(), Qt::Key_Return);
            QCOMPARE(p->button("btStart")->text(), QString("Antwort"));
            if (picked) {
                p->list()->showPopup();
                QWidget *popup = p->list()->view();
                QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
                QTest::keyClick(popup, Qt::Key_Return);
                QTRY_VERIFY(!popup->window()->isVisible());
            } else {
                typeAfterAPause(name);
            }
            QCOMPARE(p->list()->currentText(), name);
            QTest::keyClick(p->list(), Qt::Key_Return);
            QVERIFY2(!p->edit("edAnswer")->text().isEmpty(), picked ? "picked" : "typed");
            QCOMPARE(p->button("btStart")->text(), QString("Frage"));
        }
    }

private:
    // Types text into the list as a user does after a pause, without waiting for one: for the first letter
    // any gap counts as a pause, so that the list's type-ahead (and the window's watch on it) begins a new
    // search there, and the other letters go on with it.
    void typeAfterAPause(const QString &text)
    {
        QApplication::setKeyboardInputInterval(0);
        QTest::keyClicks(p->list(), text.left(1), Qt::NoModifier, Moment);
        QApplication::setKeyboardInputInterval(TypingPause);
        QTest::keyClicks(p->list(), text.mid(1));
    }

    std::unique_ptr<WindowSession> session;
    TfTLProbe *p = nullptr;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
