/*
 * Wraps one sqlite3 handle. The constructor opens the file in one of three modes and refuses a
 * file that cannot be written in a writing mode. exec, changes and the checkpoint switch are thin
 * calls on that handle. Every result other than SQLITE_OK, here and in SqliteStatement, ends in
 * fail(), which turns the code into a ProgressError that names shownPath_. Because fail() needs
 * the handle for its message, a failed open keeps the handle until that error is built and only
 * then closes it.
 */
#include "SqliteConnection.h"

#include "ProgressError.h"

#include <sqlite3.h>

#include <cerrno>

namespace {

// path as an SQLite URI: everything but plain letters, digits and path signs percent-encoded, so that a
// '?', '#' or '%' in a folder's name stays part of the name.
std::string FileUri(const std::string &path)
{
    // Each byte that is not plain becomes '%' and two upper-case hex digits from its high and low
    // four bits, for example "/a b" becomes "file:/a%20b".
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '.' || c == '-' || c == '_';
        if (plain)
            uri += char(c);
        else
            uri += {'%', hex[c >> 4], hex[c & 15]};
    }
    return uri;
}

} // namespace

SqliteConnection::SqliteConnection(const std::string &path, Mode mode, const std::string &shownPath, bool own)
    : shownPath_(shownPath), own_(own)
{
    int code;
    // The immutable flag is only a URI parameter, so Inspect opens by FileUri. The other modes
    // pass the path as it stands.
    if (mode == Mode::Inspect) {
        // immutable: no locks, no -wal or -shm beside the file, and nothing written, whatever the file is.
        code = sqlite3_open_v2((FileUri(path) + "?mode=ro&immutable=1").c_str(), &db_,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        // Without SQLITE_OPEN_CREATE, ReadWrite fails on a missing file instead of making an empty
        // one.
        const int create = mode == Mode::Create ? SQLITE_OPEN_CREATE : 0;
        code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | create, nullptr);
    }
    // SQLite falls back to reading a file it may not write; a store that cannot be written is refused here.
    if (code == SQLITE_OK && mode != Mode::Inspect && sqlite3_db_readonly(db_, "main") == 1)
        code = SQLITE_READONLY;
    if (code != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails. fail() reads its message
        // first, then the handle is closed before rethrowing, since the destructor does not run
        // for a constructor that throws.
        try {
            fail(code);
        } catch (...) {
            sqlite3_close_v2(db_);
            throw;
        }
    }
    // With extended codes on, fail() masks with 0xff to reach the primary code, for example
    // SQLITE_IOERR_WRITE (778) & 0xff is 10, SQLITE_IOERR.
    sqlite3_extended_result_codes(db_, 1);
    setCheckpointOnClose(false);
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close_v2(db_);
}

void SqliteConnection::exec(const std::string &sql)
{
    const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        fail(code);
}

std::int64_t SqliteConnection::changes() const
{
    return sqlite3_changes64(db_);
}

void SqliteConnection::setCheckpointOnClose(bool on)
{
    // The SQLite option says "no checkpoint", so it is inverted: on passes 0 and off passes 1.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

void SqliteConnection::fail(int code) const
{
    // The operating system's errno, when SQLite kept one, gives a more exact reason than SQLite's
    // own code.
    const int system = db_ ? sqlite3_system_errno(db_) : 0;
    const std::string because = system != 0 ? ProgressError::Reason(system) : "";
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        throw ProgressError::Refused(ProgressError::Fault::NotAStore, shownPath_, own_);
    case SQLITE_CORRUPT:
        throw ProgressError::Refused(ProgressError::Fault::Damaged, shownPath_, own_);
    case SQLITE_FULL:
        throw ProgressError::NotWritable(shownPath_, ProgressError::Reason(ENOSPC));
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        throw ProgressError::NotWritable(shownPath_,
                                         because.empty() ? "die Datei ist schreibgeschützt" : because);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw ProgressError::NotWritable(shownPath_, "ein anderes Programm hält die Datei zu lange gesperrt");
    case SQLITE_IOERR:
        throw ProgressError::NotWritable(shownPath_,
                                         because.empty() ? "ein Lese- oder Schreibfehler" : because);
    default:
        break;
    }
    // A null db_ can only follow an open that could not make a handle, so the text comes from the
    // code alone.
    const char *message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    throw ProgressError("Fehler beim Zugriff auf die Fortschrittsdatei „" + shownPath_ + "“: " + message +
                        ".");
}
