#include "WindowZoom.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Around the window's content in full screen: dark, so that a projected room is not lit by empty space.
const QColor Backdrop(24, 24, 24);
// A factor too large for the screen is lowered by this much at a time, to one a teacher could have written.
constexpr double ZoomStep = 0.25;
// Beside the title bar, a window manager draws a thin border; before it has framed the window, its width is
// a guess.
constexpr int BorderEstimate = 4;

int Scaled(int length, double factor)
{
    return int(std::lround(length * factor));
}

// Edges are scaled rather than sizes, so that controls that meet at design meet at every factor.
QRect ScaledRect(const QRect &rect, double factor)
{
    const int left = Scaled(rect.left(), factor);
    const int top = Scaled(rect.top(), factor);
    return QRect(left, top, Scaled(rect.left() + rect.width(), factor) - left,
                 Scaled(rect.top() + rect.height(), factor) - top);
}

QMargins FrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

WindowZoom::WindowZoom(QMainWindow *window, QLabel *picture)
    : QObject(window), window(window), centre(window->centralWidget()), pictureLabel(picture),
      designedClient(centre->minimumSize()), designedMenuHeight(window->menuBar()->sizeHint().height())
{
    setObjectName("windowZoom");
    for (QWidget *control : centre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls.push_back({control, control->geometry(), control->font()});
    menus.push_back({window->menuBar(), window->menuBar()->font()});
    for (QMenu *menu : window->findChildren<QMenu *>())
        menus.push_back({menu, menu->font()});
    centre->installEventFilter(this);
}

void WindowZoom::setZoom(double factor)
{
    windowed = factor;
    if (fullScreen)
        return;
    const double fitting = zoomOnScreen(factor);
    // At the factor in force nothing changes but a place off the screen, so that a window at its designed
    // size keeps its size.
    if (fitting != current) {
        apply(fitting);
        return;
    }
    const QMargins frame = frameOrEstimate();
    const QPoint place = window->frameGeometry().topLeft();
    if (!window->screen()->availableGeometry().contains(QRect(place, window->size().grownBy(frame))))
        fitWindow(place, frame, window->size());
}

void WindowZoom::setPicture(QImage shown)
{
    picture = std::move(shown);
    drawPicture();
}

void WindowZoom::toggleFullScreen()
{
    // Its own mark rather than the window's state, which a platform may report late and, on the way, wrong.
    fullScreen = !fullScreen;
    if (fullScreen) {
        normalPlace = window->geometry();
        normalFrame = FrameMargins(window);
        window->showFullScreen();
        fitContent();
    } else {
        window->showNormal();
        apply(zoomOnScreen(windowed), normalPlace.topLeft() - QPoint(normalFrame.left(), normalFrame.top()),
              normalFrame);
    }
    emit fullScreenChanged(fullScreen);
}

WindowZoom *WindowZoom::of(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto *zoom = widget->findChild<WindowZoom *>(QString(), Qt::FindDirectChildrenOnly))
            return zoom;
    return nullptr;
}

double WindowZoom::factorOf(const QWidget *widget)
{
    const WindowZoom *zoom = of(widget);
    return zoom ? zoom->zoom() : 1.0;
}

