#pragma once

#include "AnsweredQuestion.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <vector>

class QTableWidget;

// "Rückblick": every answered question of the last quiz, in the order asked, with the bird's picture, its
// name, the answer given and whether it was right; for a wrong answer naming a bird of the level, that
// bird's picture beside it. Not modal: the quiz goes on beside it. Escape closes it.
class ReviewWindow : public QDialog
{
public:
    explicit ReviewWindow(QWidget *parent);

    // Shows the questions of quiz number quiz: rows already listed of the same quiz stay and new ones are
    // added; another quiz's list is replaced. With two players (their names given) a column says whose
    // question it was.
    void list(int quiz, const std::vector<AnsweredQuestion> &questions, const QStringList &playerNames);
    // Gives the first row the focus.
    void focusFirstRow();

private:
    void addRow(int row, const AnsweredQuestion &question, const QStringList &playerNames);
    QPixmap thumbnail(const std::string &path);

    QTableWidget *table = nullptr;
    QHash<QString, QPixmap> thumbnails;
    int listedQuiz = -1;
};
