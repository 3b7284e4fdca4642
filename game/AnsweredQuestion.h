#pragma once

#include <string>

// One answered question of a quiz, as the look back lists it.
struct AnsweredQuestion
{
    int bird = 0;                // index in the level's birds
    std::string picture;         // the bird's picture path
    std::string name;            // the bird's name as the quiz listed it
    std::string answer;          // the name chosen
    bool right = false;          // whether the answer was judged right
    int player = 1;              // who answered: 1 or 2
    std::string confusedPicture; // for a wrong answer naming a bird of the level, that bird's picture path
};
