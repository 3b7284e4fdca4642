#include "MenuItems.h"

#include <QAction>
#include <QMenu>

void SetMenuEnabled(QMenu *menu, bool enabled)
{
    menu->menuAction()->setEnabled(enabled);
}

bool IsMenuEnabled(const QMenu *menu)
{
    return menu->menuAction()->isEnabled();
}

bool IsReachable(const QAction *action)
{
    if (!action->isEnabled())
        return false;
    for (QObject *container : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(container); menu && !IsReachable(menu->menuAction()))
            return false;
    }
    return true;
}
