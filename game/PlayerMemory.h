#pragma once

#include "BirdMemory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One player's memory of every bird they answered, by German full name: what their answers made of it,
// brought up to date with each new answer.
class PlayerMemory
{
public:
    // The memory that these earlier answers (in any order) leave.
    void load(std::vector<std::pair<std::string, fsrs::Answer>> answers);
    // Adds an answer given now.
    void add(const std::string &bird, const fsrs::Answer &answer);

    // The memory of bird; none for a bird never answered.
    std::optional<fsrs::MemoryState> of(const std::string &bird) const;
    // How many birds were answered for the first time on day.
    int introducedOn(CalendarDay day) const;

private:
    struct Bird
    {
        fsrs::MemoryState state;
        CalendarDay firstDay;
    };
    std::unordered_map<std::string, Bird> birds;
};
