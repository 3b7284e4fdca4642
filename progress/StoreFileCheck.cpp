#include "StoreFileCheck.h"

#include "ProgressError.h"
#include "SchemaSteps.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using Fault = ProgressError::Fault;

constexpr char Magic[] = "SQLite format 3"; // and its terminating zero: the first 16 bytes of every database
constexpr std::size_t HeaderSize = 100;

std::uint32_t BigEndian(const unsigned char *bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

} // namespace

bool HasWriteAheadLog(const std::string &path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path + "-wal", error);
    return !error && size > 0;
}

void CheckStoreHeader(const std::string &path, bool own, bool withLog)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ProgressError::NotWritable(path, ProgressError::Reason(errno));
    std::array<unsigned char, HeaderSize> header{};
    file.read(reinterpret_cast<char *>(header.data()), header.size());
    const auto read = std::size_t(file.gcount());
    if (read == 0)
        return;
    const std::size_t magicBytes = std::min(read, sizeof Magic);
    if (std::memcmp(header.data(), Magic, magicBytes) != 0)
        throw ProgressError::Refused(Fault::NotAStore, path, own);
    if (read < HeaderSize)
        throw ProgressError::Refused(Fault::Damaged, path, own, "sie ist abgeschnitten");
    std::uint32_t pageSize = BigEndian(&header[16], 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        throw ProgressError::Refused(Fault::Damaged, path, own, "ihr Kopf ist zerstört");
    if (withLog)
        return; // during a write-back from the log the file may be shorter than its header says
    const auto size = std::filesystem::file_size(path);
    // The page count in the header holds when the change counter (offset 24) equals offset 92.
    const bool countHolds = std::memcmp(&header[24], &header[92], 4) == 0;
    const std::uint64_t pages = BigEndian(&header[28], 4);
    if (size % pageSize != 0 || (countHolds && pages * pageSize > size))
        throw ProgressError::Refused(Fault::Damaged, path, own, "sie ist abgeschnitten");
}

int CheckedSchemaVersion(SqliteConnection &connection, const std::string &shownPath, bool own)
{
    SqliteStatement version(connection, "PRAGMA user_version");
    version.step();
    const std::int64_t found = version.integer(0);
    SqliteStatement tables(connection,
                           "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    tables.step();
    if (found > CurrentSchemaVersion)
        throw ProgressError::Refused(Fault::Newer, shownPath, own,
                                     "Version " + std::to_string(found) + "; diese Version von Tirilo kennt bis " +
                                         std::to_string(CurrentSchemaVersion));
    if (found < 0 || (found == 0 && tables.integer(0) > 0))
        throw ProgressError::Refused(Fault::Foreign, shownPath, own, "sie enthält andere Tabellen");
    if (found == 0)
        return 0;
    SqliteStatement columns(connection, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    for (const TableShape &table : TablesOf(int(found))) {
        columns.bind(1, table.name);
        std::vector<std::string> names;
        while (columns.step())
            names.push_back(columns.text(0));
        columns.reset();
        if (names != table.columns)
            throw ProgressError::Refused(Fault::Foreign, shownPath, own,
                                         "die Tabelle „" + table.name + "“ hat andere Spalten");
    }
    return int(found);
}
