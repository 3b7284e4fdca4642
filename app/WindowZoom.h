#pragma once

#include <QFont>
#include <QImage>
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
public:
    // Remembers the designed layout of window's central widget and menus; picture is the label whose picture
    // grows with the window.
    WindowZoom(QMainWindow *window, QLabel *picture);

    // The factor for the window outside full screen (1 is the designed size); applied at once unless the
    // window is in full screen, where it takes effect on leaving it.
    void setZoom(double factor);
    // The factor the window is drawn at now.
    double zoom() const { return current; }
    // Shows picture in the label, enlarged by the current factor; kept, so that a new factor redraws it.
    void setPicture(QImage picture);
    // Full screen on or off.
    void toggleFullScreen();
    // The largest factor at which the designed window, with its menu bar, fits into a window of size room.
    double fittingZoom(QSize room) const;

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
    // In full screen: the largest factor at which the content fits the window, centred.
    void fitContent();
    void placeControls();
    // Outside full screen: the window as large as its content with its menu bar, and on the screen.
    void fitWindow();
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
    double windowed = 1.0;
    double current = 1.0;
};
