#pragma once

#include "AnswerRecord.h"
#include "BirdMemory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one player's answers to one bird add up to, as the progress window and the export show it.
struct BirdProgress
{
    std::string bird; // its German full name
    int asked = 0;
    int right = 0;
    std::int64_t lastSeenUtc = 0; // milliseconds since 1970 UTC
    fsrs::Stage stage = fsrs::Stage::New;
    std::optional<CalendarDay> nextDue; // the first day the bird is due again
    std::string mostOftenNamedInstead;  // German full name; empty when never confused
};

// Every bird among a player's answers (in any order), by German name, sorted by it.
std::vector<BirdProgress> SummarizeBirds(const std::vector<AnswerRecord> &answers);

// Right and all answers of one local calendar day.
struct DayCount
{
    CalendarDay day;
    int right = 0;
    int asked = 0;
};

// The answers per local day for the days days up to and including today, oldest first; answers dated in the
// future count as today's.
std::vector<DayCount> AnswersPerDay(const std::vector<AnswerRecord> &answers, CalendarDay today, int days);
