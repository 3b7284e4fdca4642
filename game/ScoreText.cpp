#include "ScoreText.h"

#include <cstdio>
#include <cstdlib>

RoundedScore RoundScore(int right, int asked)
{
    const double value = asked == 0 ? 0.0 : double(right) / double(asked) * 100.0;
    if (value <= 0.0)
        return {};
    // printf's own rounding goes to even on exact ties (1.5625 would give 1.562), so round by hand from the
    // exact decimal expansion, which glibc prints in full.
    char expansion[64];
    std::snprintf(expansion, sizeof expansion, "%.30e", value);
    RoundedScore rounded;
    for (int i : {0, 2, 3, 4})
        rounded.digits = rounded.digits * 10 + (expansion[i] - '0');
    rounded.exponent = std::atoi(expansion + 33);
    if (expansion[5] >= '5' && ++rounded.digits == 10000) {
        rounded.digits = 1000;
        ++rounded.exponent;
    }
    return rounded;
}

std::string ScoreText(int right, int asked, const std::string &decimalSeparator)
{
    const RoundedScore rounded = RoundScore(right, asked);
    if (rounded.digits == 0)
        return "0 %";
    // digits holds d.ddd x 10^exponent; write it in fixed notation.
    const int exponent = rounded.exponent;
    std::string mantissa = std::to_string(rounded.digits);
    std::string whole, fraction;
    if (exponent >= 3) {
        whole = mantissa + std::string(std::size_t(exponent - 3), '0');
    } else if (exponent >= 0) {
        whole = mantissa.substr(0, std::size_t(exponent + 1));
        fraction = mantissa.substr(std::size_t(exponent + 1));
    } else {
        whole = "0";
        fraction = std::string(std::size_t(-exponent - 1), '0') + mantissa;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return (fraction.empty() ? whole : whole + decimalSeparator + fraction) + " %";
}
