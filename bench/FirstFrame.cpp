#include "FirstFrame.h"

#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

bool FirstFrameApplication::notify(QObject *receiver, QEvent *event)
{
    const bool expose = event->type() == QEvent::Expose;
    // A widget window paints and flushes its backing store while it handles the expose event.
    const bool handled = QApplication::notify(receiver, event);
    auto *window = qobject_cast<QWindow *>(receiver);
    if (expose && window && window->isExposed()) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
    return handled;
}
