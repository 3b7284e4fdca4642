#include "DateText.h"

QDate DateOf(CalendarDay day)
{
    const std::chrono::year_month_day date(day);
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

QString DateText(CalendarDay day)
{
    // The same spelling as the session's boxes and the export write.
    return QString::fromStdString(germanDate(day));
}
