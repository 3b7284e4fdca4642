// Tirilo's start-up as app/main.cpp does it, ended at the first painted frame for the start-up comparison.
#include "DesktopIntegration.h"
#include "FirstFrame.h"
#include "TfTL.h"

int main(int argc, char *argv[])
{
    FirstFrameApplication application(argc, argv);
    SetUpDesktop(application);
    TfTL window;
    window.show();
    return application.exec();
}
