#pragma once

#include "AnswerRecord.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

// An ordinary answer of player to the bird "Vogel n", given n seconds into a day in November 2023.
AnswerRecord SomeAnswer(const std::string &player, int n);

// Runs sql on the SQLite file at path, by hand as another program would; the error text, empty on success.
QString RunSql(const QString &path, const QString &sql);
// The first column of the first row of query on the file at path, as text.
QString QueryText(const QString &path, const QString &query);

// Every file in folder with its bytes.
QMap<QString, QByteArray> FolderContents(const QString &folder);

// The birds of answers, in their order.
std::vector<std::string> BirdsOf(const std::vector<AnswerRecord> &answers);

// Runs sql on the SQLite file at path and, before SQLite writes it back into the file, copies the file and
// its write-ahead log to copyPath: a store whose last change is still in the log. The error text, or empty.
QString CopyWithChangeInLog(const QString &path, const QString &sql, const QString &copyPath);
