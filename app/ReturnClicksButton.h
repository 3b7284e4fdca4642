#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// Makes Return and Enter in the watched widgets click button while it is enabled, as a dialog's default
// button would; a main window has none. An open drop-down popup takes the key itself, before it gets here.
class ReturnClicksButton : public QObject
{
public:
    ReturnClicksButton(QAbstractButton *button, std::initializer_list<QWidget *> watched);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *button;
};
