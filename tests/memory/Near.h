#pragma once

#include <QTest>

#include <cmath>

// Compares a computed value with a worked one to 1e-5 relative (the worked values were computed in
// single precision), naming both on failure.
#define MEMORY_COMPARE_NEAR(actual, expected)                                                                \
    do {                                                                                                     \
        const double a_ = (actual), e_ = (expected);                                                         \
        QVERIFY2(                                                                                            \
            std::abs(a_ - e_) <= 1e-5 * std::abs(e_) + 1e-12,                                                \
            qPrintable(                                                                                      \
                QString("%1 is %2, expected %3").arg(#actual).arg(a_, 0, 'g', 10).arg(e_, 0, 'g', 10)));     \
    } while (false)
