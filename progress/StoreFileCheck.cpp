/*
 * Judges a store file before anything is written to it. HasWriteAheadLog tells whether the file
 * alone is the whole store. CheckedSchemaVersion reads user_version and the count of tables, then
 * refuses a newer version, a negative one, or version 0 with tables. For a known version it
 * compares each table's columns, in order, with TablesOf.
 */
#include "StoreFileCheck.h"

#include "ProgressError.h"
#include "SchemaSteps.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"

#include <cstdint>
#include <filesystem>

using Fault = ProgressError::Fault;

bool HasWriteAheadLog(const std::string &path)
{
    std::error_code error;
    // A missing log sets error and an empty log has size 0; both give false.
    const auto size = std::filesystem::file_size(path + "-wal", error);
    return !error && size > 0;
}

int CheckedSchemaVersion(SqliteConnection &connection, const std::string &shownPath, bool own)
{
    SqliteStatement version(connection, "PRAGMA user_version");
    version.step();
    const std::int64_t found = version.integer(0);
    SqliteStatement tables(
        connection, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    tables.step();
    // For example, a found version of 3 against a current version of 2 is refused as Newer.
    if (found > CurrentSchemaVersion)
        throw ProgressError::Refused(Fault::Newer, shownPath, own,
                                     "Version " + std::to_string(found) +
                                         "; diese Version von Tirilo kennt bis " +
                                         std::to_string(CurrentSchemaVersion));
    // A database with tables but version 0 was not made by this program, since every step sets the
    // version.
    if (found < 0 || (found == 0 && tables.integer(0) > 0))
        throw ProgressError::Refused(Fault::Foreign, shownPath, own, "sie enthält andere Tabellen");
    if (found == 0)
        return 0;
    // One statement serves every table. reset() after each table lets the next name be bound.
    SqliteStatement columns(connection, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    for (const TableShape &table : TablesOf(int(found))) {
        columns.bind(1, table.name);
        std::vector<std::string> names;
        while (columns.step())
            names.push_back(columns.text(0));
        columns.reset();
        // Vector equality compares order too, so the same columns in another order are refused.
        if (names != table.columns)
            throw ProgressError::Refused(Fault::Foreign, shownPath, own,
                                         "die Tabelle „" + table.name + "“ hat andere Spalten");
    }
    return int(found);
}
