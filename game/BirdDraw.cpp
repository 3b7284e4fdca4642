#include "BirdDraw.h"

#include <algorithm>

std::optional<int> DrawBird(const TTLBooleans &shown, int questionTotal, std::mt19937 &random)
{
    const int last = std::min(std::max(questionTotal, 1), static_cast<int>(shown.size()) - 1);
    // Counting the open birds and walking to the chosen one needs no list of them, which at thousands of
    // birds cost a good part of a frame.
    std::size_t open = 0;
    for (int bird = 1; bird <= last; ++bird)
        open += !shown[static_cast<std::size_t>(bird)];
    if (open == 0)
        return std::nullopt;
    // Picking among the birds still open is as uniform as drawing again until an open one comes up, and it
    // ends even when failed pictures have used up every bird.
    std::uniform_int_distribution<std::size_t> pick(0, open - 1);
    std::size_t skip = pick(random);
    int bird = 1;
    for (;; ++bird)
        if (!shown[static_cast<std::size_t>(bird)] && skip-- == 0)
            break;
    return bird;
}
