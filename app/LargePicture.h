#pragma once

#include <QImage>
#include <QWidget>

// A picture drawn as large as the widget allows, its proportions kept, smoothly, centred: the look back's
// large view, which grows with the window and the zoom.
class LargePicture : public QWidget
{
public:
    explicit LargePicture(QWidget *parent);

    // The picture drawn; an empty one leaves the widget empty.
    void setPicture(QImage shown);
    const QImage &picture() const { return image; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image;
};
