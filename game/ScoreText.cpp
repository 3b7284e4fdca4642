#include "ScoreText.h"

#include <cstdio>
#include <cstdlib>

std::string ScoreText(int right, int asked, const std::string &decimalSeparator)
{
    const double value = asked == 0 ? 0.0 : double(right) / double(asked) * 100.0;
    if (value <= 0.0)
        return "0 %";
    // printf's own rounding goes to even on exact ties (1.5625 would give 1.562), so round by hand from the
    // exact decimal expansion, which glibc prints in full.
    char expansion[64];
    std::snprintf(expansion, sizeof expansion, "%.30e", value);
    int digits = 0;
    for (int i : {0, 2, 3, 4})
        digits = digits * 10 + (expansion[i] - '0');
    int exponent = std::atoi(expansion + 33);
    if (expansion[5] >= '5' && ++digits == 10000) {
        digits = 1000;
        ++exponent;
    }
    // digits holds d.ddd x 10^exponent; write it in fixed notation.
    std::string mantissa = std::to_string(digits);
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
