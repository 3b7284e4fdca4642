#include "AnswerList.h"

#include "BirdNames.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// Counts, by position, the items already added; answers "how many lie before p" in O(log n).
class PositionCounter
{
public:
    explicit PositionCounter(std::size_t size) : tree(size + 1, 0) {}
    void add(std::size_t position)
    {
        for (std::size_t i = position + 1; i < tree.size(); i += i & (~i + 1))
            ++tree[i];
    }
    std::size_t before(std::size_t position) const
    {
        std::size_t sum = 0;
        for (std::size_t i = position; i > 0; i -= i & (~i + 1))
            sum += tree[i];
        return sum;
    }

private:
    std::vector<std::size_t> tree;
};

// One item's lower-cased text for sorting. The texts lie side by side in one buffer, and their first 24
// bytes (a bird's name is at most 30), big-endian in three integers, settle nearly every comparison without
// following a pointer: sorting 11,000 names so takes a fraction of the time that comparing strings did.
struct SortKey
{
    static constexpr std::size_t Words = 3;
    std::array<std::uint64_t, Words>
        head{};              // the first lower-cased bytes, zero-padded, the first one highest
    std::string_view folded; // the whole lower-cased text

    // The order of the lower-cased bytes, unsigned. A zero-padded head never contradicts it (a shorter text
    // pads with the smallest byte), so the whole texts are compared only when the heads are equal.
    int compare(const SortKey &other) const
    {
        for (std::size_t w = 0; w < Words; ++w)
            if (head[w] != other.head[w])
                return head[w] < other.head[w] ? -1 : 1;
        // Texts within the head differ, if at all, in length only (a zero byte pads like the end).
        if (folded.size() <= 8 * Words && other.folded.size() <= 8 * Words)
            return folded.size() == other.folded.size() ? 0 : folded.size() < other.folded.size() ? -1 : 1;
        return folded.compare(other.folded);
    }
};

// Eight bytes as they lie in memory, with "A" to "Z" made "a" to "z" all at once: a byte below 128 gets bit 5
// (0x20) where its value is from 65 to 90. No sum carries into the next byte (127 + 63 < 256).
std::uint64_t LowerAscii(std::uint64_t bytes)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t High = 0x80 * Ones;
    const std::uint64_t low7 = bytes & ~High;
    const std::uint64_t fromA = low7 + (0x80 - 'A') * Ones;     // bit 7 set where the value is 'A' or more
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * Ones; // bit 7 set where it is past 'Z'
    return bytes | ((fromA & ~pastZ & ~bytes & High) >> 2);
}

// Eight bytes read from memory as a number whose highest byte is the first, so that numbers order as texts.
std::uint64_t FirstByteHighest(std::uint64_t bytes)
{
    if constexpr (std::endian::native == std::endian::little)
        return __builtin_bswap64(bytes);
    return bytes;
}

// The keys of items[first..], in item order; buffer holds their texts and must outlive them. Eight bytes at a
// time: byte by byte this was a fifth of the answer list's time.
std::vector<SortKey> SortKeys(const std::vector<std::string> &items, std::size_t first, std::string &buffer)
{
    std::size_t bytes = 0;
    for (std::size_t i = first; i < items.size(); ++i)
        bytes += items[i].size();
    buffer.resize(bytes); // sized once, so the views taken below stay valid
    std::vector<SortKey> keys(items.size() - first);
    char *out = buffer.data();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string &item = items[first + i];
        SortKey &key = keys[i];
        for (std::size_t b = 0; b < item.size(); b += 8) {
            const std::size_t take = std::min<std::size_t>(8, item.size() - b);
            std::uint64_t chunk = 0; // zero-padded past the end of the text
            std::memcpy(&chunk, item.data() + b, take);
            chunk = LowerAscii(chunk);
            std::memcpy(out + b, &chunk, take);
            if (b / 8 < SortKey::Words)
                key.head[b / 8] = FirstByteHighest(chunk);
        }
        key.folded = std::string_view(out, item.size());
        out += item.size();
    }
    return keys;
}

