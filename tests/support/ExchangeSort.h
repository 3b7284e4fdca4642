#pragma once

#include "BirdNames.h"

#include <string>
#include <utility>
#include <vector>

// The answer list's exchange sort, step by step as its order is defined (item 0 stays): quadratic, kept as
// the reference that the fast sort is checked against.
inline void ExchangeSort(std::vector<std::string> &items)
{
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (AsciiLower(items[j]) < AsciiLower(items[i]))
                std::swap(items[i], items[j]);
}
