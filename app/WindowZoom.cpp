#include "WindowZoom.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Around the window's content in full screen: dark, so that a projected room is not lit by empty space.
const QColor Backdrop(24, 24, 24);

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

// A font in pixels stays in pixels, one in points in points.
QFont ScaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scaled(font.pixelSize(), factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace

WindowZoom::WindowZoom(QMainWindow *window, QLabel *picture)
    : QObject(window), window(window), centre(window->centralWidget()), pictureLabel(picture),
      designedClient(centre->minimumSize()), designedMenuHeight(window->menuBar()->sizeHint().height())
{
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
    if (!window->isFullScreen())
        apply(factor);
}

void WindowZoom::setPicture(QImage shown)
{
    picture = std::move(shown);
    drawPicture();
}

void WindowZoom::toggleFullScreen()
{
    if (window->isFullScreen()) {
        window->showNormal();
        apply(windowed);
    } else {
        window->showFullScreen();
        apply(fittingZoom(window->screen()->geometry().size()));
    }
}

double WindowZoom::fittingZoom(QSize room) const
{
    // The menu bar grows with its font, so the window's whole designed height scales.
    return std::min(double(room.width()) / designedClient.width(),
                    double(room.height()) / (designedClient.height() + designedMenuHeight));
}

void WindowZoom::apply(double factor)
{
    if (factor == current)
        return;
    current = factor;
    for (const Control &control : controls)
        control.widget->setFont(ScaledFont(control.font, factor));
    for (const Font &menu : menus)
        menu.widget->setFont(ScaledFont(menu.font, factor));
    centre->setMinimumSize(contentRect().size());
    placeControls();
    // A label cleared since, or showing a text, keeps that.
    if (!pictureLabel->pixmap().isNull())
        drawPicture();
    if (!window->isFullScreen())
        window->resize(contentRect().width(),
                       contentRect().height() + window->menuBar()->sizeHint().height());
}

QRect WindowZoom::contentRect() const
{
    QRect content(QPoint(),
                  QSize(Scaled(designedClient.width(), current), Scaled(designedClient.height(), current)));
    if (window->isFullScreen())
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
        if (event->type() == QEvent::Resize && window->isFullScreen())
            placeControls();
        else if (event->type() == QEvent::Paint && window->isFullScreen())
            paintBackdrop();
    }
    return QObject::eventFilter(watched, event);
}
