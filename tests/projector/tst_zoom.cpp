// The window drawn larger for a projector: every control, font, the menu and the picture by the same factor,
// the picture smooth; F11 fills the screen with the content centred on a dark background, and back. Every
// other window follows: the boxes (the one start-up may show included) and the look back.
#include "ModalBoxes.h"
#include "PhotoFixture.h"
#include "WindowSession.h"
#include "WindowZoom.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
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

double FontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF();
}

// The box that which names, as it opens over a window at zoom: the start-up's error box (no data files), the
// information box that "Start" then shows, help, functions and keys, about, and the box at the end of a quiz.
ModalBoxes::Seen BoxAt(const QString &which, double zoom)
{
    const bool noData = which == "start-up error" || which == "information";
    const std::unique_ptr<BirdFolder> folder =
        noData ? std::make_unique<BirdFolder>() : std::make_unique<BirdFolder>(GardenBirds());
    ModalBoxes boxes;
    TfTL window(folder->path(), {}, zoom);
    window.show();
    TfTLProbe p(window);
    if (which == "information")
        p.click("btStart");
    else if (which == "help")
        p.choose("mHelpHelp");
    else if (which == "about")
        p.choose("mHelpAbout");
    else if (which == "functions and keys")
        p.choose("mHelpKeys");
    else if (which == "end of a quiz") {
        p.choose("mSettingsLevel1");
        for (int question = 0; question < 2; ++question) {
            p.click("btStart");
            p.answer(p.rightAnswer());
            p.click("btStart");
        }
    }
    if (!boxes.waitFor(which == "information" ? 2 : 1))
        qFatal("no box for %s", qPrintable(which));
    return boxes.seen().back();
}

