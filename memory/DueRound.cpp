/*
 * Plans a player's round from a list of candidates. dueRound takes the birds with a memory that
 * are due, sorts them by chance of recall, then adds never-answered birds up to the day's new
 * allowance, and finally cuts the list to limits.most. roundSize counts the same selection without
 * sorting, and dueCount reads its due field. nextDueDay looks for the first day with a non-empty
 * round, and interleave merges two players' rounds into one. Each memory passes through AsOf
 * before it is judged.
 */
#include "DueRound.h"

#include <algorithm>
#include <cstddef>

namespace fsrs {

namespace {

// A memory with its last day no later than today: an answer dated in the future counts as given today.
MemoryState AsOf(const MemoryState &memory, CalendarDay today)
{
    MemoryState known = usable(memory);
    // Example: a last day of tomorrow becomes today, so elapsedDays gives 0 instead of a bird put
    // off.
    known.lastDay = std::min(known.lastDay, withinRange(today));
    return known;
}

std::size_t Limit(int most, std::size_t count)
{
    // A most of 0 or less means no cut: most 5 with count 8 gives 5, most 0 gives 8.
    return most > 0 ? std::min(std::size_t(most), count) : count;
}

int NewAllowed(const RoundLimits &limits)
{
    // Both counts at least 0 first, so that no hostile pair of them can overflow the difference.
    return std::max(0, std::max(limits.newPerDay, 0) - std::max(limits.introducedToday, 0));
}

} // namespace

std::vector<int> dueRound(const std::vector<Candidate> &candidates, CalendarDay today,
                          const RoundLimits &limits)
{
    struct Due
    {
        double recalled;
        int bird;
    };
    std::vector<Due> due;
    std::vector<int> fresh;
    int newLeft = NewAllowed(limits);
    for (const Candidate &candidate : candidates) {
        if (!candidate.memory) {
            // New birds are taken in the given order until the allowance is used up; later ones
            // are dropped.
            if (newLeft > 0) {
                fresh.push_back(candidate.bird);
                --newLeft;
            }
            continue;
        }
        const MemoryState known = AsOf(*candidate.memory, today);
        if (isDue(known, today))
            due.push_back({recall(elapsedDays(known.lastDay, today), known.stability), candidate.bird});
    }
    // A stable sort keeps candidates with equal chances in their given order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Due &a, const Due &b) { return a.recalled < b.recalled; });
    std::vector<int> round;
    for (const Due &bird : due)
        round.push_back(bird.bird);
    // New birds go after the due ones, so the cut below drops new birds first: 3 due, 4 new, most
    // 5 gives 3 due and 2 new.
    round.insert(round.end(), fresh.begin(), fresh.end());
    round.resize(Limit(limits.most, round.size()));
    return round;
}

int dueCount(const std::vector<Candidate> &candidates, CalendarDay today)
{
    return roundSize(candidates, today, {}).due;
}

RoundSize roundSize(const std::vector<Candidate> &candidates, CalendarDay today, const RoundLimits &limits)
{
    RoundSize size;
    const int newAllowed = NewAllowed(limits);
    int fresh = 0;
    for (const Candidate &candidate : candidates) {
        if (!candidate.memory)
            fresh += fresh < newAllowed;
        else if (isDue(AsOf(*candidate.memory, today), today))
            ++size.due;
    }
    // Summed as size_t so the two counts cannot overflow an int.
    const std::size_t asked = Limit(limits.most, std::size_t(size.due) + std::size_t(fresh));
    // Due birds fill the round first: due 3, new 4, most 2 gives dueAsked 2 and freshAsked 0.
    size.dueAsked = int(std::min(asked, std::size_t(size.due)));
    size.freshAsked = int(asked) - size.dueAsked;
    return size;
}

std::optional<CalendarDay> nextDueDay(const std::vector<Candidate> &candidates, CalendarDay today,
                                      const RoundLimits &limits)
{
    today = withinRange(today);
    const bool anyNew = std::any_of(candidates.begin(), candidates.end(),
                                    [](const Candidate &candidate) { return !candidate.memory; });
    // New birds that are still allowed today make today the answer.
    if (anyNew && NewAllowed(limits) > 0)
        return today;
    std::optional<CalendarDay> earliest;
    // Tomorrow brings a new day's allowance of new birds.
    if (anyNew && limits.newPerDay > 0)
        earliest = today + std::chrono::days{1};
    for (const Candidate &candidate : candidates)
        if (candidate.memory) {
            // An overdue bird yields today, not a past day.
            const CalendarDay due = std::max(nextDue(AsOf(*candidate.memory, today)), today);
            earliest = earliest ? std::min(*earliest, due) : due;
        }
    // This is empty only when no candidate has a memory and no new bird can come tomorrow.
    return earliest;
}

std::vector<Turn> interleave(const std::vector<int> &player1, const std::vector<int> &player2, int most)
{
    std::vector<Turn> turns;
    const std::size_t count = Limit(most, player1.size() + player2.size());
    std::size_t first = 0, second = 0;
    while (turns.size() < count) {
        // Player 1 asks when it is their turn (an even count so far) or player 2 has none left.
        const bool player1Asks =
            second == player2.size() || (first < player1.size() && turns.size() % 2 == 0);
        if (player1Asks)
            turns.push_back({1, player1[first++]});
        else
            turns.push_back({2, player2[second++]});
    }
    return turns;
}

} // namespace fsrs
