#include "ZoomedBox.h"

#include "WindowZoom.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

QStyle::StandardPixmap IconPicture(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_CustomBase;
}

// QMessageBox wraps its texts at a width of its own (half the screen, 500 pixels at most), whatever their
// font; at a larger font they wrap at as much wider a width, as the designed box enlarged would, within the
// width QMessageBox never goes beyond (the screen's on a small screen, else 480 pixels less, 1000 at most).
void WidenTexts(QMessageBox &box, double factor)
{
    const int screen = box.screen()->availableGeometry().width();
    const int designedWrap = std::min(screen / 2, 500);
    const int boxLimit = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    // Beside the text: the icon, the box's margins and the space between them.
    const int room = boxLimit - box.iconPixmap().width() - 80;
    const QFontMetrics metrics(box.font());
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        int longest = 0;
        for (const QString &line : label->text().split('\n'))
            longest = std::max(longest, metrics.horizontalAdvance(line.trimmed()));
        label->setMinimumWidth(std::min({longest, int(designedWrap * factor), room}));
    }
}

} // namespace

void ZoomBox(QMessageBox &box)
{
    const double factor = WindowZoom::factorOf(box.parentWidget());
    if (factor == 1.0)
        return;
    // The labels and buttons take the box's font, and the buttons grow with it.
    box.setFont(WindowZoom::scaledFont(box.font(), factor));
    // The style draws the icon at one size whatever the font; the same icon larger, from the style's own
    // larger picture rather than the small one enlarged.
    const QStyle::StandardPixmap icon = IconPicture(box.icon());
    if (icon != QStyle::SP_CustomBase) {
        // Larger than the icon drawn now, which may be smaller than the style's icon size asks.
        const QSize zoomed = (box.iconPixmap().deviceIndependentSize() * factor).toSize();
        box.setIconPixmap(box.style()->standardIcon(icon, nullptr, &box).pixmap(zoomed)
                              .scaled(zoomed, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    WidenTexts(box, factor);
}
