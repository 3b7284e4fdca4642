#include "CommandLine.h"
#include "DesktopIntegration.h"
#include "ProgressLocation.h"
#include "TfTL.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Help, version, the export of the progress and the folder are settled before Qt starts, so they work
    // without a display.
    StartRequest request = ParseCommandLine({argv + 1, argv + argc});
    if (request.progressFile.empty())
        request.progressFile = DefaultProgressFile();
    if (const std::optional<int> status = PrepareStart(request))
        return *status;
    QApplication application(argc, argv);
    SetUpDesktop(application);
    TfTL window(QString::fromStdString(PlayedFolder(request)), QString::fromStdString(request.progressFile),
                request.zoom);
    window.show();
    return application.exec();
}
