/*
 * Turns a calendar day and hour into a system-clock moment through mktime, in the process's local
 * time zone.
 */
#include "LocalTime.h"

#include <ctime>

std::chrono::system_clock::time_point LocalTime(std::chrono::year_month_day day, int hour)
{
    std::tm local{};
    local.tm_year = int(day.year()) - 1900;
    local.tm_mon = int(unsigned(day.month())) - 1;
    local.tm_mday = int(unsigned(day.day()));
    local.tm_hour = hour;
    // Set to -1, mktime decides itself whether daylight saving time holds at that hour.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}
