#pragma once

#include "CalendarDay.h"

#include <QDate>
#include <QString>

// The calendar date of a day of the memory rules.
QDate DateOf(CalendarDay day);

// A day as German dates are written: "17.03.2026".
QString DateText(CalendarDay day);
