/*
 * Turns a CalendarDay into a QDate through std::chrono::year_month_day, and formats it German, day
 * first.
 */
#include "GermanDate.h"

QDate DateOf(CalendarDay day)
{
    const std::chrono::year_month_day date(day);
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

QString GermanDate(CalendarDay day)
{
    return DateOf(day).toString(QStringLiteral("dd.MM.yyyy"));
}
