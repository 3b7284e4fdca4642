#pragma once

#include <QStringList>

#include <functional>

class ProgressStore;
class QString;
class QWidget;
class StoredProgress;

// Runs task on the opened store of progress. A store that cannot be used, or a ProgressError of the task
// (a damaged file read in, a table that cannot be written), is told plainly in a box titled title: these
// are the user's files, not faults of the program. True when the task ran through.
bool RunProgressTask(QWidget *parent, StoredProgress &progress, const QString &title,
                     const std::function<void(ProgressStore &)> &task);

// The names of the players in the store of progress, sorted; none when it cannot be opened or read.
QStringList StoredPlayers(StoredProgress &progress);
