#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A length byte followed by a fixed number of character bytes, as stored in the data files.
template <std::size_t Capacity> struct ShortString
{
    std::uint8_t length = 0;
    std::array<char, Capacity> chars{};

    // The value; a length byte above the capacity is cut to it, so nothing beyond the field is ever read.
    std::string value() const { return std::string(view()); }
    // The value where it is stored, valid as long as this record.
    std::string_view view() const { return {chars.data(), std::min<std::size_t>(length, Capacity)}; }
    // Stores the first Capacity bytes of text; bytes behind the value are zeroed.
    void assign(std::string_view text)
    {
        chars.fill('\0');
        const std::size_t n = std::min(text.size(), Capacity);
        std::copy_n(text.data(), n, chars.data());
        length = static_cast<std::uint8_t>(n);
    }
    static constexpr std::size_t capacity = Capacity;
};

// One bird: the 60-byte record of the data files, byte for byte the same in memory.
struct TTLRecord
{
    ShortString<30> Name;
    ShortString<20> ShortName;
    ShortString<5> Levels;
    ShortString<1> Umlaut;

    // True when the level code occurs anywhere in Levels.
    bool belongsTo(char levelCode) const { return Levels.view().find(levelCode) != std::string_view::npos; }
};

static_assert(sizeof(TTLRecord) == 60, "a record must match the 60 bytes of the data files");
static_assert(std::is_trivially_copyable_v<TTLRecord>);

// A catalogue or level selection; element 0 is an empty record that never stands for a bird.
using TTLRecords = std::vector<TTLRecord>;
// One flag per element of a level selection, indexed alike.
using TTLBooleans = std::vector<bool>;

// The number of birds in a catalogue or selection (its length less the empty element 0).
inline int BirdCount(const TTLRecords &birds)
{
    return birds.empty() ? 0 : static_cast<int>(birds.size()) - 1;
}
