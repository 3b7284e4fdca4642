#include "DesktopIntegration.h"
#include "TfTL.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetUpDesktop(application);
    TfTL window;
    window.show();
    return application.exec();
}
