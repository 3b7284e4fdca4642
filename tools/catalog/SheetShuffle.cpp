#include "SheetShuffle.h"

#include <charconv>

std::uint32_t EvenBelow(std::mt19937 &generator, std::uint64_t bound)
{
    // The generator gives 2^32 values; those above the largest multiple of bound are drawn again, so that
    // the remainder favours no number.
    constexpr std::uint64_t values = std::uint64_t(1) << 32;
    const std::uint64_t limit = values - values % bound;
    std::uint64_t value = generator();
    while (value >= limit)
        value = generator();
    return static_cast<std::uint32_t>(value % bound);
}

std::uint32_t DrawShuffleSeed()
{
    std::random_device device;
    std::mt19937 generator(device());
    return EvenBelow(generator, 999999) + 1;
}

std::optional<std::uint32_t> ParseShuffleSeed(const std::string &text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}
