/*
 * Starts a core or GUI Qt application unless one already runs; canPrint then checks whichever
 * application runs.
 */
#include "ToolApplication.h"

#include <QGuiApplication>

ToolApplication::ToolApplication(bool printing)
{
    if (QCoreApplication::instance())
        return;
    if (printing)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
}

bool ToolApplication::canPrint()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
