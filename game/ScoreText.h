#pragma once

#include <string>

// A player's score, right answers over questions as a percentage: four significant digits, a 5 in the fifth
// digit rounding up, trailing zeros dropped, the given decimal separator, then " %" (2 of 3: "66,67 %").
std::string ScoreText(int right, int asked, const std::string &decimalSeparator);
