#include "FirstFrame.h"

#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

bool FirstFrameApplication::notify(QObject *receiver, QEvent *event)
{
    // Looked at before delivery: some events (a deferred delete) end their receiver.
    auto *window = event->type() == QEvent::Expose ? qobject_cast<QWindow *>(receiver) : nullptr;
    // A widget window paints and flushes its backing store while it handles the expose event.
    const bool handled = QApplication::notify(receiver, event);
    if (window && window->isExposed()) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
    return handled;
}
