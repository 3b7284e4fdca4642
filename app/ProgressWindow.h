#pragma once

#include "CalendarDay.h"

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
// weeks' days; and a table of the level's birds, sortable by each column. Not modal: the quiz goes on beside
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
    // today. Without a store (it failed at storePath) it says so instead.
    void open(ProgressStore *store, const QString &storePath, const QStringList &currentPlayers,
              CalendarDay today);

private:
    void showPlayer(const QString &player);
    void say(const QString &text);

    const QuizSession &session;
    ProgressStore *store = nullptr;
    CalendarDay today{};
    std::vector<std::vector<std::string>> levelBirds; // the German names of each level's birds

    QComboBox *player = nullptr;
    QLabel *message = nullptr;
    QSplitter *content = nullptr;
    StageBars *stages = nullptr;
    DayChart *chart = nullptr;
    QLabel *tableHeading = nullptr;
    ProgressTable *table = nullptr;
    QSortFilterProxyModel *sorted = nullptr;
    QTableView *list = nullptr;
};
