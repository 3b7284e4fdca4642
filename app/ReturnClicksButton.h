#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QWidget;

// Makes Return and Enter in the watched widgets click button while it is enabled, as a dialog's default
// button would; a main window has none. An open drop-down popup takes the key itself, before it gets here.
class ReturnClicksButton : public QObject
{
public:
    // With press given, the key runs press instead of clicking the button, which then decides itself.
    ReturnClicksButton(QAbstractButton *button, std::initializer_list<QWidget *> watched,
                       std::function<void()> press = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *button;
    std::function<void()> press;
};
