#pragma once

#include "NameOptions.h"
#include "TTLRecord.h"

#include <string>
#include <vector>

// The items of the answer list: the no-answer item, then the display name of every bird, sorted with
// English names and wherever short names apply, in catalogue order otherwise.
std::vector<std::string> AnswerListItems(const TTLRecords &birds, const NameOptions &options);

// Sorts items[first..] by their ASCII-lower-cased bytes into exactly the order that the answer list's
// exchange sort gives, ties of equal lower-cased text included, in O(n log n).
void SortAnswerItems(std::vector<std::string> &items, std::size_t first);
