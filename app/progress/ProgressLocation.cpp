/*
 * Builds the path of the progress file under the user's generic data folder.
 */
#include "ProgressLocation.h"

#include <QStandardPaths>

std::string DefaultProgressFile()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tirilo/fortschritt.sqlite")
        .toStdString();
}
