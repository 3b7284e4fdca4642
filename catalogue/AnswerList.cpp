#include "AnswerList.h"

#include "BirdNames.h"

#include <algorithm>
#include <deque>
#include <numeric>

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
    std::vector<std::string> keys(n);
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = AsciiLower(items[first + i]);

    std::vector<std::size_t> byKey(n);
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    std::vector<std::string> sorted;
    sorted.reserve(n);
    PositionCounter smaller(n);
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        while (end < n && keys[byKey[end]] == keys[byKey[start]])
            ++end;
        if (end == start + 1) {
            // A name without a twin, the usual case, goes straight to its place.
            sorted.push_back(std::move(items[first + byKey[start]]));
            smaller.add(byKey[start]);
            start = end;
            continue;
        }
        // byKey[start..end) holds one class in its original order, thanks to the stable sort.
        std::deque<std::size_t> run;
        for (std::size_t m = start; m < end; ++m) {
            const std::size_t position = byKey[m];
            run.push_back(position);
            const std::size_t next = m + 1 < end ? byKey[m + 1] : n;
            std::size_t rotations = smaller.before(next) - smaller.before(position + 1);
            for (rotations %= run.size(); rotations > 0; --rotations) {
                run.push_back(run.front());
                run.pop_front();
            }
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
