#pragma once

#include "DueRound.h"
#include "PlayerMemory.h"
#include "ProgressPort.h"
#include "QuizRound.h"

#include <optional>
#include <string>
#include <vector>

// The memory of the one or two players at the screen, kept through a ProgressPort across days: each judged
// answer goes out and into the player's memory, and from the memories come the birds due. Without a port it
// remembers nothing and has nothing due.
class PlayersProgress
{
public:
    explicit PlayersProgress(ProgressPort *port);

    // Whether answers are kept at all.
    bool on() const { return port != nullptr; }
    // The players' names as typed; a changed name brings that player's own memory. Until the first call no
    // memory is read, so that a start-up need not wait for the store.
    void name(const std::string &first, const std::string &second);
    // Reads both players' memory again, after the store changed beneath it (read in, deleted, renamed);
    // nothing before the first name().
    void reload();
    // Reads both players' memory again only when someone else changed the store since it was read (another
    // window on the same file), so that an unchanged store costs no reading; nothing before the first name().
    void refresh();
    // Whether name() has been called, so that counts mean something.
    bool named() const { return isNamed; }
    const std::string &nameOf(int player) const { return player == 2 ? name2 : name1; }

    // Keeps an answer of player (1 or 2), judged now.
    void remember(int player, JudgedAnswer answer);

    // What a round of the birds due would bring today: the birds among germanNames (element 0 none) due for
    // the players, and the new birds it would ask after the day's limit and at most limit questions (0 for
    // all); a player of the other's name counts once.
    struct DueBirds
    {
        int due = 0;
        int fresh = 0;
    };
    DueBirds dueBirds(const std::vector<std::string> &germanNames, int players, int limit) const;
    // The questions of a round of the birds due today, at most limit (0 for all) over both players: each
    // player's own birds, most overdue first, then birds never seen, a few a day.
    std::vector<PlannedQuestion> planDue(const std::vector<std::string> &germanNames, int players, int limit) const;
    // The first day from today on which a round of the birds due would ask something; none when never.
    std::optional<CalendarDay> nextDueDay(const std::vector<std::string> &germanNames, int players) const;
    // Today, as the players' local calendar has it.
    CalendarDay today() const;

private:
    PlayerMemory &memoryOf(int player) { return player == 2 ? memory2 : memory1; }
    const PlayerMemory &memoryOf(int player) const { return player == 2 ? memory2 : memory1; }
    void load(int player);
    std::vector<fsrs::Candidate> candidates(const std::vector<std::string> &germanNames, int player) const;
    fsrs::RoundLimits limits(int player, int most) const;

    ProgressPort *port;
    std::string name1 = "Spieler 1", name2 = "Spieler 2";
    bool isNamed = false;
    PlayerMemory memory1, memory2;
};
