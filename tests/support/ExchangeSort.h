#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Orders two names by their bytes with A to Z taken as a to z, bytes compared unsigned as std::string does.
// Written out here rather than calling the program's lower-casing, so that a fault there shows as a
// difference.
inline bool ReferenceLowerLess(const std::string &left, const std::string &right)
{
    const auto lower = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
    };
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [&](char l, char r) { return lower(l) < lower(r); });
}

// The answer list's exchange sort, step by step as its order is defined (item 0 stays): quadratic, kept as
// the reference that the fast sort is checked against.
inline void ExchangeSort(std::vector<std::string> &items)
{
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (ReferenceLowerLess(items[j], items[i]))
                std::swap(items[i], items[j]);
}
