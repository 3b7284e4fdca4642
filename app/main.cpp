#include "CommandLine.h"
#include "DesktopIntegration.h"
#include "TfTL.h"

#include <QApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    // Help, version and the folder are settled before Qt starts, so they work without a display.
    const StartRequest request = ParseCommandLine({argv + 1, argv + argc});
    if (const std::optional<int> status = PrepareStart(request, std::cout, std::cerr))
        return *status;
    QApplication application(argc, argv);
    SetUpDesktop(application);
    TfTL window({}, {}, request.zoom);
    window.show();
    return application.exec();
}
