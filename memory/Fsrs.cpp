#include "Fsrs.h"

#include <algorithm>
#include <cmath>

namespace fsrs {

namespace {

constexpr const std::array<double, 21> &w = DefaultParameters;

// The curve of forgetting: R(t, S) = (1 + factor · t / S)^decay, so that R(S, S) = 0.9.
const double Decay = -w[20];
const double Factor = std::pow(0.9, 1 / Decay) - 1;

// A grade read from elsewhere may be any number: one outside 1 … 4 is taken as the nearest grade.
Grade Valid(Grade grade)
{
    return Grade(std::clamp(int(grade), 1, 4));
}

double Weight(Grade grade)
{
    return double(int(Valid(grade)));
}

double WithinStability(double stability)
{
    if (!std::isfinite(stability))
        return MinStability;
    return std::clamp(stability, MinStability, MaxStability);
}

double WithinDifficulty(double difficulty)
{
    if (!std::isfinite(difficulty))
        return 10;
    return std::clamp(difficulty, 1.0, 10.0);
}

} // namespace

double recall(double elapsedDays, double stability)
{
    const double t = std::isfinite(elapsedDays) ? std::max(elapsedDays, 0.0) : 0.0;
    return std::pow(1 + Factor * t / WithinStability(stability), Decay);
}

double interval(double wantedRecall, double stability)
{
    // Beyond (0, 1] the curve has no day; the nearest chances that have one are taken.
    const double r = std::isnan(wantedRecall) ? 0.9 : std::clamp(wantedRecall, 1e-6, 1.0);
    return WithinStability(stability) / Factor * (std::pow(r, 1 / Decay) - 1);
}

double elapsedDays(CalendarDay lastDay, CalendarDay today)
{
    const auto days = (withinRange(today) - withinRange(lastDay)).count();
    return days > 0 ? double(days) : 0.0;
}

MemoryState usable(const MemoryState &state)
{
    return {WithinStability(state.stability), WithinDifficulty(state.difficulty), withinRange(state.lastDay),
            state.lapsed};
}

MemoryState first(Grade grade, CalendarDay day)
{
    grade = Valid(grade);
    return {WithinStability(w[int(grade) - 1]), WithinDifficulty(detail::initialDifficulty(grade)),
            withinRange(day), grade == Grade::Again};
}

MemoryState next(const MemoryState &state, Grade grade, CalendarDay today)
{
    const MemoryState before = usable(state);
    grade = Valid(grade);
    const double t = elapsedDays(before.lastDay, today);
    double stability;
    if (t == 0)
        stability = detail::stabilityOnSameDay(before.stability, grade);
    else if (grade == Grade::Again)
        stability =
            detail::stabilityAfterLapse(before.stability, before.difficulty, recall(t, before.stability));
    else
        stability = detail::stabilityAfterRecall(before.stability, before.difficulty,
                                                 recall(t, before.stability), grade);
    // A last day in the future (a clock that was set ahead) is taken back to today, so that the bird is not
    // put off until then.
    return {WithinStability(stability), detail::nextDifficulty(before.difficulty, grade), withinRange(today),
            grade == Grade::Again};
}

namespace detail {

double initialDifficulty(Grade grade)
{
    return w[4] - std::exp(w[5] * (Weight(grade) - 1)) + 1;
}

double steppedDifficulty(double difficulty, Grade grade)
{
    const double change = -w[6] * (Weight(grade) - 3);
    return difficulty + change * (10 - difficulty) / 9;
}

double nextDifficulty(double difficulty, Grade grade)
{
    // Drawn back towards the easiest first answer's difficulty, taken without its limits.
    const double target = initialDifficulty(Grade::Easy);
    return WithinDifficulty(w[7] * target + (1 - w[7]) * steppedDifficulty(difficulty, grade));
}

double stabilityAfterRecall(double stability, double difficulty, double recalled, Grade grade)
{
    grade = Valid(grade);
    const double hardPenalty = grade == Grade::Hard ? w[15] : 1;
    const double easyBonus = grade == Grade::Easy ? w[16] : 1;
    return stability * (1 + std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                                (std::exp(w[10] * (1 - recalled)) - 1) * hardPenalty * easyBonus);
}

double stabilityAfterLapse(double stability, double difficulty, double recalled)
{
    const double relearnt = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1, w[13]) - 1) *
                            std::exp(w[14] * (1 - recalled));
    return std::min(relearnt, stability / std::exp(w[17] * w[18]));
}

double stabilityOnSameDay(double stability, Grade grade)
{
    const double after =
        stability * std::exp(w[17] * (Weight(grade) - 3 + w[18])) * std::pow(stability, -w[19]);
    return Valid(grade) >= Grade::Good ? std::max(after, stability) : after;
}

} // namespace detail

} // namespace fsrs
