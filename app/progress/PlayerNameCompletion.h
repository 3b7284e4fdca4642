#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QStringListModel;

// Completes the names typed into the players' boxes from the names stored, so that a class finds its
// names again. The names are read anew whenever a box gets the focus, and on refresh(); the names offered are
// shown in the box's font.
class PlayerNameCompletion : public QObject
{
public:
    // names gives the stored names; it must not throw.
    PlayerNameCompletion(QObject *parent, std::initializer_list<QLineEdit *> boxes,
                         std::function<QStringList()> names);
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void complete(QLineEdit *box);

    std::function<QStringList()> names;
    QStringListModel *model;
};
