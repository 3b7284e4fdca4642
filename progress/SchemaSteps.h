#pragma once

#include <string>
#include <vector>

// The schema version this program writes: PRAGMA user_version of its stores. 0 is an empty file.
constexpr int CurrentSchemaVersion = 2;

// The SQL statements that take a store from version from to from + 1; from 0 makes a new store.
const std::vector<std::string> &SchemaStep(int from);

// A table of the store and its columns in order.
struct TableShape
{
    std::string name;
    std::vector<std::string> columns;
};

// The tables a store of the given version (1 to CurrentSchemaVersion) has.
const std::vector<TableShape> &TablesOf(int version);
