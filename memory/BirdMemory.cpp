#include "BirdMemory.h"

#include <algorithm>
#include <cmath>

namespace fsrs {

MemoryState afterAnswer(const std::optional<MemoryState> &state, const Answer &answer)
{
    const Grade grade = answer.right ? Grade::Good : Grade::Again;
    const CalendarDay day = localDay(answer.utcMillis);
    return state ? next(*state, grade, day) : first(grade, day);
}

std::optional<MemoryState> replay(const std::vector<Answer> &answers)
{
    // Sorted here, since a store's rows or a merged store need not be in time order.
    std::vector<Answer> inOrder = answers;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const Answer &a, const Answer &b) { return a.utcMillis < b.utcMillis; });
    std::optional<MemoryState> state;
    for (const Answer &answer : inOrder)
        state = afterAnswer(state, answer);
    return state;
}

Stage stage(const std::optional<MemoryState> &state)
{
    if (!state)
        return Stage::New;
    return usable(*state).stability >= SecureStability ? Stage::Secure : Stage::Learning;
}

CalendarDay nextDue(const MemoryState &state)
{
    const MemoryState known = usable(state);
    if (known.lapsed)
        return known.lastDay + std::chrono::days{1};
    // Within the limits of stability, a whole number of days that fits any count of days.
    const auto wholeDays = std::chrono::days{std::int64_t(std::floor(known.stability)) + 1};
    return known.lastDay + wholeDays;
}

bool isDue(const MemoryState &state, CalendarDay today)
{
    return withinRange(today) >= nextDue(state);
}

} // namespace fsrs
