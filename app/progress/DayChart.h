#pragma once

#include "BirdProgress.h"

#include <QStringList>
#include <QWidget>

#include <vector>

// A bar per day of the right answers of one player, the count written above each bar, a tick below each day
// and the date below every seventh, counted back from "heute", drawn with QPainter: one small chart does not warrant Qt Charts and the QML it brings along. Its
// size follows its font, so that a larger font makes it readable on a projector.
class DayChart : public QWidget
{
    Q_OBJECT

public:
    explicit DayChart(QWidget *parent = nullptr);

    // Shows days, oldest first.
    void setDays(std::vector<DayCount> shown);
    const std::vector<DayCount> &days() const { return counts; }
    // The date written below each day's bar, empty where none is: every seventh day from today back, today
    // as "heute", so that today is always named.
    QStringList dateLabels() const;

    // A day's mark below the axis, at the middle of its bar; date is empty but on every seventh day back from
    // today, which is "heute".
    struct Tick
    {
        int x = 0;
        QString date;
    };
    // The ticks of the days shown, oldest first, at the chart's present width.
    std::vector<Tick> ticks() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The room of the bars: a line for the counts above, one for the dates below.
    QRect plotArea() const;
    double slotWidth() const;

    std::vector<DayCount> counts;
};
