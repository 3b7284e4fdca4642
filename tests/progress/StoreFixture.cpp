/*
 * Helpers for the store tests. They build sample answers and read a folder's files byte for byte.
 * They also reach a store's SQLite file directly through the C API, bypassing the store, to run
 * SQL, read a value, or make a copy whose last change exists only in the write-ahead log. Each
 * call opens its own connection and closes it before returning.
 */
#include "StoreFixture.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

AnswerRecord SomeAnswer(const std::string &player, int n)
{
    // n * 1000 ms puts answer n n seconds later. Every third answer (n = 3, 6, …) is wrong and
    // carries "Amsel"; all the others are right.
    return {1'700'000'000'000 + n * 1000,
            player,
            "Vogel " + std::to_string(n),
            n % 3 == 0 ? "Amsel" : "",
            n % 3 == 0 ? "Amsel" : "Vogel " + std::to_string(n),
            n % 3 != 0,
            '2',
            "/home/klasse/vögel",
            RoundKind::Quiz};
}

namespace {

// Runs sql on path and hands each row's first column to row.
template <typename Row> QString Run(const QString &path, const QString &sql, Row row)
{
    sqlite3 *db = nullptr;
    QString error;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db);
    // If opening failed, exec is skipped. sqlite3_close and sqlite3_free accept a null pointer, so
    // the cleanup below runs either way.
    char *message = nullptr;
    // It is captureless so it converts to the plain function pointer sqlite3_exec needs; the row
    // functor comes in through the void pointer. A NULL column arrives as empty text, and
    // returning 0 lets the query go on.
    const auto callback = [](void *each, int, char **values, char **) {
        (*static_cast<Row *>(each))(QString::fromUtf8(values[0] ? values[0] : ""));
        return 0;
    };
    if (error.isEmpty() && sqlite3_exec(db, sql.toUtf8().constData(), callback, &row, &message) != SQLITE_OK)
        error = QString::fromUtf8(message);
    sqlite3_free(message);
    sqlite3_close(db);
    return error;
}

} // namespace

QString RunSql(const QString &path, const QString &sql)
{
    return Run(path, sql, [](const QString &) {});
}

QString QueryText(const QString &path, const QString &query)
{
    QString first;
    bool seen = false;
    // Every row still reaches the callback, but only the first one's value is kept; with no rows
    // the result is empty.
    const QString error = Run(path, query, [&](const QString &value) {
        if (!seen)
            first = value;
        seen = true;
    });
    // The "error: " prefix makes a failure show up inside the compared text instead of passing for
    // an empty value.
    return error.isEmpty() ? first : "error: " + error;
}

QMap<QString, QByteArray> FolderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder + "/" + name);
        // A file that cannot be opened appears with the bytes "unreadable", so it still shows in a
        // comparison.
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return contents;
}

std::vector<std::string> BirdsOf(const std::vector<AnswerRecord> &answers)
{
    std::vector<std::string> birds;
    for (const AnswerRecord &answer : answers)
        birds.push_back(answer.bird);
    return birds;
}

QString CopyWithChangeInLog(const QString &path, const QString &sql, const QString &copyPath)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Turning off automatic checkpoints keeps the change in the -wal file instead of moving it
    // into the main file.
    const QByteArray statements = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + sql.toUtf8();
    QString error;
    if (sqlite3_exec(db, statements.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db);
    else if (!QFile::copy(path, copyPath) || !QFile::copy(path + "-wal", copyPath + "-wal"))
        error = "cannot copy " + path;
    // The connection is closed only after copying, because closing the last connection checkpoints
    // the log into the file.
    sqlite3_close(db);
    return error;
}
