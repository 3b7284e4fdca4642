// The players of a store: listed, renamed, merged and forgotten; and reading in another computer's store.
#include "ProgressStore.h"

#include "AnswerId.h"
#include "ProgressError.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "StoreFileCheck.h"
#include "Transaction.h"

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Returns true as soon as step() yields the first row, so it answers whether exactly this name,
// compared byte by byte, is stored.
bool Known(const SqliteConnection &db, const std::string &player)
{
    SqliteStatement known(db, "SELECT 1 FROM players WHERE name = ?1");
    return known.bind(1, player).step();
}

// A folder of its own in the system's temporary folder, removed with all it holds when left.
class ScratchFolder
{
public:
    // create_directory returns false for a folder that is already there, so a name that exists is
    // refused rather than shared.
    ScratchFolder()
    {
        std::error_code error;
        path_ = fs::temp_directory_path(error) / ("tirilo-" + NewAnswerId());
        if (error || !fs::create_directory(path_, error))
            throw ProgressError(
                "Tirilo findet keinen Platz für eine Arbeitskopie im Ordner für vorläufige Dateien (" +
                path_.parent_path().string() + "): " + ProgressError::Reason(error.value()) + ".");
    }
    // Errors are dropped because a destructor must not throw, even while an import is already
    // unwinding.
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

// Copies the store at otherPath with its log into scratch, where SQLite may do what it likes (bring the log
// in, leave side files), and checks the copy: otherPath itself is only read. The copy's path, or empty when
// the other store is empty.
std::string CheckedCopy(const std::string &otherPath, const ScratchFolder &scratch)
{
    std::error_code error;
    // Checked first so a missing file or a folder gets its own message, not copy_file's.
    if (!fs::is_regular_file(otherPath, error))
        throw ProgressError("Die Datei „" + otherPath +
                            "“ lässt sich nicht einlesen: es gibt sie nicht, "
                            "oder sie ist keine gewöhnliche Datei.");
    // The log is judged on the original. Only a log with content is copied, so the copy holds the
    // answers not yet written into the main file.
    const bool log = HasWriteAheadLog(otherPath);
    const fs::path copy = scratch.path() / "store.sqlite";
    // The scratch folder is new and empty, so copy_file with default options finds no file in its
    // way.
    fs::copy_file(otherPath, copy, error);
    if (!error && log)
        fs::copy_file(otherPath + "-wal", copy.string() + "-wal", error);
    // A permission error gets a plain reason. Any other error is described through
    // ProgressError::Reason.
    if (error) {
        const int code = error.value();
        throw ProgressError("Die Datei „" + otherPath + "“ lässt sich nicht einlesen: " +
                            (code == EACCES || code == EPERM ? "es fehlt das Recht, sie zu lesen"
                                                             : ProgressError::Reason(code)) +
                            ".");
    }
    // ReadWrite on the copy lets SQLite take in the log. Messages still name otherPath, with own
    // false.
    SqliteConnection check(copy, SqliteConnection::Mode::ReadWrite, otherPath, false);
    // Version 0 is an empty database with no tables of its own, so there is nothing to import.
    if (CheckedSchemaVersion(check, otherPath, false) == 0)
        return {};
    // quick_check gives the single row "ok" when it finds nothing wrong. Anything else counts as
    // damage.
    SqliteStatement intact(check, "PRAGMA quick_check");
    if (!intact.step() || intact.text(0) != "ok")
        throw ProgressError::Refused(ProgressError::Fault::Damaged, otherPath, false);
    return copy;
}

} // namespace

std::vector<std::string> ProgressStore::players()
{
    SqliteStatement select(*db_, "SELECT name FROM players ORDER BY name");
    std::vector<std::string> names;
    while (select.step())
        names.push_back(select.text(0));
    return names;
}

// MAX over no answers is NULL, which integer() reads as 0, the value StoredPlayer documents for
// none.
std::vector<StoredPlayer> ProgressStore::playersPlayed()
{
    // The index by player and time makes each count and latest time a walk of that player's answers.
    SqliteStatement select(*db_, "SELECT name, (SELECT COUNT(*) FROM answers WHERE player = players.id), "
                                 "(SELECT MAX(utc_millis) FROM answers WHERE player = players.id) "
                                 "FROM players ORDER BY name");
    std::vector<StoredPlayer> played;
    while (select.step())
        played.push_back({select.text(0), select.integer(1), select.integer(2)});
    return played;
}