// The positions of keys in ascending order of their texts, equal texts in position order. A stable radix
// sort by the first eight bytes does most of it in a few passes over small entries; only positions that
// share those bytes are compared as texts. Comparing texts from the start, by a comparison sort, took most
// of the answer list's time.
std::vector<std::size_t> PositionsByKey(const std::vector<SortKey> &keys)
{
    struct Entry
    {
        std::uint64_t head;
        std::size_t position;
    };
    const std::size_t n = keys.size();
    std::vector<Entry> entries(n), scratch(n);
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (std::size_t p = 0; p < n; ++p) {
        entries[p] = {keys[p].head[0], p};
        for (std::size_t digit = 0; digit < 8; ++digit)
            ++counts[digit][(keys[p].head[0] >> (8 * digit)) & 0xFF];
    }
    // From the lowest byte up; a pass whose byte is the same in every entry would change nothing.
    for (std::size_t digit = 0; digit < 8; ++digit) {
        std::array<std::size_t, 256> &count = counts[digit];
        if (count[(entries[0].head >> (8 * digit)) & 0xFF] == n)
            continue;
        std::size_t start = 0;
        for (std::size_t &c : count)
            start += std::exchange(c, start);
        for (const Entry &entry : entries)
            scratch[count[(entry.head >> (8 * digit)) & 0xFF]++] = entry;
        entries.swap(scratch);
    }
    std::vector<std::size_t> positions(n);
    for (std::size_t first = 0; first < n;) {
        std::size_t end = first + 1;
        while (end < n && entries[end].head == entries[first].head)
            ++end;
        for (std::size_t m = first; m < end; ++m)
            positions[m] = entries[m].position;
        if (end - first > 1)
            std::sort(positions.begin() + std::ptrdiff_t(first), positions.begin() + std::ptrdiff_t(end),
                      [&keys](std::size_t a, std::size_t b) {
                          const int order = keys[a].compare(keys[b]);
                          return order != 0 ? order < 0 : a < b;
                      });
        first = end;
    }
    return positions;
}

} // namespace

// The exchange sort (for each i, swap item i with every later item j whose key is smaller) puts the keys in
// ascending order; only the order of items with equal keys needs working out. Restricted to the items with
// keys up to K, the sort runs exactly as on that subsequence alone, and there the items of key K move only
// when one of them is first: it jumps behind the run of K items that follows it, onto the place of the first
// smaller item. So walking the subsequence from its first K item, every smaller item rotates the K items
// met so far by one, and each K item joins at the end. Counting the smaller items between two K items
// gives the whole order of a class without running the quadratic sort.
void SortAnswerItems(std::vector<std::string> &items, std::size_t first)
{
    if (items.size() <= first + 1)
        return;
    const std::size_t n = items.size() - first;
    std::string buffer;
    const std::vector<SortKey> keys = SortKeys(items, first, buffer);
    const std::vector<std::size_t> byKey = PositionsByKey(keys);

    std::vector<std::string> sorted;
    sorted.reserve(n);
    PositionCounter smaller(n);
    std::vector<std::size_t> run; // one class at a time, its storage kept for the next
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        while (end < n && keys[byKey[end]].compare(keys[byKey[start]]) == 0)
            ++end;
        if (end == start + 1) {
            // A name without a twin, the usual case, goes straight to its place.
            sorted.push_back(std::move(items[first + byKey[start]]));
            smaller.add(byKey[start]);
            start = end;
            continue;
        }
        // byKey[start..end) holds one class in its original order.
        run.clear();
        for (std::size_t m = start; m < end; ++m) {
            const std::size_t position = byKey[m];
            run.push_back(position);
            const std::size_t next = m + 1 < end ? byKey[m + 1] : n;
            const std::size_t rotations = (smaller.before(next) - smaller.before(position + 1)) % run.size();
            std::rotate(run.begin(), run.begin() + std::ptrdiff_t(rotations), run.end());
        }
        for (std::size_t position : run)
            sorted.push_back(std::move(items[first + position]));
        for (std::size_t m = start; m < end; ++m)
            smaller.add(byKey[m]);
        start = end;
    }
    std::move(sorted.begin(), sorted.end(), items.begin() + static_cast<std::ptrdiff_t>(first));
}

std::vector<std::string> AnswerListItems(const TTLRecords &birds, const NameOptions &options)
{
    std::vector<std::string> items;
    items.reserve(birds.size() + 1);
    items.emplace_back(options.german ? "-Keine Antwort-" : "-No answer-");
    for (int i = 1; i < static_cast<int>(birds.size()); ++i)
        items.push_back(DisplayName(birds, i, options));
    if (options.english || options.shortNamesApply())
        SortAnswerItems(items, 1);
    return items;
}
