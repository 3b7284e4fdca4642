#pragma once

#include "AnsweredQuestion.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <string>
#include <vector>

class QLabel;
class QTableWidget;
class ReviewLargeView;

// "Rückblick": every answered question of the last quiz, in the order asked, with the bird's picture, its
// name, the answer given and whether it was right; for a wrong answer naming a bird of the level, that
// bird's picture beside it. Above them the result so far; below, on a double click or Return on a row, the
// row's birds large. Not modal: the quiz goes on beside it. Escape closes it. Drawn at the zoom of the
// window it was opened from, and follows it.
class ReviewWindow : public QDialog
{
public:
    // The pictures are read from dataFolder.
    ReviewWindow(QWidget *parent, std::string dataFolder);

    // Shows the questions of quiz number quiz: rows already listed of the same quiz stay and new ones are
    // added; another quiz's list is replaced. With two players (their names given) a column says whose
    // question it was, and the result is given per player.
    void list(int quiz, const std::vector<AnsweredQuestion> &questions, const QStringList &playerNames);
    // Gives the first row the focus.
    void focusFirstRow();
    // Draws the window factor times its designed size: texts, pictures, rows, columns and the window.
    void setZoom(double factor);

private:
    void addRow(int row, const AnsweredQuestion &question);
    void showResult();
    // The large view of row, opened below the list.
    void openRow(int row);
    QPixmap thumbnail(const std::string &path);
    int scaled(int length) const;

    QLabel *result = nullptr;
    QTableWidget *table = nullptr;
    ReviewLargeView *large = nullptr;
    std::string folder;
    QHash<QString, QPixmap> thumbnails;
    std::vector<AnsweredQuestion> listed;
    QStringList names;
    int listedQuiz = -1;
    QFont designedFont;
    // The headers' own: the platform gives headers a font of their own, which the window's does not change.
    QFont designedHeaderFont;
    double zoom = 1.0;
};
