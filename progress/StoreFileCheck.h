#pragma once

#include <string>

class SqliteConnection;

// Whether a write-ahead log with content lies beside the store at path: then the file alone is not the
// whole store, and only SQLite, reading both (and so writing beside it), can judge it.
bool HasWriteAheadLog(const std::string &path);

// The schema version of the store open on connection, after checking that its tables are the ones that
// version has: 0 for an empty database; throws the ProgressError for a store of a newer version or a
// database with other tables.
int CheckedSchemaVersion(SqliteConnection &connection, const std::string &shownPath, bool own);
