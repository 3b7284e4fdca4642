#pragma once

#include <string>

// One answered question of a quiz, judged once by the round: the score counted it, the look back lists it
// and the players' progress keeps it.
struct AnsweredQuestion
{
    int bird = 0;                // the bird asked, an index of the level's birds
    int namedBird = -1;          // the bird the answer named (the asked one when right), -1 for none
    std::string picture;         // the bird's picture path
    std::string name;            // the bird's name as the quiz listed it
    std::string answer;          // the name chosen
    bool right = false;          // whether the answer was judged right
    int player = 1;              // who answered: 1 or 2
    std::string confusedPicture; // for a wrong answer naming a bird of the level, that bird's picture path
};
