// The baseline of the start-up comparison: a Qt program that shows an empty main window and nothing else.
#include "FirstFrame.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    FirstFrameApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return application.exec();
}
