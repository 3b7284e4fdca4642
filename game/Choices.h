#pragma once

#include <array>

// The level codes of the menu "Schwierigkeitsgrad", in its order: levels 1 to 4 and the exotic birds.
inline constexpr std::array<char, 5> LevelCodes{'1', '2', '3', '4', 'X'};

// The slide-show intervals of the menu "Diashow Zeitintervall", in its order, in milliseconds.
inline constexpr std::array<int, 4> SlideIntervalsMs{1000, 1500, 2000, 3000};

// The question counts of the menu "Fragen", in its order; 0 asks every bird of the level.
inline constexpr std::array<int, 3> QuestionLimits{0, 10, 20};
