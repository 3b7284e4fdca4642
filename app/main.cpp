#include "TfTL.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TfTL window;
    window.show();
    return application.exec();
}
