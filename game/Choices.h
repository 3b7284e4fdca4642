#pragma once

#include <array>

// The slide-show intervals of the menu "Diashow Zeitintervall", in its order, in milliseconds.
inline constexpr std::array<int, 4> SlideIntervalsMs{1000, 1500, 2000, 3000};

// The question counts of the menu "Fragen", in its order; 0 asks every bird of the level.
inline constexpr std::array<int, 3> QuestionLimits{0, 10, 20};
