#pragma once

class SqliteConnection;

// One unit of work: begun with the write lock taken at once (so that SQLite's busy timeout, not a failure,
// settles two writers), committed by commit(), rolled back when left without it.
class Transaction
{
public:
    // Begins; waits up to the connection's busy timeout for another writer.
    explicit Transaction(SqliteConnection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Commits all the work done since the beginning.
    void commit();

private:
    SqliteConnection &connection_;
    bool open_ = true;
};
