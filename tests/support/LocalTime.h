#pragma once

#include <chrono>

// The moment the local clock shows hour:00 on day, in the time zone the test set (TZ), daylight saving time
// included: the time a fake clock of a test stands at.
std::chrono::system_clock::time_point LocalTime(std::chrono::year_month_day day, int hour);
