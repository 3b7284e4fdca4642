#pragma once

#include <QDialog>

#include <functional>

class ProgressStore;
class QTreeWidget;
class QPushButton;

// "Spieler verwalten": the stored players with their number of answers and the last day they played, so
// that a name typed by mistake stands out; one of them renamed (a typo) or merged into another (one child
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
    // The name of the player chosen in the list.
    QString chosen() const;
    // Runs a change of the store; a refused one is told in a box.
    void change(const QString &from, const QString &to, const std::function<void()> &write);

    ProgressStore &store;
    std::function<void(const QString &, const QString &)> changed;
    QTreeWidget *players;
    QPushButton *renameButton;
    QPushButton *mergeButton;
};
