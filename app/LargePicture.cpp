/*
 * Draws one image scaled to fit the widget, its proportions kept and centred. setPicture swaps the
 * image and asks for a repaint, and each paint scales it anew.
 */
#include "LargePicture.h"

#include <QPainter>

LargePicture::LargePicture(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Small enough that a low window keeps room for the list above.
    setMinimumSize(64, 64);
}

void LargePicture::setPicture(QImage shown)
{
    image = std::move(shown);
    update();
}

QSize LargePicture::sizeHint() const
{
    return image.isNull() ? QSize(64, 64) : image.size();
}

void LargePicture::paintEvent(QPaintEvent *)
{
    if (image.isNull())
        return;
    // A 400×300 image in a 200×200 widget becomes 200×150, centred with 25 pixels above and below.
    const QSize size = image.size().scaled(this->size(), Qt::KeepAspectRatio);
    QRect place(QPoint(), size);
    place.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, image);
}
