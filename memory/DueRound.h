#pragma once

#include "BirdMemory.h"

#include <optional>
#include <vector>

// The planning of a round of the birds due: which of a level's birds a player is asked, in which order, and
// how two players take turns. Pure: today and the memories come in as values.
namespace fsrs {

// A bird that may be asked (an id of the caller's, e.g. its index among the level's birds) and the player's
// memory of it; none for a bird the player never answered.
struct Candidate
{
    int bird;
    std::optional<MemoryState> memory;
};

// The most new birds a player meets in a calendar day.
inline constexpr int NewBirdsPerDay = 10;
// A round size meaning "as many as there are" ("Fragen": "Alle").
inline constexpr int AllBirds = 0;

// How many birds a round may hold.
struct RoundLimits
{
    int introducedToday = 0;        // new birds the player first answered today; negative counts as 0
    int newPerDay = NewBirdsPerDay; // the most new birds a day; negative counts as 0
    int most = AllBirds;            // the most birds in the round; 0 or less for all
};

// The birds of a player's round, as candidates' ids: those due (chance of recall below 90 %) with the lowest
// chance first, equal chances in the given order; then birds never seen, in the given order, no more than
// the new birds still allowed today; no more than limits.most in all. Days in the future count as today.
std::vector<int> dueRound(const std::vector<Candidate> &candidates, CalendarDay today,
                          const RoundLimits &limits);

// The number of birds due today, new ones not counted (the menu's "Fällige Vögel (7)").
int dueCount(const std::vector<Candidate> &candidates, CalendarDay today);

// How many birds of each kind a player's round holds, as dueRound gives them, counted without putting them in
// order: fast enough to count at every answer.
struct RoundSize
{
    int due = 0;        // every bird due today, as dueCount
    int dueAsked = 0;   // the due birds the round asks, within limits.most
    int freshAsked = 0; // the new birds it asks after them, within the day's limit and limits.most
};
RoundSize roundSize(const std::vector<Candidate> &candidates, CalendarDay today, const RoundLimits &limits);

// The first day from today on which the player's round is not empty: the earliest next due day of a bird
// seen, or tomorrow when only today's limit of new birds holds new ones back; none when nothing will ever
// be asked (no birds seen, and no new ones allowed or left).
std::optional<CalendarDay> nextDueDay(const std::vector<Candidate> &candidates, CalendarDay today,
                                      const RoundLimits &limits);

// One question of a round of two players: player 1 or 2, and the bird asked.
struct Turn
{
    int player;
    int bird;
};

// Two players' rounds as one: player 1 first, then in turns; when one list runs out the other player goes
// on alone; no more than most questions over both (0 or less for all).
std::vector<Turn> interleave(const std::vector<int> &player1, const std::vector<int> &player2, int most);

} // namespace fsrs
