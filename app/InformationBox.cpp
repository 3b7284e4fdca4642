/*
 * Shows a modal information box and holds back its OK keys for a moment. An event filter on the
 * box and on each of its child widgets swallows Return, Enter and Space until the timer, started
 * just before exec(), passes ReadingGuardMs.
 */
#include "InformationBox.h"

#include "ZoomedBox.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

constexpr qint64 ReadingGuardMs = 500;

// Swallows Return, Enter and Space that reach the box or its buttons too soon after it appeared.
class EarlyKeyGuard : public QObject
{
public:
    using QObject::QObject;
    QElapsedTimer shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool pressesOk = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
            // Before shown.start() the timer is invalid and keys pass. After it, a Return at 300
            // ms is swallowed, and one at 600 ms reaches the button.
            if (pressesOk && shown.isValid() && shown.elapsed() < ReadingGuardMs)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ShowInformation(QWidget *parent, const QString &title, const QString &text, const QString &informative)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setInformativeText(informative);
    ZoomBox(box);
    EarlyKeyGuard guard;
    box.installEventFilter(&guard);
    // The key goes to the focused child, so the child needs the filter too.
    for (QWidget *child : box.findChildren<QWidget *>())
        child->installEventFilter(&guard);
    guard.shown.start();
    box.exec();
}
