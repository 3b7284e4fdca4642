/*
 * A 5 ms timer looks for the active modal widget, records each message box once and answers it
 * with a key press or a click. A modal box runs its own event loop, so the timer keeps firing
 * while the code under test waits in it. The delegating constructor sets answer to NoButton, and a
 * key that is set takes precedence over it.
 */
#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

ModalBoxes::ModalBoxes(QMessageBox::StandardButton answer) : answer(answer)
{
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, &ModalBoxes::closeOpenBox);
    poll.start();
}

ModalBoxes::ModalBoxes(Qt::Key key) : ModalBoxes(QMessageBox::NoButton)
{
    this->key = key;
}

void ModalBoxes::closeOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // The seenByTest property stops a box that is still visible on the next tick from being
    // recorded and answered twice.
    if (!box || !box->isVisible() || box->property("seenByTest").toBool())
        return;
    box->setProperty("seenByTest", true);
    QStringList captions;
    for (QAbstractButton *each : box->buttons())
        captions << each->text();
    boxes.push_back({box->windowTitle(), box->text(), box->informativeText(), captions, box->font(),
                     box->size(), box->iconPixmap().deviceIndependentSize().toSize(),
                     box->buttons().value(0) ? box->buttons().value(0)->height() : 0});
    if (key != Qt::Key_unknown) {
        QWidget *focus = box->focusWidget();
        // The key goes to the widget holding focus, so Return triggers whatever the box made its
        // default.
        QTest::keyClick(focus ? focus : box, key);
        return;
    }
    QAbstractButton *button = box->button(answer);
    // When the box lacks the chosen button, its first button is clicked instead.
    if (!button)
        button = box->buttons().value(0);
    QTest::mouseClick(button, Qt::LeftButton);
}

bool ModalBoxes::waitFor(std::size_t n, int timeoutMs)
{
    // qWaitFor keeps processing events, so the timer goes on answering boxes while this waits.
    return QTest::qWaitFor([&] { return boxes.size() >= n; }, timeoutMs);
}
