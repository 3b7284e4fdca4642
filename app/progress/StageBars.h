#pragma once

#include "PlayerOverview.h"

#include <QString>
#include <QWidget>

#include <vector>

// One bar per level, split into its birds "neu", "am Lernen" and "sicher" with each count written on its
// part, and a legend; drawn with QPainter. Its size follows its font, for a projector.
class StageBars : public QWidget
{
    Q_OBJECT

public:
    // One bar: the level's caption and its counts.
    struct Level
    {
        QString caption;
        StageCounts counts;
    };

    explicit StageBars(QWidget *parent = nullptr);

    void setLevels(std::vector<Level> shown);
    const std::vector<Level> &levels() const { return bars; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Level> bars;
};
