#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

// A number below bound (1 to 2^32) drawn evenly from generator, the same on every standard library:
// std::uniform_int_distribution is each library's own, so the same seed would give other sheets elsewhere.
std::uint32_t EvenBelow(std::mt19937 &generator, std::uint64_t bound);

// Puts items into the order that seed gives, the same order on every machine, so that a sheet can be printed
// again from its seed. Fisher–Yates of our own on std::mt19937, whose numbers the C++ standard fixes:
// std::shuffle may draw differently in each standard library.
template <typename T> void ShuffleWithSeed(std::vector<T> &items, std::uint32_t seed)
{
    std::mt19937 generator(seed);
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[EvenBelow(generator, i)]);
}

// A fresh seed for another order each time, short enough to be typed again (1 to 999999).
std::uint32_t DrawShuffleSeed();

// The seed written after "--shuffle=": decimal digits only, at most 4294967295; nothing for anything else.
std::optional<std::uint32_t> ParseShuffleSeed(const std::string &text);
