#pragma once

#include "AnswerRecord.h"
#include "CalendarDay.h"
#include "LevelBirds.h"

#include <QDialog>
#include <QStringList>

#include <string>
#include <vector>

class DayChart;
class ProgressStore;
class ProgressTable;
class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QSplitter;
class QTableView;
class QuizSession;
class StageBars;

// "Fortschritt": what one player has learnt, chosen among the players at the screen and every player of the
// store: per level the birds new, being learnt and secure; the right answers of each of the last four
// weeks' days; and a table of the birds of a level chosen in the window (first the level played), sortable
// by each column. A store other than the usual one is named. Not modal: the quiz goes on beside
// it. Drawn at the main window's zoom factor, so that a projector shows it as large.
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    // The number of days the chart shows, up to today.
    static constexpr int ChartDays = 28;

    // The birds, their names and pictures come from session, which outlives the window; zoom is the main
    // window's factor.
    ProgressWindow(QWidget *parent, const QuizSession &session, double zoom);

    // Lists currentPlayers first, then every other player of store, and shows the first one's progress up to
    // today, the table at the level played. Without a store (it failed at storePath) it says so instead.
    void open(ProgressStore *store, const QString &storePath, const QStringList &currentPlayers,
              CalendarDay today);

private:
    void showPlayer(const QString &player);
    void showLevel();
    void say(const QString &text);

    const QuizSession &session;
    ProgressStore *store = nullptr;
    CalendarDay today{};
    std::vector<std::vector<std::string>> levelBirds; // the German names of each level's birds
    std::vector<AnswerRecord> answers;                // of the player shown
    // The birds of a level other than the one played, named as the quiz names its own; code '\0' for none.
    LevelBirds otherLevel;
    char otherLevelCode = '\0';

    QComboBox *player = nullptr;
    QComboBox *level = nullptr;
    QLabel *storeFile = nullptr;
    QLabel *message = nullptr;
    QSplitter *content = nullptr;
    StageBars *stages = nullptr;
    DayChart *chart = nullptr;
    QLabel *tableHeading = nullptr;
    ProgressTable *table = nullptr;
    QSortFilterProxyModel *sorted = nullptr;
    QTableView *list = nullptr;
};
