#pragma once

#include <limits>
#include <string>

// A score as the score boxes round it: digits d.ddd × 10^exponent, four significant digits with a 5 in the
// fifth rounding up; zero has no digits. Ordered as the numbers shown, so that two players whose boxes show
// the same score are equal.
struct RoundedScore
{
    int exponent = std::numeric_limits<int>::min(); // first, so that the order is the numbers'
    int digits = 0;                                  // 1000 to 9999; 0 for zero

    bool operator==(const RoundedScore &) const = default;
    bool operator<(const RoundedScore &other) const
    {
        return exponent != other.exponent ? exponent < other.exponent : digits < other.digits;
    }
};

// Right answers over questions as a percentage, rounded as shown; no questions count as 0.
RoundedScore RoundScore(int right, int asked);

// A player's score, right answers over questions as a percentage: four significant digits, a 5 in the fifth
// digit rounding up, trailing zeros dropped, the given decimal separator, then " %" (2 of 3: "66,67 %").
std::string ScoreText(int right, int asked, const std::string &decimalSeparator);
