#pragma once

class QAction;
class QMenu;

// A submenu's own enabled state, the one its parent menu shows; disabling it shuts its whole submenu.
void SetMenuEnabled(QMenu *menu, bool enabled);
bool IsMenuEnabled(const QMenu *menu);

// True when a user could choose action: it is enabled and so is every submenu on its way to the menu bar.
bool IsReachable(const QAction *action);
