/*
 * Keeps one player's memory state per bird name by replaying answers through fsrs::afterAnswer,
 * oldest first. It also notes the local day each bird was first answered, which introducedOn
 * counts.
 */
#include "PlayerMemory.h"

#include <algorithm>

void PlayerMemory::load(std::vector<std::pair<std::string, fsrs::Answer>> answers)
{
    // load replaces whatever was held, so calling it again after a reload cannot count an answer
    // twice.
    birds.clear();
    // The state depends on the order of answers; a stable sort keeps answers with the same time in
    // the order given.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const auto &a, const auto &b) { return a.second.utcMillis < b.second.utcMillis; });
    for (const auto &[bird, answer] : answers)
        add(bird, answer);
}

void PlayerMemory::add(const std::string &bird, const fsrs::Answer &answer)
{
    const auto known = birds.find(bird);
    if (known == birds.end())
        birds.emplace(bird, Bird{fsrs::afterAnswer(std::nullopt, answer), localDay(answer.utcMillis)});
    else
        known->second.state = fsrs::afterAnswer(known->second.state, answer);
}

std::optional<fsrs::MemoryState> PlayerMemory::of(const std::string &bird) const
{
    const auto known = birds.find(bird);
    if (known == birds.end())
        return std::nullopt;
    return known->second.state;
}

int PlayerMemory::introducedOn(CalendarDay day) const
{
    // A bird counts only if its first answer fell on day, so birds first answered earlier and
    // answered again today are not counted.
    return int(std::count_if(birds.begin(), birds.end(), [&](const auto &bird) { return bird.second.firstDay == day; }));
}
