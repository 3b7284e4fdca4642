#include "CalendarDay.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t MillisPerDay = 86'400'000;

// The UTC midnight of a day in milliseconds; the range checks below work on these.
constexpr std::int64_t MidnightMillis(CalendarDay day)
{
    return std::int64_t(day.time_since_epoch().count()) * MillisPerDay;
}

} // namespace

CalendarDay withinRange(CalendarDay day)
{
    return std::clamp(day, EarliestDay, LatestDay);
}

CalendarDay localDay(std::int64_t utcMillis)
{
    // Kept to the range first, so that the seconds and the year fit their types; a zone's offset may still
    // take the date a day beyond, which the range takes back.
    const std::int64_t millis =
        std::clamp(utcMillis, MidnightMillis(EarliestDay), MidnightMillis(LatestDay) + MillisPerDay - 1);
    // Seconds rounded down, also before 1970, so that a time just before midnight stays on its day.
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds{millis}).count();
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        // No zone data for this time: the UTC date is the best there is.
        const auto days =
            std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{seconds}});
        return withinRange(days);
    }
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{unsigned(local.tm_mon + 1)},
                                           std::chrono::day{unsigned(local.tm_mday)}};
    return withinRange(CalendarDay{date});
}

std::string germanDate(CalendarDay day)
{
    const std::chrono::year_month_day date{withinRange(day)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", unsigned(date.day()), unsigned(date.month()),
                  int(date.year()));
    return text;
}
