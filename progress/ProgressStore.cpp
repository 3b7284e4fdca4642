#include "ProgressStore.h"

#include "AnswerId.h"
#include "ProgressError.h"
#include "SchemaSteps.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "StoreFileCheck.h"
#include "Transaction.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Long enough for another window's commit, which takes milliseconds, even on a slow or busy disk.
constexpr int BusyTimeoutMs = 10000;

const char *RoundName(RoundKind round)
{
    switch (round) {
    case RoundKind::Missed:
        return "missed";
    case RoundKind::Due:
        return "due";
    case RoundKind::Quiz:
        break;
    }
    return "quiz";
}

RoundKind RoundOf(const std::string &name)
{
    return name == "missed" ? RoundKind::Missed : name == "due" ? RoundKind::Due : RoundKind::Quiz;
}

// The folder of the store, made when missing; throws saying why it cannot be.
void MakeFolder(const std::string &path)
{
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        return;
    // Another window may make it at the same moment: what counts is that it is there afterwards.
    std::error_code error;
    fs::create_directories(folder, error);
    std::error_code probe;
    if (!fs::is_directory(folder, probe))
        throw ProgressError::NotWritable(path, ProgressError::Reason(error ? error.value() : ENOTDIR));
}

// A store is written together with its log beside it: its folder, and the file when it exists, must be
// writable. Checked here, as SQLite's own failure would not tell the user which of them is not.
void CheckWritable(const std::string &path, bool exists)
{
    const fs::path folder = fs::path(path).parent_path();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0)
        throw ProgressError::NotWritable(path, ProgressError::Reason(errno));
    if (exists && ::access(path.c_str(), W_OK) != 0)
        throw ProgressError::NotWritable(path, errno == EACCES ? "die Datei ist schreibgeschützt"
                                                               : ProgressError::Reason(errno));
}

// Beside the store, a name for the copy of its version from that is not taken yet.
std::string CopyName(const std::string &path, int from)
{
    const std::string stem = path + ".v" + std::to_string(from);
    std::string name = stem + ".bak";
    for (int n = 2; fs::exists(name); ++n)
        name = stem + "-" + std::to_string(n) + ".bak";
    return name;
}

void RunStepsFrom(SqliteConnection &db, int version)
{
    for (; version < CurrentSchemaVersion; ++version)
        for (const std::string &sql : SchemaStep(version))
            db.exec(sql);
    db.exec("PRAGMA user_version = " + std::to_string(CurrentSchemaVersion));
}

} // namespace

ProgressStore::ProgressStore(const std::string &path) : path_(path)
{
    open();
}

ProgressStore::~ProgressStore() = default;

void ProgressStore::open()
{
    MakeFolder(path_);
    std::error_code error;
    const bool exists = fs::exists(path_, error);
    if (exists) {
        // Judged without writing a byte in or beside the file: a foreign file must stay as it is. With a log
        // beside it, only SQLite reading both can judge; that happens below, and nothing is written back into
        // the file before the store is known to be this program's.
        if (!HasWriteAheadLog(path_)) {
            SqliteConnection inspect(path_, SqliteConnection::Mode::Inspect, path_);
            CheckedSchemaVersion(inspect, path_, true);
        }
    }
    CheckWritable(path_, exists);
    using Mode = SqliteConnection::Mode;
    db_ = std::make_unique<SqliteConnection>(path_, exists ? Mode::ReadWrite : Mode::Create, path_);
    db_->exec("PRAGMA busy_timeout = " + std::to_string(BusyTimeoutMs));
    int version;
    {
        // Again under the write lock, now with the log: another window may have made or changed the store.
        Transaction check(*db_);
        version = CheckedSchemaVersion(*db_, path_, true);
        if (version == 0) {
            RunStepsFrom(*db_, 0);
            version = CurrentSchemaVersion;
        }
        check.commit();
    }
    db_->setCheckpointOnClose(true);
    db_->exec("PRAGMA journal_mode = WAL");
    // Each commit reaches the system at once, which keeps it through a crash of the program; only a power
    // failure may take the last answers, which is what keeps a commit far below the 2 ms a judgement may add.
    db_->exec("PRAGMA synchronous = NORMAL");
    // At most 256 KiB of pages kept in memory: a window that stays open for a school day records thousands of
    // answers, and a cache that grows with them would look like a leak; the system's file cache serves a
    // player's answers when they are read again. Not memory-mapped reading, which turns a file cut short by
    // another program into a crash instead of an error.
    db_->exec("PRAGMA cache_size = -256");
    db_->exec("PRAGMA foreign_keys = ON");
    if (version < CurrentSchemaVersion)
        stepUp(version);
    seenVersion_ = dataVersion();
}

std::int64_t ProgressStore::dataVersion()
{
    SqliteStatement version(*db_, "PRAGMA data_version");
    return version.step() ? version.integer(0) : 0;
}

bool ProgressStore::changedElsewhere()
{
    const std::int64_t version = dataVersion();
    const bool changed = version != seenVersion_;
    seenVersion_ = version;
    return changed;
}

void ProgressStore::stepUp(int from)
{
    SqliteStatement copy(*db_, "VACUUM INTO ?1");
    copy.bind(1, CopyName(path_, from)).run();
    Transaction step(*db_);
    RunStepsFrom(*db_, CheckedSchemaVersion(*db_, path_, true));
    step.commit();
}

void ProgressStore::record(const AnswerRecord &answer)
{
    Transaction transaction(*db_);
    SqliteStatement player(*db_, "INSERT OR IGNORE INTO players (name) VALUES (?1)");
    player.bind(1, answer.player).run();
    SqliteStatement insert(*db_,
                           "INSERT INTO answers (uid, player, utc_millis, bird, named_bird, answer, "
                           "is_right, level, data_folder, round) "
                           "SELECT ?1, id, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9 FROM players WHERE name = ?10");
    insert.bind(1, NewAnswerId())
        .bind(2, answer.utcMillis)
        .bind(3, answer.bird)
        .bind(4, answer.namedBird)
        .bind(5, answer.answer)
        .bind(6, std::int64_t(answer.right))
        .bind(7, std::string_view(&answer.level, 1))
        .bind(8, answer.dataFolder)
        .bind(9, RoundName(answer.round))
        .bind(10, answer.player)
        .run();
    transaction.commit();
}

std::vector<AnswerRecord> ProgressStore::answersOf(const std::string &player)
{
    SqliteStatement select(*db_, "SELECT a.utc_millis, a.bird, a.named_bird, a.answer, a.is_right, a.level, "
                                 "a.data_folder, a.round FROM answers a JOIN players p ON p.id = a.player "
                                 "WHERE p.name = ?1 ORDER BY a.utc_millis, a.id");
    select.bind(1, player);
    std::vector<AnswerRecord> answers;
    while (select.step()) {
        const std::string level = select.text(5);
        answers.push_back({select.integer(0), player, select.text(1), select.text(2), select.text(3),
                           select.integer(4) != 0, level.empty() ? '\0' : level[0], select.text(6),
                           RoundOf(select.text(7))});
    }
    return answers;
}
