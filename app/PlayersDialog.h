#pragma once

#include <QDialog>

#include <functional>

class ProgressStore;
class QListWidget;
class QPushButton;

// "Spieler verwalten": the stored players, one of them renamed (a typo) or merged into another (one child
// typed two ways). Each change is written to the store at once and reported through changed(from, to).
class PlayersDialog : public QDialog
{
public:
    PlayersDialog(QWidget *parent, ProgressStore &store,
                  std::function<void(const QString &from, const QString &to)> changed);

private:
    void fill();
    void rename();
    void merge();
    // Runs a change of the store; a refused one is told in a box.
    void change(const QString &from, const QString &to, const std::function<void()> &write);

    ProgressStore &store;
    std::function<void(const QString &, const QString &)> changed;
    QListWidget *players;
    QPushButton *renameButton;
    QPushButton *mergeButton;
};
