#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QComboBox;

// Tells of every item a user chooses in a choose-only drop-down list, also of the item already shown: one
// picked from the open list, and one whose first letters are typed into the closed list. Qt's signals say
// only that the row changed, and type-ahead that finds the row on view says nothing at all.
class DeliberateChoice : public QObject
{
public:
    // chosen receives the index of the item chosen.
    DeliberateChoice(QComboBox *list, std::function<void(int)> chosen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *list;
    std::function<void(int)> chosen;
    // The letters typed so far, as the list's search gathers them: a pause longer than the platform's
    // interval begins a new search.
    QString typed;
    QElapsedTimer sinceLastLetter;
};
