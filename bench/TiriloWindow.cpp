// Tirilo's start-up as app/main.cpp does it, ended at the first painted frame for the start-up comparison.
#include "CommandLine.h"
#include "DesktopIntegration.h"
#include "FirstFrame.h"
#include "TfTL.h"

int main(int argc, char *argv[])
{
    const StartRequest request = ParseCommandLine({argv + 1, argv + argc});
    if (const std::optional<int> status = PrepareStart(request))
        return *status;
    FirstFrameApplication application(argc, argv);
    SetUpDesktop(application);
    TfTL window(QString::fromStdString(PlayedFolder(request)));
    window.show();
    return application.exec();
}
