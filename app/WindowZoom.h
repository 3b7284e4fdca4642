#pragma once

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QLabel;
class QMainWindow;
class QWidget;

// Draws a window of fixed layout larger as a whole, for a projector: every control of its central widget
// at its designed place and size times the factor, every font, the menu bar and its menus likewise, and the
// picture of one label smoothly enlarged. Full screen takes the largest factor that fits the screen and
// centres the controls on a dark background. The designed layout is what the window has when this is made:
// the central widget's minimum size and its direct children's places and fonts.
class WindowZoom : public QObject
{
    Q_OBJECT

public:
    // Remembers the designed layout of window's central widget and menus; picture is the label whose picture
    // grows with the window.
    WindowZoom(QMainWindow *window, QLabel *picture);

    // The factor for the window outside full screen (1 is the designed size); applied at once unless the
    // window is in full screen, where it takes effect on leaving it. Where the window at that factor, with
    // its frame, would not fit the screen's free area, it is drawn at the largest factor that does, lowered
    // in steps of a quarter, never below 1.
    void setZoom(double factor);
    // The factor the window is drawn at now.
    double zoom() const { return current; }
    // Shows picture in the label, enlarged by the current factor; kept, so that a new factor redraws it.
    void setPicture(QImage picture);
    // Full screen on or off.
    void toggleFullScreen();
    bool isFullScreen() const { return fullScreen; }
    // The largest factor at which the designed window, with its menu bar, fits into a window of size room.
    double fittingZoom(QSize room) const;
    // The factor wanted, or the largest below it in steps of a quarter, at least 1, at which the window with
    // its frame fits into the free area of the screen it is on.
    double zoomOnScreen(double wanted) const;
    // wanted, lowered in steps of a quarter until it is no larger than largest, but never below 1.
    static double steppedDown(double wanted, double largest);

    // The zoom of the window that widget belongs to or was opened from (its own or a parent's), or nullptr:
    // the program's other windows and boxes are drawn at the main window's factor.
    static WindowZoom *of(const QWidget *widget);
    // The factor of of(widget), 1 where there is none.
    static double factorOf(const QWidget *widget);
    // A font factor times as large; one in pixels stays in pixels, one in points in points.
    static QFont scaledFont(QFont font, double factor);

signals:
    // The window is drawn at a new factor (a new zoom, or full screen on or off).
    void zoomChanged(double factor);
    // Full screen was turned on or off.
    void fullScreenChanged(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control
    {
        QWidget *widget;
        QRect geometry;
        QFont font;
    };
    struct Font
    {
        QWidget *widget;
        QFont font;
    };

    void apply(double factor);
    // The same, placing the window's client area at place with a frame of these margins around it.
    void apply(double factor, QPoint place, QMargins frame);
    // In full screen: the largest factor at which the content fits the window, centred.
    void fitContent();
    void placeControls();
    // Outside full screen: the window as large as its content with its menu bar, its client area at place
    // where the window with its frame lies on the screen, else centred on it.
    // place is where the frame's top left corner is asked for, size the client area's.
    void fitWindow(QPoint place, QMargins frame, QSize size);
    // The window's frame, or before the window manager has drawn one, what it is likely to be.
    QMargins frameOrEstimate() const;
    void drawPicture();
    void paintBackdrop();
    // The designed client area at the current factor, centred in the central widget in full screen.
    QRect contentRect() const;

    QMainWindow *window;
    QWidget *centre;
    QLabel *pictureLabel;
    QSize designedClient;
    int designedMenuHeight;
    std::vector<Control> controls;
    std::vector<Font> menus;
    QImage picture;
    bool fullScreen = false;
    // Where the client area and the frame were before full screen, to go back there: the window manager
    // draws no frame in full screen, so Qt knows neither the old place nor the frame's size until later.
    QRect normalPlace;
    QMargins normalFrame;
    double windowed = 1.0;
    double current = 1.0;
};
