/*
 * Filters the key presses of the watched widgets so that Return or Enter clicks a button, or runs
 * a given function. The button is the filter's parent, so the filter is deleted with it.
 */
#include "ReturnClicksButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

ReturnClicksButton::ReturnClicksButton(QAbstractButton *button, std::initializer_list<QWidget *> watched,
                                       std::function<void()> press)
    : QObject(button), button(button), press(std::move(press))
{
    for (QWidget *widget : watched)
        widget->installEventFilter(this);
}

bool ReturnClicksButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    // The key is swallowed even while the button is disabled or hidden, so the watched widget
    // never receives it.
    if (button->isEnabled() && button->isVisible())
        press ? press() : button->click();
    return true;
}
