#pragma once

#include <string>

class SqliteConnection;

// Whether a write-ahead log with content lies beside the store at path: then the file alone is not the
// whole store, and only SQLite, reading both, can judge it.
bool HasWriteAheadLog(const std::string &path);

// Reads the first bytes of the existing file at path, without SQLite, and throws the ProgressError for a
// file that is no SQLite database or is cut short. An empty file passes (a new store). own as for
// ProgressError::Refused; withLog tells that a write-ahead log beside it may still hold the rest.
void CheckStoreHeader(const std::string &path, bool own, bool withLog);

// The schema version of the store open on connection, after checking that its tables are the ones that
// version has: 0 for an empty database; throws the ProgressError for a store of a newer version or a
// database with other tables.
int CheckedSchemaVersion(SqliteConnection &connection, const std::string &shownPath, bool own);
