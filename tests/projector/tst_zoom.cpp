// The window drawn larger for a projector: every control, font, the menu and the picture by the same factor,
// the picture smooth; F11 fills the screen with the content centred on a dark background, and back.
#include "PhotoFixture.h"
#include "WindowSession.h"

#include <QAbstractItemView>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

// Everything of a control that the zoom changes.
struct Look
{
    QRect geometry;
    double fontSize; // pixels, or points for a font in points
};

Look LookOf(const QWidget *control)
{
    const QFont font = control->font();
    return {control->geometry(), font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF()};
}

// How many pixels of the picture are of a grey between black and white: an edge enlarged smoothly has them,
// one enlarged by repeating pixels has none.
int MiddleGreys(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int count = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            count += grey.pixelColor(x, y).value() > 64 && grey.pixelColor(x, y).value() < 192;
    return count;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void controlsScale_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"imBird", "stQuiz", "edName1", "edScore1", "edName2", "edScore2", "cobBirds",
                                 "edAnswer", "edAnswer2", "stSlide", "edSlide", "btPause", "btStart"})
            QTest::newRow(name) << QString(name);
    }
    void controlsScale()
    {
        QFETCH(QString, name);
        WindowSession session;
        auto *control = session.window.findChild<QWidget *>(name);
        QVERIFY(control);
        const Look designed = LookOf(control);
        const bool bold = control->font().bold();
        session.window.setZoom(2);
        const Look zoomed = LookOf(control);
        QCOMPARE(zoomed.geometry, QRect(designed.geometry.topLeft() * 2, designed.geometry.size() * 2));
        QCOMPARE(control->minimumSize(), designed.geometry.size() * 2);
        QCOMPARE(zoomed.fontSize, designed.fontSize * 2);
        QCOMPARE(control->font().bold(), bold);

        // Back at 1 the window is as designed again.
        session.window.setZoom(1);
        QCOMPARE(LookOf(control).geometry, designed.geometry);
        QCOMPARE(LookOf(control).fontSize, designed.fontSize);
    }

    void windowAndMenusScale()
    {
        WindowSession session;
        TfTL &window = session.window;
        const double menuFont = window.menuBar()->font().pointSizeF();
        const double itemFont = session.p.menu("mSettingsLevel")->font().pointSizeF();
        const int menuHeight = window.menuBar()->height();
        const int listFont = session.p.list()->view()->font().pixelSize();
        window.setZoom(1.5);
        // The open answer list writes as large as the closed one.
        QCOMPARE(session.p.list()->view()->font().pixelSize(), qRound(listFont * 1.5));
        QCOMPARE(window.centralWidget()->size(), QSize(1085, 632)); // 723 × 421, each rounded
        QCOMPARE(window.menuBar()->font().pointSizeF(), menuFont * 1.5);
        QCOMPARE(session.p.menu("mSettingsLevel")->font().pointSizeF(), itemFont * 1.5);
        QVERIFY2(window.menuBar()->height() > menuHeight,
                 qPrintable(QString::number(window.menuBar()->height())));
        QCOMPARE(window.height(), 632 + window.menuBar()->height());
        // At its designed place where it fits, moved left or up where the larger window would not.
        const QRect room = window.screen()->availableGeometry();
        QCOMPARE(window.x(), std::max(room.left(), std::min(263, room.right() + 1 - window.width())));
        QCOMPARE(window.y(), std::max(room.top(), std::min(152, room.bottom() + 1 - window.height())));
    }

    void pictureEnlargedSmoothly()
    {
        WindowSession session;
        // Squares of 16 pixels in black and white: sharp edges that survive JPEG.
        TestPhoto chequer;
        chequer.width = 160;
        chequer.height = 96;
        chequer.colours = TestPhoto::Colours::Grey;
        chequer.pixel = [](int x, int y) {
            return (x / 16 + y / 16) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        };
        for (const TestBird &bird : GardenBirds())
            WritePhoto(session.folder.path(BirdFolder::picturePath(bird.german)), chequer);
        session.window.setZoom(2);
        session.p.click("btStart");
        QLabel *picture = session.p.label("imBird");
        const QImage shown = picture->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(320, 192));
        QVERIFY2(MiddleGreys(shown) >= 320, qPrintable(QString::number(MiddleGreys(shown))));

        // A new factor redraws the picture on view, from the picture itself, whose edges are sharp.
        session.window.setZoom(1);
        QCOMPARE(picture->pixmap().size(), QSize(160, 96));
        QCOMPARE(MiddleGreys(picture->pixmap().toImage()), 0);
        session.window.setZoom(3);
        QCOMPARE(picture->pixmap().size(), QSize(480, 288));

        // A cleared picture stays cleared at any factor.
        session.p.choose("mFileNew");
        session.window.setZoom(2);
        QVERIFY(picture->pixmap().isNull());
    }

    void fullScreenCentresOnDark_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("from the designed size") << 1.0;
        QTest::newRow("from --zoom 1.5") << 1.5;
    }
    void fullScreenCentresOnDark()
    {
        QFETCH(double, zoom);
        WindowSession session;
        TfTL &window = session.window;
        const int designedMenuHeight = window.menuBar()->sizeHint().height();
        window.setZoom(zoom);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_F11);
        QTRY_VERIFY(window.isFullScreen());
        QWidget *centre = window.centralWidget();
        QTRY_COMPARE(window.size(), window.screen()->geometry().size());

        // The largest factor at which the designed window, menu bar included, fits the screen.
        const QSize screen = window.screen()->geometry().size();
        const double factor =
            std::min(screen.width() / 723.0, screen.height() / double(421 + designedMenuHeight));
        QWidget *picture = session.p.label("imBird");
        QCOMPARE(picture->size(), QSize(qRound(410 * factor) - qRound(10 * factor),
                                        qRound(410 * factor) - qRound(10 * factor)));
        QVERIFY(window.menuBar()->height() + qRound(421 * factor) <= screen.height());
        // Centred: as much room left of imBird's left edge as right of btStart's right edge.
        const int left = picture->x() - qRound(10 * factor);
        const QWidget *start = session.p.button("btStart");
        const int right = centre->width() - (start->geometry().right() + 1) - qRound(11 * factor);
        QVERIFY2(qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        const int top = picture->y() - qRound(10 * factor);
        const int bottom = centre->height() - (picture->geometry().bottom() + 1) - qRound(11 * factor);
        QVERIFY2(qAbs(top - bottom) <= 2, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
        QCOMPARE(session.p.button("btStart")->height(), qRound((379 + 31) * factor) - qRound(379 * factor));

        // Dark around the content, the window's own colour within it.
        const QImage drawn = centre->grab().toImage();
        const QPoint outside =
            left > 0 ? QPoint(left / 2, centre->height() / 2) : QPoint(centre->width() / 2, top / 2);
        QVERIFY(qGray(drawn.pixel(outside)) < 40);
        QCOMPARE(drawn.pixelColor(picture->geometry().center()), window.palette().color(QPalette::Window));

        // F11 again: the window as it was, at the factor of the command line.
        QTest::keyClick(&window, Qt::Key_F11);
        QTRY_VERIFY(!window.isFullScreen());
        QCOMPARE(picture->geometry(),
                 QRect(qRound(10 * zoom), qRound(10 * zoom), qRound(400 * zoom), qRound(400 * zoom)));
        QCOMPARE(centre->minimumSize(), QSize(qRound(723 * zoom), qRound(421 * zoom)));
        QCOMPARE(window.size(), QSize(qRound(723 * zoom), qRound(421 * zoom) + window.menuBar()->height()));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