void ProgressStore::renamePlayer(const std::string &from, const std::string &to)
{
    // The write lock is taken before the checks, so no other window can add to between the check
    // and the UPDATE.
    Transaction transaction(*db_);
    if (!Known(*db_, from))
        throw ProgressError("Einen Spieler „" + from + "“ gibt es nicht im Fortschritt.");
    // Tested after from is known, so renaming to the same name does nothing, while an unknown from
    // still throws.
    if (from == to)
        return;
    if (Known(*db_, to))
        throw ProgressError("Einen Spieler „" + to +
                            "“ gibt es schon. Um beider Fortschritt zu vereinen, führen "
                            "Sie die beiden zusammen.");
    SqliteStatement rename(*db_, "UPDATE players SET name = ?2 WHERE name = ?1");
    rename.bind(1, from).bind(2, to).run();
    transaction.commit();
}

// Returning without commit() leaves the transaction to roll back, which undoes nothing since
// nothing was written.
void ProgressStore::mergePlayer(const std::string &from, const std::string &into)
{
    Transaction transaction(*db_);
    if (from == into || !Known(*db_, from))
        return;
    // OR IGNORE makes into when it is new and keeps its id when it exists.
    SqliteStatement player(*db_, "INSERT OR IGNORE INTO players (name) VALUES (?1)");
    player.bind(1, into).run();
    // The answers are moved before from is deleted, so none is left pointing at a player that is
    // gone.
    SqliteStatement move(*db_, "UPDATE answers SET player = (SELECT id FROM players WHERE name = ?2) "
                               "WHERE player = (SELECT id FROM players WHERE name = ?1)");
    move.bind(1, from).bind(2, into).run();
    SqliteStatement forget(*db_, "DELETE FROM players WHERE name = ?1");
    forget.bind(1, from).run();
    transaction.commit();
}

std::int64_t ProgressStore::deletePlayer(const std::string &player)
{
    Transaction transaction(*db_);
    // For an unknown name the subquery is NULL, player = NULL matches no row, and 0 is returned.
    SqliteStatement answers(*db_,
                            "DELETE FROM answers WHERE player = (SELECT id FROM players WHERE name = ?1)");
    answers.bind(1, player).run();
    // Read at once, because the next DELETE replaces the count.
    const std::int64_t deleted = db_->changes();
    SqliteStatement forget(*db_, "DELETE FROM players WHERE name = ?1");
    forget.bind(1, player).run();
    transaction.commit();
    return deleted;
}

ImportResult ProgressStore::importFrom(const std::string &otherPath)
{
    // The scratch folder outlives the attached copy. It is removed when importFrom returns, after
    // DETACH.
    const ScratchFolder scratch;
    const std::string copy = CheckedCopy(otherPath, scratch);
    if (copy.empty())
        return {};
    // The scratch copy is attached, never otherPath.
    SqliteStatement attach(*db_, "ATTACH ?1 AS other");
    attach.bind(1, copy).run();
    ImportResult result;
    try {
        // When anything inside throws, leaving the try block rolls the transaction back before the
        // catch detaches.
        Transaction transaction(*db_);
        // Ids differ between stores, so players are matched by name. The answers below are joined
        // to main.players the same way.
        db_->exec("INSERT OR IGNORE INTO players (name) SELECT name FROM other.players");
        // The answer's key decides: one that is here already, from an earlier import or from this very
        // store copied back, is left out.
        db_->exec(
            "INSERT OR IGNORE INTO answers (uid, player, utc_millis, bird, named_bird, answer, is_right, "
            "level, data_folder, round) "
            "SELECT o.uid, p.id, o.utc_millis, o.bird, o.named_bird, o.answer, o.is_right, o.level, "
            "o.data_folder, o.round FROM other.answers o JOIN other.players op ON op.id = o.player "
            "JOIN main.players p ON p.name = op.name ORDER BY o.utc_millis, o.id");
        // Rows skipped by OR IGNORE are not counted. An import run twice brings 0 the second time.
        result.newAnswers = db_->changes();
        transaction.commit();
    } catch (...) {
        // The copy is detached before rethrowing, so the connection is not left with other
        // attached.
        db_->exec("DETACH other");
        throw;
    }
    db_->exec("DETACH other");
    return result;
}
