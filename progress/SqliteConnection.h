#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

// One open connection to an SQLite file. Every failure of SQLite becomes a ProgressError that names the file
// as the user knows it and says why in German.
class SqliteConnection
{
public:
    enum class Mode {
        Inspect,   // read only, without locks or side files: nothing beside or in the file is ever written
        ReadWrite, // an existing file, read and written
        Create     // read and written, made when missing
    };

    // Opens path; shownPath is the file as messages name it, own false for a file read in from elsewhere.
    SqliteConnection(const std::string &path, Mode mode, const std::string &shownPath, bool own = true);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // Runs fixed SQL without values (values always go through SqliteStatement's bound parameters).
    void exec(const std::string &sql);
    // The rows changed by the last INSERT, UPDATE or DELETE.
    std::int64_t changes() const;
    // Whether closing may write the write-ahead log back into the file; off until a file is known to be ours.
    void setCheckpointOnClose(bool on);
    // Throws the ProgressError for the SQLite result code, which is not SQLITE_OK.
    [[noreturn]] void fail(int code) const;

    sqlite3 *handle() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
    std::string shownPath_;
    bool own_;
};
