/*
 * Finds a window's child by the name left after cutting the event off the handler's name. It
 * connects that child's signal, chosen by its type (triggered, clicked or timeout), to a lambda
 * that runs the handler guarded.
 */
#include "HandlerBinding.h"

#include "ErrorBox.h"
#include "MenuItems.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace {

QString ComponentName(const QString &handlerName)
{
    // Only the suffixes Click and Timer are known: "tiTLTimer" gives "tiTL". Any other name
    // throws.
    for (const char *event : {"Click", "Timer"}) {
        if (handlerName.endsWith(QLatin1String(event)))
            return handlerName.chopped(int(qstrlen(event)));
    }
    throw std::logic_error("no event in the handler name " + handlerName.toStdString());
}

} // namespace

void BindHandler(QWidget *window, const QString &handlerName, const std::function<void(QObject *)> &handler)
{
    const QString name = ComponentName(handlerName);
    // findChild searches all descendants by object name, so the component need not be a direct
    // child.
    QObject *component = window->findChild<QObject *>(name);
    if (auto *action = qobject_cast<QAction *>(component)) {
        // The window is the context of each connection, so it ends when the window is destroyed.
        QObject::connect(action, &QAction::triggered, window, [=](bool checked) {
            // Qt flips a checkable item before telling us; put the mark back for the handler to decide.
            if (action->isCheckable()) {
                // The blocker keeps the restored mark from emitting signals that would look like a
                // second change.
                const QSignalBlocker quiet(action);
                action->setChecked(!checked);
            }
            if (IsReachable(action))
                RunGuarded(window, [&] { handler(action); });
        });
    } else if (auto *button = qobject_cast<QAbstractButton *>(component)) {
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [=] { RunGuarded(window, [&] { handler(button); }); });
    } else if (auto *timer = qobject_cast<QTimer *>(component)) {
        QObject::connect(timer, &QTimer::timeout, window,
                         [=] { RunGuarded(window, [&] { handler(timer); }); });
    } else {
        throw std::logic_error("no component " + name.toStdString() + " for the handler " +
                               handlerName.toStdString());
    }
}
