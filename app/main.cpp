#include "CommandLine.h"
#include "DesktopIntegration.h"
#include "TfTL.h"

#include <QApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    // Help, version and the folder are settled before Qt starts, so they work without a display.
    if (const std::optional<int> status = PrepareStart({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    QApplication application(argc, argv);
    SetUpDesktop(application);
    TfTL window;
    window.show();
    return application.exec();
}
