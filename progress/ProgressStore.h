#pragma once

#include "AnswerRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SqliteConnection;

// What reading in another store brought.
struct ImportResult
{
    std::int64_t newAnswers = 0; // answers this store did not have yet
};

// A stored player and how much they played, so that a name typed by mistake is found.
struct StoredPlayer
{
    std::string name;
    std::int64_t answers = 0;
    std::int64_t lastUtcMillis = 0; // the time of the last answer; 0 when there is none
};

// Every judged answer of every player, kept in one SQLite file that several windows may write at once.
// Every failure throws a ProgressError in German naming the file; a file that is damaged, foreign or of a
// newer version is refused before anything is written to it, and never overwritten, moved or deleted.
class ProgressStore
{
public:
    // Opens the store at path, making it and its folder when missing, and brings an older store up to this
    // version, keeping a copy of the old file beside it ("<file>.v1.bak").
    explicit ProgressStore(const std::string &path);
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    // Writes one answer as one committed transaction, making its player known if new.
    void record(const AnswerRecord &answer);
    // The answers of player in the order they were given (by time, then as recorded); none for a stranger.
    std::vector<AnswerRecord> answersOf(const std::string &player);
    // Every stored player's name, sorted byte by byte.
    std::vector<std::string> players();
    // The same players with their number of answers and the time of their last.
    std::vector<StoredPlayer> playersPlayed();

    // Gives player from the name to; throws when from is unknown or to is taken (that is a merge).
    void renamePlayer(const std::string &from, const std::string &to);
    // Moves all answers of from to into (made if unknown) and forgets from; nothing for an unknown from.
    void mergePlayer(const std::string &from, const std::string &into);
    // Forgets player and all their answers and returns how many answers that were; nothing (0) for an
    // unknown player.
    std::int64_t deletePlayer(const std::string &player);

    // Adds the answers of the store at otherPath that this one lacks, players included; the other file is
    // only read. Throws as the constructor does for a damaged, foreign or newer file, naming it.
    ImportResult importFrom(const std::string &otherPath);

    // Whether another connection (another window, another program) committed a change to the store since it
    // was opened or since the last call; this store's own writes are none. SQLite keeps the count of such
    // commits for each connection, so asking costs microseconds, not a read of the answers.
    bool changedElsewhere();

    // The file of this store.
    const std::string &path() const { return path_; }

private:
    void open();
    void stepUp(int from);
    std::int64_t dataVersion();

    std::string path_;
    std::unique_ptr<SqliteConnection> db_;
    std::int64_t seenVersion_ = 0;
};
