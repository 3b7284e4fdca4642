/*
 * Draws a bar chart of right answers per day. setDays stores the counts and schedules a repaint.
 * paintEvent scales the bars to the largest count, writes each count above its bar when it fits,
 * and writes a date under every seventh day, counting back from the last. All sizes follow the
 * font's line height.
 */
#include "DayChart.h"

#include "GermanDate.h"

#include <QPainter>

#include <algorithm>

namespace {

// Green as the verdict "richtig" elsewhere, a shade darker so that white-on-paper and a projector show it.
const QColor RightAnswers(46, 139, 87);

QString ShortDate(CalendarDay day)
{
    // Day and month only, e.g. "05.03.".
    return DateOf(day).toString(QStringLiteral("dd.MM."));
}

} // namespace

DayChart::DayChart(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DayChart::setDays(std::vector<DayCount> shown)
{
    counts = std::move(shown);
    update();
}

QStringList DayChart::dateLabels() const
{
    QStringList labels;
    const int n = int(counts.size());
    // Labels are counted from the end: with n = 10, k = 9 gets "heute", k = 2 gets its date, and
    // the others stay empty.
    for (int k = 0; k < n; ++k)
        labels << ((n - 1 - k) % 7 != 0 ? QString()
                   : k == n - 1         ? QStringLiteral("heute")
                                        : ShortDate(counts[std::size_t(k)].day));
    return labels;
}

QSize DayChart::sizeHint() const
{
    const int line = fontMetrics().height();
    // About 36 lines wide and 7 high, so the bars, the counts and the dates fit at any font size.
    return {line * 36, line * 7};
}

QSize DayChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 16, line * 7};
}

void DayChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    // A line for the counts above the bars and one for the dates below.
    const QRect plot = rect().adjusted(0, line, 0, -line - line / 4);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (counts.empty())
        return;
    // most starts at 1, so a chart of all zeros divides by 1 and draws flat bars.
    int most = 1;
    for (const DayCount &day : counts)
        most = std::max(most, day.right);
    // Left edges come from the rounded fractional positions, so the bars do not drift. Width 100
    // with 3 days gives a slot of 33.33 and left edges at 0, 33 and 66.
    const double slot = double(plot.width()) / double(counts.size());
    const int n = int(counts.size());
    const QStringList labels = dateLabels();
    for (int k = 0; k < n; ++k) {
        const DayCount &day = counts[std::size_t(k)];
        const int left = plot.left() + int(slot * k);
        // The gap is a fifth of a slot, at least 1 pixel. For a slot of 33.33 the second bar has
        // int(66.67) - int(33.33) - 6 = 27 pixels.
        const int barWidth = std::max(1, int(slot * (k + 1)) - int(slot * k) - std::max(1, int(slot / 5)));
        const int height = int(double(plot.height() - 1) * day.right / most);
        const QRect bar(left, plot.bottom() - height, barWidth, height);
        painter.fillRect(bar, RightAnswers);
        painter.setPen(palette().color(QPalette::WindowText));
        // A count wider than its day's room would run into the next one: the bar's height still tells.
        const QString count = QString::number(day.right);
        if (day.right > 0 && metrics.horizontalAdvance(count) <= int(slot))
            painter.drawText(QRect(left - line, bar.top() - line, barWidth + 2 * line, line), Qt::AlignCenter,
                             count);
        if (const QString &date = labels[k]; !date.isEmpty()) {
            const int textWidth = metrics.horizontalAdvance(date);
            // The date is centred under its bar but kept inside the widget, so the first and last
            // labels are not cut off.
            const int x = std::max(0, std::min(left + barWidth / 2 - textWidth / 2, width() - textWidth));
            painter.drawText(QRect(x, plot.bottom() + line / 4, textWidth, line), Qt::AlignCenter, date);
        }
    }
}
