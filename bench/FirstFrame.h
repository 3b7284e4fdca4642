#pragma once

#include <QApplication>

// An application that ends its process as soon as its first window has been exposed and painted, after
// printing "frame <ns>" (the monotonic clock at that moment) on standard output. Both start-up programs use
// it, so they are timed to the same event.
class FirstFrameApplication : public QApplication
{
public:
    FirstFrameApplication(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *receiver, QEvent *event) override;
};
