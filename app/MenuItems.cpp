/*
 * Enables and reads a submenu through the action standing for it in its parent.
 */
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
