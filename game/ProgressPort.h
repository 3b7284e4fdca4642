#pragma once

#include "QuizRound.h"

#include <cstdint>
#include <string>
#include <vector>

// One answer as the round judged it, handed on by the session to be remembered. Birds go by their German full
// name, so that the same bird played from another folder or in another language is the same bird.
struct JudgedAnswer
{
    std::int64_t utcMillis = 0;
    std::string player;    // the player's name as typed
    std::string bird;      // the bird asked: its German full name
    std::string namedBird; // the German full name of the bird named, empty for none
    std::string answer;    // the answer as listed
    bool right = false;
    char level = '2';
    AskedBirds round = AskedBirds::Level;
};

// An earlier answer of a player, as far as their memory of the bird needs it.
struct PastAnswer
{
    std::string bird; // its German full name
    std::int64_t utcMillis = 0;
    bool right = false;
};

// Where players' progress is kept across days, and the clock it is kept by. The session never reads the
// clock or a file itself, so that tests pass a fake and play a month in a second.
class ProgressPort
{
public:
    virtual ~ProgressPort() = default;
    // The time now, in milliseconds since 1970 UTC.
    virtual std::int64_t now() = 0;
    // Keeps one judged answer; a failure to keep it is the port's to report, never the game's to stop for.
    virtual void record(const JudgedAnswer &answer) = 0;
    // Every answer player gave before, in any order; none for a player never seen.
    virtual std::vector<PastAnswer> answersOf(const std::string &player) = 0;
    // Whether someone else (another window on the same file) changed the answers kept since the port was
    // last asked, so that what was read of them is out of date. A port no one else writes says no.
    virtual bool changedElsewhere() { return false; }
};
