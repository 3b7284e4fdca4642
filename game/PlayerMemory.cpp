#include "PlayerMemory.h"

#include <algorithm>

void PlayerMemory::load(std::vector<std::pair<std::string, fsrs::Answer>> answers)
{
    birds.clear();
    std::stable_sort(answers.begin(), answers.end(),
                     [](const auto &a, const auto &b) { return a.second.utcMillis < b.second.utcMillis; });
    for (const auto &[bird, answer] : answers)
        add(bird, answer);
}

void PlayerMemory::add(const std::string &bird, const fsrs::Answer &answer)
{
    const CalendarDay day = localDay(answer.utcMillis);
    const fsrs::Grade grade = answer.right ? fsrs::Grade::Good : fsrs::Grade::Again;
    const auto known = birds.find(bird);
    if (known == birds.end())
        birds.emplace(bird, Bird{fsrs::first(grade, day), day});
    else
        known->second.state = fsrs::next(known->second.state, grade, day);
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
    return int(std::count_if(birds.begin(), birds.end(), [&](const auto &bird) { return bird.second.firstDay == day; }));
}
