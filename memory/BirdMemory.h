#pragma once

#include "Fsrs.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a player's answers to one bird make of its memory: the state, how well it is known, when it is due.
namespace fsrs {

// One judged answer to a bird: when (UTC, milliseconds since 1970) and whether it was right.
struct Answer
{
    std::int64_t utcMillis;
    bool right;
};

// How well a player knows a bird: "neu" (never asked), "am Lernen" (asked, stability under 21 days) or
// "sicher" (stability of 21 days or more).
enum class Stage { New, Learning, Secure };

// The stability in days from which a bird counts as secure.
inline constexpr double SecureStability = 21;

// The memory after one more answer, right as Good and wrong as Again, on the answer's local day; the first
// answer starts it.
MemoryState afterAnswer(const std::optional<MemoryState> &state, const Answer &answer);

// The memory a player's answers to a bird leave, right as Good and wrong as Again, each on its local day;
// none for no answers. The answers may come in any order: they are folded in time order (equal times in the
// given order).
std::optional<MemoryState> replay(const std::vector<Answer> &answers);

// The stage of a bird with this memory, or of one never asked.
Stage stage(const std::optional<MemoryState> &state);

// The day a bird is asked again: the day after the last answer when that answer was wrong (a lapse is
// relearnt the next morning); otherwise the first day on which the chance of recall is below 90 %, the first
// whole day after the last answer that lies beyond the stability (a stability of exactly 4 days is due on the
// fifth). Every "next due" of the program, counted, planned or shown, comes from here.
CalendarDay nextDue(const MemoryState &state);

// Whether the bird is due today: today is its nextDue or later, so that the two cannot disagree.
bool isDue(const MemoryState &state, CalendarDay today);

} // namespace fsrs
