#include "StageBars.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

struct Part
{
    const char *name;
    QColor colour;
    int StageCounts::*count;
};

// Grey for what is still to come, amber for what is being learnt, green for what is known: light enough
// for black numbers on every part.
const std::array<Part, 3> Parts = {{{"neu", QColor(200, 200, 200), &StageCounts::fresh},
                                    {"am Lernen", QColor(255, 196, 87), &StageCounts::learning},
                                    {"sicher", QColor(120, 200, 120), &StageCounts::secure}}};

// The rows of bars and the legend's row.
int Rows(std::size_t levels)
{
    return int(levels) + 1;
}

} // namespace

StageBars::StageBars(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StageBars::setLevels(std::vector<Level> shown)
{
    bars = std::move(shown);
    updateGeometry();
    update();
}

QSize StageBars::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 36, Rows(bars.size()) * line * 3 / 2};
}

QSize StageBars::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 16, Rows(bars.size()) * line * 3 / 2};
}

void StageBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const int rowHeight = line * 3 / 2;
    int captionWidth = 0;
    for (const Level &level : bars)
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(level.caption));
    captionWidth += line;
    const int barWidth = std::max(1, width() - captionWidth);
    const QColor text = palette().color(QPalette::WindowText);
    for (std::size_t row = 0; row < bars.size(); ++row) {
        const Level &level = bars[row];
        const int top = int(row) * rowHeight;
        painter.setPen(text);
        painter.drawText(QRect(0, top, captionWidth, line + line / 4), Qt::AlignLeft | Qt::AlignVCenter,
                         level.caption);
        const int total = level.counts.fresh + level.counts.learning + level.counts.secure;
        if (total == 0) {
            painter.drawText(QRect(captionWidth, top, barWidth, line + line / 4),
                             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("keine Vögel"));
            continue;
        }
        int done = 0;
        for (const Part &part : Parts) {
            const int count = level.counts.*part.count;
            // Edges from the running sum, so that the parts always fill the bar exactly.
            const int left = captionWidth + int(std::int64_t(barWidth) * done / total);
            done += count;
            const int right = captionWidth + int(std::int64_t(barWidth) * done / total);
            if (count == 0)
                continue;
            const QRect box(left, top, right - left, line + line / 4);
            painter.fillRect(box, part.colour);
            const QString number = QString::number(count);
            // A count that does not fit its part is left out; the table and the legend still tell.
            if (metrics.horizontalAdvance(number) <= box.width()) {
                painter.setPen(Qt::black);
                painter.drawText(box, Qt::AlignCenter, number);
            }
        }
    }
    // The legend.
    int x = captionWidth;
    const int top = int(bars.size()) * rowHeight;
    for (const Part &part : Parts) {
        painter.fillRect(QRect(x, top + line / 4, line, line * 3 / 4), part.colour);
        x += line + line / 3;
        const QString name = QString::fromUtf8(part.name);
        painter.setPen(text);
        painter.drawText(QRect(x, top, metrics.horizontalAdvance(name) + 1, line + line / 4),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        x += metrics.horizontalAdvance(name) + line;
    }
}
