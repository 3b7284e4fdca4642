#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// Binds an event handler to its component by the handler's name: "btStartClick" to the click of the
// component "btStart", "tiTLTimer" to the expiry of the timer "tiTL". The handler runs guarded (ErrorBox.h),
// gets the component as its argument, and runs for a menu item only while a user could choose the item.
// A checkable menu item keeps the mark it had: only handlers set and clear marks.
// Throws std::logic_error when window has no such component, so a misspelt name cannot go unnoticed.
void BindHandler(QWidget *window, const QString &handlerName, const std::function<void(QObject *)> &handler);
