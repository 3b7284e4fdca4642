#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// A local calendar date as a count of days: the unit in which a bird's memory ages.
using CalendarDay = std::chrono::sys_days;

// The earliest and latest dates the memory rules work with; days beyond them are taken as these, so that no
// date arithmetic can overflow, whatever a damaged store holds.
inline constexpr CalendarDay EarliestDay = std::chrono::year{1} / std::chrono::January / 1;
inline constexpr CalendarDay LatestDay = std::chrono::year{9999} / std::chrono::December / 31;

// The local calendar date, in the system's time zone (TZ), of a UTC time in milliseconds since 1970. This is
// the only place the zone is read: a bird missed at 20:00 is one day old at 07:30 the next morning, wherever
// the clock says midnight is. Times beyond EarliestDay … LatestDay give those days.
CalendarDay localDay(std::int64_t utcMillis);

// A date kept within EarliestDay … LatestDay.
CalendarDay withinRange(CalendarDay day);

// The date as Germans write it, "TT.MM.JJJJ" ("05.03.2024").
std::string germanDate(CalendarDay day);
