// Tirilo's start-up as app/main.cpp does it, ended at the first painted frame for the start-up comparison.
#include "CommandLine.h"
#include "DesktopIntegration.h"
#include "FirstFrame.h"
#include "TfTL.h"

#include <iostream>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = PrepareStart({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    FirstFrameApplication application(argc, argv);
    SetUpDesktop(application);
    TfTL window;
    window.show();
    return application.exec();
}
