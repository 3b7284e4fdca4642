#include "DayChart.h"

#include "DateText.h"

#include <QPainter>

#include <algorithm>

namespace {

// Green as the verdict "richtig" elsewhere, a shade darker so that white-on-paper and a projector show it.
const QColor RightAnswers(46, 139, 87);

QString ShortDate(CalendarDay day)
{
    return DateOf(day).toString(QStringLiteral("dd.MM."));
}

// The width of the bar of day k, its slot less a gap to the next day.
int BarWidth(double slot, int k)
{
    return std::max(1, int(slot * (k + 1)) - int(slot * k) - std::max(1, int(slot / 5)));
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

QSize DayChart::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 36, line * 7};
}

QSize DayChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 16, line * 7};
}

QRect DayChart::plotArea() const
{
    const int line = fontMetrics().height();
    return rect().adjusted(0, line, 0, -line - line / 2);
}

double DayChart::slotWidth() const
{
    return counts.empty() ? 0.0 : double(plotArea().width()) / double(counts.size());
}

std::vector<DayChart::Tick> DayChart::ticks() const
{
    std::vector<Tick> marks;
    const QRect plot = plotArea();
    const double slot = slotWidth();
    const int n = int(counts.size());
    for (int k = 0; k < n; ++k) {
        // Counted from today back, so that today is always named and the weekday of every date is today's.
        const int back = n - 1 - k;
        const QString date = back == 0       ? QStringLiteral("heute")
                             : back % 7 == 0 ? ShortDate(counts[std::size_t(k)].day)
                                             : QString();
        marks.push_back({plot.left() + int(slot * k) + BarWidth(slot, k) / 2, date});
    }
    return marks;
}

void DayChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QRect plot = plotArea();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (counts.empty())
        return;
    int most = 1;
    for (const DayCount &day : counts)
        most = std::max(most, day.right);
    const double slot = slotWidth();
    const int n = int(counts.size());
    const std::vector<Tick> marks = ticks();
    for (int k = 0; k < n; ++k) {
        const DayCount &day = counts[std::size_t(k)];
        const int left = plot.left() + int(slot * k);
        const int barWidth = BarWidth(slot, k);
        const int height = int(double(plot.height() - 1) * day.right / most);
        const QRect bar(left, plot.bottom() - height, barWidth, height);
        painter.fillRect(bar, RightAnswers);
        painter.setPen(palette().color(QPalette::WindowText));
        // A count wider than its day's room would run into the next one: the bar's height still tells.
        const QString count = QString::number(day.right);
        if (day.right > 0 && metrics.horizontalAdvance(count) <= int(slot))
            painter.drawText(QRect(left - line, bar.top() - line, barWidth + 2 * line, line), Qt::AlignCenter,
                             count);
        // A tick under each bar, longer under a dated day, so that days can be counted from a date.
        const Tick &tick = marks[std::size_t(k)];
        const int x = tick.x;
        painter.setPen(palette().color(tick.date.isEmpty() ? QPalette::Mid : QPalette::WindowText));
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + (tick.date.isEmpty() ? line / 4 : line / 2));
        if (!tick.date.isEmpty()) {
            painter.setPen(palette().color(QPalette::WindowText));
            const int textWidth = metrics.horizontalAdvance(tick.date);
            const int textLeft = std::max(0, std::min(x - textWidth / 2, width() - textWidth));
            painter.drawText(QRect(textLeft, plot.bottom() + line / 2, textWidth, line), Qt::AlignCenter,
                             tick.date);
        }
    }
}