QFont WindowZoom::scaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scaled(font.pixelSize(), factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

double WindowZoom::fittingZoom(QSize room) const
{
    // The menu bar grows with its font, so the window's whole designed height scales.
    return std::min(double(room.width()) / designedClient.width(),
                    double(room.height()) / (designedClient.height() + designedMenuHeight));
}

double WindowZoom::zoomOnScreen(double wanted) const
{
    const QMargins frame = frameOrEstimate();
    const QSize room = window->screen()->availableGeometry().size().shrunkBy(frame);
    return steppedDown(wanted, fittingZoom(room));
}

double WindowZoom::steppedDown(double wanted, double largest)
{
    double factor = wanted;
    // A little slack, so that a factor that fits exactly is not lowered for a rounding error.
    while (factor > 1.0 && factor > largest + 1e-9)
        factor -= ZoomStep;
    return std::max(1.0, factor);
}

QMargins WindowZoom::frameOrEstimate() const
{
    const QMargins frame = FrameMargins(window);
    if (!frame.isNull())
        return frame;
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {BorderEstimate, titleBar + BorderEstimate, BorderEstimate, BorderEstimate};
}

void WindowZoom::fitContent()
{
    // The window's own size rather than the screen's: the window manager may grant full screen later, or not
    // at all, and each resize brings the factor for the size the window has.
    const double factor = fittingZoom(window->size());
    if (factor != current)
        apply(factor);
    else
        placeControls();
}

void WindowZoom::apply(double factor)
{
    apply(factor, window->frameGeometry().topLeft(), frameOrEstimate());
}

void WindowZoom::apply(double factor, QPoint place, QMargins frame)
{
    current = factor;
    for (const Control &control : controls)
        control.widget->setFont(scaledFont(control.font, factor));
    for (const Font &menu : menus)
        menu.widget->setFont(scaledFont(menu.font, factor));
    // In full screen the screen sets the size; a minimum would grow the window before the platform makes it
    // full screen, and the platform would then restore that grown size on leaving.
    centre->setMinimumSize(fullScreen ? QSize(0, 0) : contentRect().size());
    placeControls();
    // A label cleared since, or showing a text, keeps that.
    if (!pictureLabel->pixmap().isNull())
        drawPicture();
    if (!fullScreen)
        fitWindow(place, frame,
                  QSize(contentRect().width(), contentRect().height() + window->menuBar()->sizeHint().height()));
    emit zoomChanged(factor);
}

void WindowZoom::fitWindow(QPoint place, QMargins frame, QSize size)
{
    // The place asked for where the window with its frame lies on the screen there; else centred on it, and
    // never with its title bar above the screen's top or its left edge beyond the screen's.
    QRect framed(place, size.grownBy(frame));
    const QRect room = window->screen()->availableGeometry();
    if (!room.contains(framed)) {
        framed.moveCenter(room.center());
        framed.moveTopLeft(QPoint(std::max(room.left(), framed.left()), std::max(room.top(), framed.top())));
    }
    // The client area's geometry rather than move(): a frame Qt does not know yet would otherwise count as
    // none, and the title bar would land above the screen.
    window->setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), size));
}

QRect WindowZoom::contentRect() const
{
    QRect content(QPoint(),
                  QSize(Scaled(designedClient.width(), current), Scaled(designedClient.height(), current)));
    if (fullScreen)
        content.moveCenter(centre->rect().center());
    // Never above or left of the central widget, where a control would be cut off.
    content.moveTopLeft(QPoint(std::max(0, content.left()), std::max(0, content.top())));
    return content;
}

void WindowZoom::placeControls()
{
    const QPoint origin = contentRect().topLeft();
    for (const Control &control : controls) {
        const QRect place = ScaledRect(control.geometry, current).translated(origin);
        control.widget->setFixedSize(place.size());
        control.widget->move(place.topLeft());
    }
}

void WindowZoom::drawPicture()
{
    if (current == 1.0)
        pictureLabel->setPixmap(QPixmap::fromImage(picture));
    else
        pictureLabel->setPixmap(QPixmap::fromImage(
            picture.scaled(picture.size() * current, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void WindowZoom::paintBackdrop()
{
    QPainter painter(centre);
    const QRegion around = QRegion(centre->rect()).subtracted(contentRect());
    for (const QRect &part : around)
        painter.fillRect(part, Backdrop);
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centre) {
        if (event->type() == QEvent::Resize && fullScreen)
            fitContent();
        else if (event->type() == QEvent::Paint && fullScreen)
            paintBackdrop();
    }
    return QObject::eventFilter(watched, event);
}
