#pragma once

#include "TTLRecord.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// The rules of one quiz: questions drawn at random among the level's birds, counted and judged for one or two
// players who take turns, and the scores. It decides; the window shows what it decided.
class Quiz
{
public:
    // Seeds the draw, so that a run of draws can be replayed.
    void seed(std::uint32_t value) { random.seed(value); }

    // Begins a quiz of birdCount birds: counters zeroed, player 1's turn; with two players an odd count loses
    // its last bird, so that both get as many questions. A limit above 0 asks only that many of them (all
    // when there are fewer), drawn among all of them.
    void start(int birdCount, int players, int limit = 0);

    // Begins a round of exactly `questions` birds, those whose shown flag is clear among birdCount: counters
    // zeroed, player 1's turn; with two players an odd count gives player 1 the last question.
    void startRound(int birdCount, int questions, int players);

    // Draws an open bird among those the quiz draws from (bird 1 at least), marks it shown and makes it the
    // current bird; none when every such bird has come up.
    std::optional<int> drawBird(TTLBooleans &shown);

    // Puts birds in a random order, from the quiz's own draw, so that a seeded run can be replayed.
    void shuffle(std::vector<int> &birds) { std::shuffle(birds.begin(), birds.end(), random); }

    // Makes it player's turn (1 or 2), for a round whose questions each belong to a given player.
    void giveTurnTo(int player) { player1ToAnswer = players == 1 || player == 1; }

    // Counts the current question for the player whose turn it is, once its picture is in view.
    void countQuestion();

    // Judges the chosen name against the bird's name, byte for byte; a right answer counts for the player
    // whose turn it is. With two players the turn passes, right or wrong. Returns whether it was right.
    bool judge(std::string_view chosen, std::string_view rightName);

    // True once every question of the quiz has been answered.
    bool over() const { return asked1 + asked2 >= questionTotal; }
    bool player1sTurn() const { return player1ToAnswer; }
    // The number of the question being asked, over both players.
    int questionNumber() const { return asked1 + asked2; }
    // Player 1's score text ("66,67 %"); player 2's, empty until player 2 has been asked.
    std::string score1(const std::string &decimalSeparator) const;
    std::string score2(const std::string &decimalSeparator) const;

    int players = 1;                // 1 or 2, fixed at the start
    std::int32_t questionTotal = 0; // questions of this quiz; even with two players
    std::int32_t asked1 = 0;        // questions put to player 1, the one being answered included
    std::int32_t asked2 = 0;        // questions put to player 2
    std::int32_t right1 = 0;        // right answers of player 1
    std::int32_t right2 = 0;        // right answers of player 2
    std::int32_t currentBird = 0;   // the bird of the current question, an index of the level's birds
    std::int32_t drawnFrom = 0;     // the quiz draws among birds 1 to drawnFrom

private:
    bool player1ToAnswer = true;
    std::mt19937 random;
};
