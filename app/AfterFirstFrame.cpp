#include "AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Waits for the window's expose event, which paints and flushes the first frame, and calls the work from the
// event loop after it has been handled.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWidget *window, std::function<void()> work) : QObject(window), window(window), work(std::move(work))
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, window, std::move(work));
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window;
    std::function<void()> work;
};

} // namespace

void AfterFirstFrame(QWidget *window, std::function<void()> work)
{
    // Asked from the event loop: a window shown right after its creation is visible by then.
    QTimer::singleShot(0, window, [window, work = std::move(work)]() mutable {
        const QWindow *handle = window->windowHandle();
        if (window->isVisible() && handle && !handle->isExposed())
            new ExposeWatch(window, std::move(work));
        else
            work();
    });
}
