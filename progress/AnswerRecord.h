#pragma once

#include <cstdint>
#include <string>

// The kind of round an answer was given in: a quiz, the round of the missed birds, or the birds due.
enum class RoundKind { Quiz, Missed, Due };

// One judged answer as the progress store keeps it. Birds go by their stored German full name, so that the
// same bird played from another folder or in another language is the same bird.
struct AnswerRecord
{
    std::int64_t utcMillis = 0; // when it was judged: milliseconds since 1970-01-01 UTC
    std::string player;         // the player's name as typed
    std::string bird;           // the bird asked: its German full name
    std::string namedBird;      // the German full name of the bird named instead, empty if none
    std::string answer;         // the answer as listed
    bool right = false;         // whether it was judged right
    char level = '1';           // the level played
    std::string dataFolder;     // the data folder played from, for information only
    RoundKind round = RoundKind::Quiz;

    bool operator==(const AnswerRecord &) const = default;
};
