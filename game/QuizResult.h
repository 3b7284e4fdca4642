#pragma once

#include <string>

// How a quiz ended, for the box at its end.
struct QuizResult
{
    int players = 1;
    int right1 = 0, asked1 = 0;
    int right2 = 0, asked2 = 0;
    bool missed = false; // some bird was answered wrong, so a round of the missed birds can follow
};

// The result in words, one line per player ("Anna: 19 von 20 richtig (95 %)"), with two players who won by
// the scores as shown or "Unentschieden.", then where to look back and practise. The names are the players' as typed.
std::string QuizResultText(const QuizResult &result, const std::string &name1, const std::string &name2,
                           const std::string &decimalSeparator);
