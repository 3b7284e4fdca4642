/*
 * Runs one quiz's counters, turns and random draw. A round begins with start or startRound; each
 * question then goes drawBird, countQuestion and judge, until over.
 */
#include "Quiz.h"

#include "BirdDraw.h"
#include "ScoreText.h"

void Quiz::start(int birdCount, int players, int limit)
{
    // startRound sets drawnFrom to birdCount, and the lines below narrow both drawnFrom and
    // questionTotal.
    startRound(birdCount, birdCount, players);
    if (players == 2 && questionTotal % 2 != 0)
        --questionTotal;
    // An odd level for two players never shows its last bird.
    drawnFrom = questionTotal;
    // With 40 birds and limit 10, questionTotal becomes 10 but draws still range over birds 1 to
    // 40.
    if (limit > 0 && limit < questionTotal)
        questionTotal = limit;
}

void Quiz::startRound(int birdCount, int questions, int players)
{
    this->players = players;
    drawnFrom = birdCount;
    questionTotal = questions;
    asked1 = asked2 = right1 = right2 = 0;
    player1ToAnswer = true;
}

std::optional<int> Quiz::drawBird(TTLBooleans &shown)
{
    const std::optional<int> bird = DrawBird(shown, drawnFrom, random);
    if (bird) {
        currentBird = *bird;
        // Setting the flag keeps this bird from being drawn again in the same quiz.
        shown[std::size_t(currentBird)] = true;
    }
    return bird;
}

void Quiz::countQuestion()
{
    if (players == 1 || player1ToAnswer)
        ++asked1;
    else
        ++asked2;
}

bool Quiz::judge(std::string_view chosen, std::string_view rightName)
{
    const bool right = chosen == rightName;
    // The point goes to the player whose turn it is before the turn passes below.
    if (right)
        ++(player1ToAnswer ? right1 : right2);
    // With one player the turn never changes, so every question and point counts for player 1.
    if (players == 2)
        player1ToAnswer = !player1ToAnswer;
    return right;
}

std::string Quiz::score1(const std::string &decimalSeparator) const
{
    return ScoreText(right1, asked1, decimalSeparator);
}

std::string Quiz::score2(const std::string &decimalSeparator) const
{
    return asked2 == 0 ? std::string() : ScoreText(right2, asked2, decimalSeparator);
}
