/*
 * Holds one prepared statement on a connection and sends every SQLite error code to that
 * connection's fail(). A use goes bind, then step until false (or run), then reset, so the same
 * statement can be bound again, as CheckedSchemaVersion does for each table.
 */
#include "SqliteStatement.h"

#include "SqliteConnection.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(const SqliteConnection &connection, const char *sql)
    : connection_(connection)
{
    // A length of -1 reads sql up to its terminating zero.
    const int code = sqlite3_prepare_v2(connection.handle(), sql, -1, &statement_, nullptr);
    if (code != SQLITE_OK)
        connection.fail(code);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

SqliteStatement &SqliteStatement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so text may end right after bind. The explicit
    // size keeps zero bytes.
    const int code =
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        connection_.fail(code);
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, std::int64_t value)
{
    const int code = sqlite3_bind_int64(statement_, index, value);
    if (code != SQLITE_OK)
        connection_.fail(code);
    return *this;
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // The statement is reset before fail() throws, so it is not left halfway through.
    sqlite3_reset(statement_);
    connection_.fail(code);
}

void SqliteStatement::run()
{
    while (step()) {
    }
    // Bindings survive reset, so run() can be called again with the same or new values.
    reset();
}

void SqliteStatement::reset()
{
    sqlite3_reset(statement_);
}

std::string SqliteStatement::text(int column) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
    // A NULL column gives an empty string. The byte count keeps embedded zeros.
    return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}