QTableWidget *OpenLookBack(WindowSession &session)
{
    session.p.click("btStart");
    session.p.answer(session.p.rightAnswer());
    session.p.click("btStart");
    session.p.choose("mFileReview");
    auto *review = session.window.findChild<QDialog *>("reviewWindow");
    return review ? review->findChild<QTableWidget *>("reviewList") : nullptr;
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
        // The larger window still lies on the screen at its designed place, and stays there.
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(263, 152));
    }

    // A factor too large for the screen is lowered a quarter at a time to the largest that fits, never
    // below 1.
    void tooLargeAFactorIsLowered_data()
    {
        QTest::addColumn<double>("wanted");
        QTest::addColumn<double>("largestFitting");
        QTest::addColumn<double>("drawnAt");
        QTest::newRow("fits") << 2.0 << 2.3 << 2.0;
        QTest::newRow("fits exactly") << 1.5 << 1.5 << 1.5;
        QTest::newRow("1280 × 800") << 2.0 << 1.745 << 1.5;
        QTest::newRow("1024 × 768") << 2.0 << 1.41 << 1.25;
        QTest::newRow("just too large") << 2.5 << 2.49 << 2.25;
        QTest::newRow("a factor between the quarters") << 1.6 << 1.4 << 1.35;
        QTest::newRow("nothing larger fits") << 1.1 << 1.05 << 1.0;
        QTest::newRow("not even the designed size") << 4.0 << 0.8 << 1.0;
    }
    void tooLargeAFactorIsLowered()
    {
        QFETCH(double, wanted);
        QFETCH(double, largestFitting);
        QFETCH(double, drawnAt);
        QCOMPARE(WindowZoom::steppedDown(wanted, largestFitting), drawnAt);
    }

    // The screen decides: a factor whose window with its frame would be larger than the screen's free area
    // is not drawn, and one that fits is.
    void windowFitsTheScreen()
    {
        WindowSession session;
        auto *zoom = session.window.findChild<WindowZoom *>("windowZoom");
        const QSize room = session.window.screen()->availableGeometry().size();
        const double largest = zoom->fittingZoom(room);
        QVERIFY(largest > 2 && largest < 5);
        QCOMPARE(zoom->zoomOnScreen(2), 2.0);
        session.window.setZoom(5);
        QVERIFY2(zoom->zoom() < largest && zoom->zoom() > largest - 0.25, qPrintable(QString::number(zoom->zoom())));
        QVERIFY(session.window.screen()->availableGeometry().contains(session.window.frameGeometry()));
        // The boxes and windows it opens take the factor it got.
        QCOMPARE(WindowZoom::factorOf(session.p.button("btStart")), zoom->zoom());
    }

    // On a wide screen the height decides, and the menu bar, which grows with the factor, takes its share.
    void fittingCountsTheMenuBar_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("heightDecides");
        QTest::newRow("wide screen") << QSize(1920, 1080) << true;
        QTest::newRow("screen on its side") << QSize(1080, 1920) << false;
    }
    void fittingCountsTheMenuBar()
    {
        QFETCH(QSize, room);
        QFETCH(bool, heightDecides);
        WindowSession session;
        const int menuHeight = session.window.menuBar()->sizeHint().height();
        QVERIFY(menuHeight > 0);
        const double byWidth = room.width() / 723.0;
        const double byHeight = room.height() / double(421 + menuHeight);
        QCOMPARE(byHeight < byWidth, heightDecides);
        auto *zoom = session.window.findChild<WindowZoom *>("windowZoom");
        QVERIFY(zoom);
        QCOMPARE(zoom->fittingZoom(room), std::min(byWidth, byHeight));
    }

    // Each box comes at the window's factor: its texts, buttons and icon twice as large at zoom 2.
    void boxesFollowTheZoom_data()
    {
        QTest::addColumn<QString>("which");
        for (const char *which : {"start-up error", "information", "help", "about", "functions and keys",
                                  "end of a quiz"})
            QTest::newRow(which) << QString(which);
    }
    void boxesFollowTheZoom()
    {
        QFETCH(QString, which);
        const ModalBoxes::Seen designed = BoxAt(which, 1);
        const ModalBoxes::Seen zoomed = BoxAt(which, 2);
        QCOMPARE(zoomed.title, designed.title);
        QCOMPARE(FontSize(zoomed.font), 2 * FontSize(designed.font));
        QVERIFY(!designed.iconSize.isEmpty());
        QCOMPARE(zoomed.iconSize, designed.iconSize * 2);
        // A button's text twice as high, its margins a little higher.
        QVERIFY2(zoomed.buttonHeight >= designed.buttonHeight * 1.5,
                 qPrintable(QStringLiteral("%1 %2").arg(zoomed.buttonHeight).arg(designed.buttonHeight)));
        // Larger both ways; how much wider and how much taller depends on where the wider box wraps its lines,
        // and a box may be measured before or after it has wrapped its text to its final width (400×182 or
        // 500×168 at zoom 1 for the same box), so the area is held to 2.5 times, well above what no zoom gives.
        QVERIFY2(zoomed.size.width() > designed.size.width() && zoomed.size.height() > designed.size.height() &&
                     zoomed.size.width() * zoomed.size.height() >
                         2.5 * designed.size.width() * designed.size.height(),
                 qPrintable(QStringLiteral("%1×%2 %3×%4")
                                .arg(zoomed.size.width())
                                .arg(zoomed.size.height())
                                .arg(designed.size.width())
                                .arg(designed.size.height())));
    }

    // The look back comes at the window's factor, and follows a new one while it is open.
    void lookBackFollowsTheZoom_data()
    {
        QTest::addColumn<bool>("zoomFirst");
        QTest::newRow("opened at zoom 2") << true;
        QTest::newRow("zoomed while open") << false;
    }
    void lookBackFollowsTheZoom()
    {
        QFETCH(bool, zoomFirst);
        WindowSession session;
        if (zoomFirst)
            session.window.setZoom(2);
        QTableWidget *list = OpenLookBack(session);
        QVERIFY(list);
        QDialog *review = qobject_cast<QDialog *>(list->window());
        const double designedFont = FontSize(session.window.font());
        if (!zoomFirst) {
            QCOMPARE(list->iconSize(), QSize(96, 96));
            QCOMPARE(list->rowHeight(0), 104);
            session.window.setZoom(2);
        }
        QCOMPARE(FontSize(list->font()), 2 * designedFont);
        QCOMPARE(FontSize(review->findChild<QWidget *>("reviewResult")->font()), 2 * designedFont);
        // The headers too, their words whole; a name whole where the column has room, else told in a tooltip.
        QHeaderView *header = list->horizontalHeader();
        QCOMPARE(FontSize(header->font()), 2 * designedFont);
        for (int column = 0; column < list->columnCount(); ++column) {
            const QString caption = list->horizontalHeaderItem(column)->text();
            QVERIFY2(list->isColumnHidden(column) ||
                         header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(caption),
                     qPrintable(caption));
        }
        for (int column : {2, 3}) {
            const QString name = list->item(0, column)->text();
            QVERIFY2(list->columnWidth(column) >= list->fontMetrics().horizontalAdvance(name) ||
                         list->item(0, column)->toolTip() == name,
                     qPrintable(name));
        }
        QCOMPARE(list->iconSize(), QSize(192, 192));
        QCOMPARE(list->rowHeight(0), 208);
        QCOMPARE(list->columnWidth(1), 208);
        const QPixmap thumbnail = list->item(0, 1)->data(Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(thumbnail.size(), QSize(192, 144)); // the test pictures are 120 × 90
        // Never larger than the screen.
        const QSize screen = review->screen()->availableGeometry().size();
        QVERIFY(review->width() <= screen.width() && review->height() <= screen.height());

        session.window.setZoom(1);
        QCOMPARE(list->iconSize(), QSize(96, 96));
        QCOMPARE(FontSize(list->font()), designedFont);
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

    // With the title bar hidden in full screen, a label by the heading names a round that is not a plain
    // quiz; the heading stays as in every quiz.
    void fullScreenNamesTheRound()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        QLabel *round = p.label("stRound");
        QVERIFY(QTest::qWaitForWindowExposed(&session.window));
        QTest::keyClick(&session.window, Qt::Key_F11);
        p.choose("mSettingsLevel1");
        p.click("btStart");
        QVERIFY(!round->isVisible()); // a plain quiz
        p.answer(p.otherName());
        p.click("btStart");
        p.click("btStart");
        p.answer(p.rightAnswer());
        p.click("btStart");
        QVERIFY(boxes.waitFor(1));
        p.choose("mFileRepeat");
        QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel 1 / 1"));
        QVERIFY(round->isVisible());
        QCOMPARE(round->text(), QString("Wiederholung"));
        // Beside the heading, within the content, covering nothing.
        QVERIFY(!round->geometry().intersects(p.label("stQuiz")->geometry()));
        QVERIFY(!round->geometry().intersects(p.edit("edName1")->geometry()));
        QVERIFY(qAbs(round->x() - p.label("stQuiz")->x()) <= 1);

        // Outside full screen the window's title says it.
        session.window.activateWindow(); // again, after the box
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QTest::keyClick(&session.window, Qt::Key_F11);
        QTRY_VERIFY(!session.window.isFullScreen());
        QVERIFY(!round->isVisible());
        QCOMPARE(session.window.windowTitle(), QString("Tirilo – Wiederholung"));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
