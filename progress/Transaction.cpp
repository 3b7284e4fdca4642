#include "Transaction.h"

#include "SqliteConnection.h"

#include <sqlite3.h>

Transaction::Transaction(SqliteConnection &connection) : connection_(connection)
{
    connection_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // Nothing may be thrown from here; a failed rollback leaves the work undone all the same.
    if (open_)
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    connection_.exec("COMMIT");
    open_ = false;
}
