// The look back as a class sees it: six rows and more on a laptop's screen, the result on top, a selected
// row that hides neither the pictures' colours nor the verdict's, and a row opened large below the list,
// a confusion with both birds side by side.
#include "LargePicture.h"
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

// Answers questions of a quiz, wrong where wrong[i] says so (naming another bird); returns the birds asked.
// The birds are named by their German names, which their picture files are named after (in TwelveLevel2Birds
// without umlauts).
QStringList Answer(TfTLProbe &p, const std::vector<bool> &wrong)
{
    if (p.action("mSettingsShortNames")->isChecked())
        p.choose("mSettingsShortNames");
    QStringList asked;
    for (bool answerWrong : wrong) {
        p.click("btStart");
        asked << p.rightAnswer();
        p.answer(answerWrong ? p.otherName() : p.rightAnswer());
        p.click("btStart");
    }
    return asked;
}

QDialog *OpenLookBack(TfTLProbe &p)
{
    p.choose("mFileReview");
    return p.w.findChild<QDialog *>("reviewWindow");
}

// The colour in the middle of a picture file, as the bird's picture shows it.
QColor PictureColour(const QString &path)
{
    const QImage picture(path);
    return picture.pixelColor(picture.rect().center());
}

bool Near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether any pixel of the cell, as drawn, has about the colour given: the verdict's letters.
bool CellShows(QTableWidget *list, int row, int column, const QColor &colour)
{
    const QImage drawn = list->viewport()->grab(list->visualItemRect(list->item(row, column))).toImage();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (Near(drawn.pixelColor(x, y), colour, 40))
                return true;
    return false;
}

} // namespace

class TestLookBack : public QObject
{
    Q_OBJECT

private slots:
    void sixRowsAndTheResult_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("result");
        QTest::newRow("one player") << 1 << "5 von 8 richtig";
        QTest::newRow("two players") << 2 << "Anna: 2 von 4 richtig\nBen: 3 von 4 richtig";
    }
    void sixRowsAndTheResult()
    {
        QFETCH(int, players);
        QFETCH(QString, result);
        WindowSession session(TwelveLevel2Birds());
        TfTLProbe &p = session.p;
        p.choose(players == 2 ? "mSettingsPlayers2" : "mSettingsPlayers1");
        p.edit("edName1")->setText("Anna");
        p.edit("edName2")->setText("Ben");
        Answer(p, {true, false, true, false, false, true, false, false});
        QDialog *review = OpenLookBack(p);
        QVERIFY(review);
        auto *list = review->findChild<QTableWidget *>("reviewList");
        QCOMPARE(list->rowCount(), 8);
        QCOMPARE(review->findChild<QLabel *>("reviewResult")->text(), result);
        // A screen of 1280 × 800 holds the window with its frame, and the window six rows at least.
        QVERIFY2(review->width() <= 1280 && review->height() <= 800 - 48,
                 qPrintable(QStringLiteral("%1×%2").arg(review->width()).arg(review->height())));
        QVERIFY2(list->viewport()->height() >= 6 * list->rowHeight(0),
                 qPrintable(QStringLiteral("%1 %2").arg(list->viewport()->height()).arg(list->rowHeight(0))));
        QVERIFY(list->rowHeight(0) <= 112);
        QVERIFY(!review->findChild<QWidget *>("reviewLarge")->isVisible());
    }

    // A selected row shows its pictures in their own colours and its verdict in green or red.
    void selectionHidesNothing()
    {
        WindowSession session(TwelveLevel2Birds());
        TfTLProbe &p = session.p;
        const QStringList asked = Answer(p, {true, false});
        QDialog *review = OpenLookBack(p);
        auto *list = review->findChild<QTableWidget *>("reviewList");
        QVERIFY(QTest::qWaitForWindowExposed(review));
        for (int row = 0; row < 2; ++row) {
            list->selectRow(row);
            QVERIFY(list->item(row, 1)->isSelected());
            const QRect cell = list->visualItemRect(list->item(row, 1));
            const QImage drawn = list->viewport()->grab(cell).toImage();
            const QColor bird = PictureColour(session.folder.path(BirdFolder::picturePath(
                asked[row].toStdString())));
            const QColor shown = drawn.pixelColor(drawn.rect().center());
            QVERIFY2(Near(shown, bird), qPrintable(shown.name() + " " + bird.name()));
            const bool right = row == 1;
            QCOMPARE(list->item(row, 4)->text(), right ? QString("✓ richtig") : QString("✗ falsch"));
            QVERIFY(CellShows(list, row, 4, list->item(row, 4)->foreground().color()));
        }
    }

    // Return or a double click on a row opens it large below the list: a confusion both birds side by side,
    // the one asked and the one named, a right answer the bird alone.
    void rowOpensLarge()
    {
        WindowSession session(TwelveLevel2Birds());
        TfTLProbe &p = session.p;
        p.choose("mSettingsShortNames");
        p.click("btStart");
        const QString first = p.rightAnswer();
        const QString named = p.otherName();
        p.answer(named);
        p.click("btStart");
        const QStringList asked = Answer(p, {false});
        QDialog *review = OpenLookBack(p);
        QVERIFY(QTest::qWaitForWindowExposed(review));
        auto *list = review->findChild<QTableWidget *>("reviewList");
        QTRY_VERIFY(list->hasFocus());
        auto *large = review->findChild<QWidget *>("reviewLarge");
        auto *bird = review->findChild<LargePicture *>("reviewLargeBird");
        auto *other = review->findChild<LargePicture *>("reviewLargeNamed");
        QVERIFY(large && bird && other);
        const int listHeight = list->height();

        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(large->isVisible());
        QVERIFY(other->isVisible());
        QVERIFY(Near(bird->picture().pixelColor(60, 45),
                     PictureColour(session.folder.path(BirdFolder::picturePath(first.toStdString())))));
        QVERIFY(Near(other->picture().pixelColor(60, 45),
                     PictureColour(session.folder.path(BirdFolder::picturePath(named.toStdString())))));
        QCOMPARE(review->findChild<QLabel *>("reviewLargeBirdName")->text(), first);
        QCOMPARE(review->findChild<QLabel *>("reviewLargeNamedName")->text(), "Verwechselt mit: " + named);
        // Side by side, each larger than a thumbnail, the list above shorter.
        QVERIFY(bird->geometry().right() < other->geometry().left());
        QCOMPARE(bird->y(), other->y());
        QVERIFY2(bird->height() > list->rowHeight(0) && bird->width() > 2 * list->iconSize().width(),
                 qPrintable(QStringLiteral("%1×%2").arg(bird->width()).arg(bird->height())));
        QVERIFY(list->height() < listHeight);

        // A double click on the right answer's row: the bird alone.
        const QRect second = list->visualItemRect(list->item(1, 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(large->isVisible());
        QVERIFY(!other->isVisible());
        QCOMPARE(review->findChild<QLabel *>("reviewLargeBirdName")->text(), asked[0]);
    }
};

QTEST_MAIN(TestLookBack)
#include "tst_lookback.moc"
