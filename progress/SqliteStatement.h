#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class SqliteConnection;
struct sqlite3_stmt;

// A prepared SQL statement whose values are always bound, never spliced into the SQL.
class SqliteStatement
{
public:
    // Prepares sql on connection; a failure throws the connection's ProgressError.
    SqliteStatement(const SqliteConnection &connection, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Binds text, byte for byte (any bytes, zeros included), to the 1-based parameter index.
    SqliteStatement &bind(int index, std::string_view text);
    // Binds a whole number to the 1-based parameter index.
    SqliteStatement &bind(int index, std::int64_t value);
    // The next row: true while there is one, false when done.
    bool step();
    // Steps to the end, for statements without rows.
    void run();
    // Back to the first step with the same values, ready to bind again.
    void reset();

    // Column column of the current row, as text (byte for byte) or as a whole number.
    std::string text(int column) const;
    std::int64_t integer(int column) const;

private:
    const SqliteConnection &connection_;
    sqlite3_stmt *statement_ = nullptr;
};
