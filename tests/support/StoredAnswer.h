#pragma once

#include "ProgressStore.h"

#include <string>

// An answer of player to bird in level 2, given daysAgo days before now, as the store keeps it: a wrong one
// named "Kohlmeise" instead.
AnswerRecord AnswerDaysAgo(const std::string &player, const std::string &bird, bool right, int daysAgo);
