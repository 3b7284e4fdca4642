#pragma once

#include "TTLRecord.h"

#include <optional>
#include <random>

// Draws, uniformly, a bird from 1 to questionTotal (at least bird 1) whose shown flag is clear; none when
// every such bird has come up. Never looks beyond shown.
std::optional<int> DrawBird(const TTLBooleans &shown, int questionTotal, std::mt19937 &random);
