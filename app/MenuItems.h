#pragma once

#include <QAction>
#include <QActionGroup>
#include <QVariant>

#include <initializer_list>

class QMenu;

// A submenu's own enabled state, the one its parent menu shows; disabling it shuts its whole submenu.
void SetMenuEnabled(QMenu *menu, bool enabled);
bool IsMenuEnabled(const QMenu *menu);

// Groups items, each carrying the value at its place in values, so that choosing one hands over its value.
template <typename Values>
QActionGroup *Group(QObject *parent, std::initializer_list<QAction *> items, const Values &values)
{
    auto *group = new QActionGroup(parent);
    auto value = std::begin(values);
    for (QAction *item : items) {
        item->setData(QVariant::fromValue(*value++));
        group->addAction(item);
    }
    return group;
}
