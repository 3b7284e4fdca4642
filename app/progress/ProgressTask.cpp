#include "ProgressTask.h"

#include "InformationBox.h"
#include "ProgressError.h"
#include "ProgressStore.h"
#include "StoredProgress.h"

#include <QString>
#include <QStringList>

bool RunProgressTask(QWidget *parent, StoredProgress &progress, const QString &title,
                     const std::function<void(ProgressStore &)> &task)
{
    ProgressStore *store = progress.store();
    if (!store) {
        // What the user asked for cannot be done, and why: the start-up told of the lost saving already.
        progress.takeComplaint();
        ShowInformation(parent, title,
                        QStringLiteral("„%1“ geht nicht: Tirilo kann die Fortschrittsdatei nicht benutzen.").arg(title),
                        QString::fromStdString(progress.failure()));
        return false;
    }
    try {
        task(*store);
        return true;
    } catch (const ProgressError &error) {
        ShowInformation(parent, title, QString::fromUtf8(error.what()), {});
        return false;
    }
}

QStringList StoredPlayers(StoredProgress &progress)
{
    QStringList names;
    ProgressStore *store = progress.store();
    try {
        if (store)
            for (const std::string &name : store->players())
                names << QString::fromStdString(name);
    } catch (const ProgressError &) {
        // Only a help for typing: the store's fault shows where its answers are read or written.
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}
