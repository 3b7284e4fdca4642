#pragma once

#include "CalendarDay.h"

#include <array>

// The memory model of a learner for one item (FSRS-6, the free spaced repetition scheduler): how stable a
// memory is, how hard the item is, and how both change with each answer. Pure functions: the day of an
// answer comes in as a value, so that tests can play months in a moment.
namespace fsrs {

// How an answer went; Tirilo gives Good for a right answer and Again for a wrong one.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// What is known of a learner and an item: stability S (days until the chance of recall falls to 90 %),
// difficulty D (1 to 10), the local day of the last answer and whether that answer was wrong (Again).
struct MemoryState
{
    double stability;
    double difficulty;
    CalendarDay lastDay;
    // A lapse is relearnt the next day, whatever the stability after it: a bird forgotten is practised again
    // while the mistake is fresh, as flash-card programs' relearning step does.
    bool lapsed = false;
};

// The published default parameters w0 … w20 of FSRS-6, fitted on many learners' reviews.
inline constexpr std::array<double, 21> DefaultParameters{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// The limits of stability in days: from about a minute and a half to a hundred years.
inline constexpr double MinStability = 0.001;
inline constexpr double MaxStability = 36500;

// The chance of recall after elapsedDays days of a memory of the given stability: 1 at once, 0.9 after
// stability days. Negative or non-finite days count as 0; stability is kept within its limits.
double recall(double elapsedDays, double stability);

// The days after which the chance of recall falls to wantedRecall (in (0, 1]; beyond, the nearest such
// chance); 0.9 gives the stability.
double interval(double wantedRecall, double stability);

// The whole days from the last answer's day to today; a last day in the future counts as today (0).
double elapsedDays(CalendarDay lastDay, CalendarDay today);

// The memory after the first answer ever, given on day.
MemoryState first(Grade grade, CalendarDay day);

// The memory after another answer, given today: from the stability and difficulty before it, with the
// same-day step when the last answer was today (or "later", by a clock that was set ahead); the new last day
// is today. A damaged state is made usable first (see usable).
MemoryState next(const MemoryState &state, Grade grade, CalendarDay today);

// A state with every value within its limits, whatever a damaged store held: a stability that is not a
// finite number counts as the shortest (the bird is asked again soon: nothing is known of its memory), a
// difficulty that is not a finite number as the hardest; finite values are clamped; the day is kept in range.
MemoryState usable(const MemoryState &state);

// The steps of the model, one formula each, exposed for tests against the published worked values.
namespace detail {

// The difficulty of an item after its first answer, not yet kept within [1, 10].
double initialDifficulty(Grade grade);
// The difficulty after an answer before it is drawn back towards the easiest first answer's (D').
double steppedDifficulty(double difficulty, Grade grade);
// The difficulty after an answer, drawn back and kept within [1, 10] (D'').
double nextDifficulty(double difficulty, Grade grade);
// The stability after a right answer (Hard, Good, Easy) on a later day, with the chance of recall it met.
double stabilityAfterRecall(double stability, double difficulty, double recalled, Grade grade);
// The stability after a wrong answer (Again) on a later day, with the chance of recall it met.
double stabilityAfterLapse(double stability, double difficulty, double recalled);
// The stability after another answer on the same day.
double stabilityOnSameDay(double stability, Grade grade);

} // namespace detail

} // namespace fsrs
