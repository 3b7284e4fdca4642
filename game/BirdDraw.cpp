#include "BirdDraw.h"

#include <algorithm>
#include <vector>

std::optional<int> DrawBird(const TTLBooleans &shown, int questionTotal, std::mt19937 &random)
{
    const int last = std::min(std::max(questionTotal, 1), static_cast<int>(shown.size()) - 1);
    std::vector<int> open;
    for (int bird = 1; bird <= last; ++bird)
        if (!shown[static_cast<std::size_t>(bird)])
            open.push_back(bird);
    if (open.empty())
        return std::nullopt;
    // Picking among the birds still open is as uniform as drawing again until an open one comes up, and it
    // ends even when failed pictures have used up every bird.
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    return open[pick(random)];
}
