// The quiz in the real window: phases, draws, judging, scores, turns, the end, and pictures, large or failing.
#include "Colours.h"
#include "ModalBoxes.h"
#include "PhotoFixture.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QLocale>
#include <QTest>

#include <map>
#include <set>

namespace {

QColor TextColour(const QLineEdit *box)
{
    return box->palette().color(QPalette::Text);
}

// A single pixel is enough because a picture shown whole, or cut to its centre, keeps the file's
// middle at its own middle: an 800 x 600 file cut to 400 x 400 starts at (200,100), so the view's
// (200,200) is the file's (400,300).
QRgb MiddlePixel(const QImage &image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

// The answer that is right for each garden bird, by its stored German name, written out rather than computed
// by the naming that judging itself uses: short names count at levels 1 and 2, "ue" is spelt "ü".
using Names = std::map<std::string, QString>;
// Keys are the stored names compared byte for byte, and at() throws for a bird left out here, so a
// drawn bird missing from the map stops the test rather than giving a wrong answer.
const Names ShortNames{{"Amsel", "Amsel"},
                       {"Blaumeise", "Meise, blau"},
                       {"Gruenfink", "Grünling"},
                       {"Kohlmeise", "Meise, Kohl"}};
// The full names, used by the tests that choose level 3, whose three birds are listed here.
const Names FullNames{{"Amsel", "Amsel"}, {"Gruenfink", "Grünfink"}, {"Mauersegler", "Mauersegler"}};

// The right answer to the question on view.
QString RightAnswer(const TfTLProbe &p, const Names &names)
{
    // currentBird() indexes levelBirds() directly; with the four garden birds the drawn values are
    // 1 to 4, as onePlayerAsksEveryBirdOnce checks.
    return names.at(p.levelBirds()[std::size_t(p.currentBird())].Name.value());
}

} // namespace

// Each test builds its own window and box watcher, so no state carries from one slot to the next
// except the default locale.
class TestQuiz : public QObject
{
    Q_OBJECT

private slots:
    // scoreFollowsRegionalSettings sets an English default; putting German back keeps the decimal
    // comma and German texts that later slots compare against.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void onePlayerAsksEveryBirdOnce()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        std::set<int> asked;
        // Each round takes two clicks on btStart: the first draws and shows a question, the second
        // judges the chosen answer.
        for (int question = 1; question <= 4; ++question) {
            p.click("btStart");
            QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel %1 / 4").arg(question));
            QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
            // Settings stay locked while a question is open, so the level cannot change in the
            // middle of a quiz.
            QVERIFY(!p.menuEnabled("mSettings"));
            asked.insert(p.currentBird());
            // The picture on view is the drawn bird's own.
            const QString file =
                session.folder.path(BirdFolder::picturePath(p.levelBirds()[std::size_t(p.currentBird())].Name.value()));
            QCOMPARE(MiddlePixel(p.label("imBird")->pixmap().toImage()), MiddlePixel(QImage(file)));
            p.answer(RightAnswer(p, ShortNames));
            p.click("btStart");
            // Every answer here is right, so the share stays at 100 % after each judgement.
            QCOMPARE(p.edit("edScore1")->text(), QString("100 %"));
            // The end box opens only when the fourth answer is judged, never before.
            QCOMPARE(boxes.seen().size(), std::size_t(question == 4 ? 1 : 0));
        }
        // Four draws giving four distinct indices proves that no bird was asked twice.
        QCOMPARE(asked, (std::set<int>{1, 2, 3, 4}));
        QCOMPARE(boxes.seen()[0].title, QString("Ende dieses Quizes"));
        QCOMPARE(boxes.seen()[0].text, QString("Im Menü \"Datei\" kann ein neuer Quiz gestartet werden"));
        QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
        // At the end the button keeps its "Antwort" label but is disabled; only "mFileNew" brings
        // back an enabled "Start".
        QVERIFY(!p.button("btStart")->isEnabled());
        QVERIFY(p.menuEnabled("mSettings"));

        p.choose("mFileNew");
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
        QVERIFY(p.button("btStart")->isEnabled());
    }

    // Three birds and two players: two questions, one each; the third bird never comes up.
    void twoPlayersTakeTurns()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        p.choose("mSettingsPlayers2");
        p.choose("mSettingsLevel3");
        // The draw is random, so twelve quizzes give each possible pair of birds a chance to come
        // up; the third bird must never appear in any of them.
        for (int quiz = 1; quiz <= 12; ++quiz) {
            p.choose("mFileNew");
            p.click("btStart");
            QCOMPARE(p.questionTotal(), 2);
            QVERIFY(p.player1sTurn());
            QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel 1 / 2"));
            QVERIFY(p.currentBird() != 3);
            p.answer(RightAnswer(p, FullNames));
            p.click("btStart");
            QCOMPARE(p.edit("edScore1")->text(), QString("100 %"));
            // Player 2's score stays empty until that player has answered once, rather than
            // showing 0 %.
            QCOMPARE(p.edit("edScore2")->text(), QString());
            QVERIFY(!p.player1sTurn());
            // The aqua background on player 2's name marks whose turn it now is.
            QCOMPARE(Background(p.edit("edName2")), Aqua);

            p.click("btStart");
            QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ: Vogel 2 / 2"));
            QVERIFY(p.currentBird() != 3);
            // Item 0 is the no-answer item, which is always judged wrong, so player 2 ends at 0 of
            // 1.
            p.list()->setCurrentIndex(0);
            p.click("btStart");
            QCOMPARE(p.asked1(), 1);
            QCOMPARE(p.asked2(), 1);
            QCOMPARE(p.right2(), 0);
            QCOMPARE(p.edit("edScore2")->text(), QString("0 %"));
            QVERIFY(p.player1sTurn());
            // The boxes accumulate over the whole session, one end box per quiz, so after quiz n
            // exactly n have been seen.
            QCOMPARE(boxes.seen().size(), std::size_t(quiz));
        }
    }

    void judging()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        p.click("btStart");
        const QString first = RightAnswer(p, ShortNames);
        p.answer(first);
        p.click("btStart");
        QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist richtig!"));
        QCOMPARE(TextColour(p.edit("edAnswer")), RightGreen);
        QCOMPARE(p.edit("edAnswer2")->text(), QString());

        // Choosing nothing new keeps the last answer, now judged against another bird.
        p.click("btStart");
        // A new question clears the last verdict but leaves the list's selection as it was.
        QCOMPARE(p.edit("edAnswer")->text(), QString());
        QCOMPARE(p.list()->currentText(), first);
        // The kept answer names the first bird, and no bird is drawn twice, so it must be judged
        // wrong.
        p.click("btStart");
        QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist falsch!"));
        QCOMPARE(TextColour(p.edit("edAnswer")), WrongRed);
        QCOMPARE(p.edit("edAnswer2")->text(), "Richtig: " + RightAnswer(p, ShortNames));
        QCOMPARE(p.edit("edAnswer2")->toolTip(), p.edit("edAnswer2")->text()); // whole, however long
        // One right out of two gives 50 %.
        QCOMPARE(p.edit("edScore1")->text(), QString("50 %"));

        // The no-answer item is always wrong.
        p.click("btStart");
        p.list()->setCurrentIndex(0);
        p.click("btStart");
        QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist falsch!"));
        // One right out of three is 33.333…, shown with two decimals and the German comma.
        QCOMPARE(p.edit("edScore1")->text(), QString("33,33 %"));
        QCOMPARE(p.right1(), 1);
    }

    void scoreFollowsRegionalSettings_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("score");
        // Two right out of three is 66.666…, rounded to two decimals with the locale's own
        // separator.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "66,67 %";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "66.67 %";
    }
    void scoreFollowsRegionalSettings()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, score);
        // This is set before WindowSession builds the window, and cleanup resets it afterwards.
        QLocale::setDefault(locale);
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        p.choose("mSettingsLevel3");
        // Right, wrong, right gives the two out of three that both rows expect.
        for (bool right : {true, false, true}) {
            p.click("btStart");
            if (right)
                p.answer(RightAnswer(p, FullNames));
            else
                p.list()->setCurrentIndex(0);
            p.click("btStart");
        }
        QCOMPARE(p.edit("edScore1")->text(), score);
    }

    // Of a picture larger than the picture area the middle is shown: its corners stay out of view.
    void largePictureShowsItsMiddle_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("shown");
        // The rows imply a 400 x 400 picture area: a side longer than 400 is cut to 400, and a
        // shorter side is kept whole.
        QTest::newRow("wider and taller") << QSize(800, 600) << QSize(400, 400);
        QTest::newRow("taller only") << QSize(300, 900) << QSize(300, 400);
        // 1001 - 400 leaves 601 columns to cut, which cannot be split evenly; the checks stay 6
        // pixels in, so a one-pixel shift either way still passes.
        QTest::newRow("wider only, by an odd count") << QSize(1001, 400) << QSize(400, 400);
    }
    void largePictureShowsItsMiddle()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, shown);
        const QRgb middle = qRgb(220, 60, 40), edge = qRgb(40, 60, 220);
        WindowSession session;
        TfTLProbe &p = session.p;
        // A frame of another colour around the middle square of the picture area's size.
        TestPhoto photo;
        photo.width = size.width();
        photo.height = size.height();
        // For 800 x 600 this is the rectangle (200,100) of size 400 x 400, so exactly the part a
        // centred cut keeps has the middle colour.
        const QRect square((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2,
                           shown.width(), shown.height());
        photo.pixel = [=](int x, int y) { return square.contains(x, y) ? middle : edge; };
        WritePhoto(session.folder.path(BirdFolder::picturePath("Strauss")), photo);
        p.choose("mSettingsLevelX"); // the ostrich alone
        p.click("btStart");
        const QImage onView = p.label("imBird")->pixmap().toImage();
        // The view has exactly the cut size, which shows the picture is cropped, not scaled.
        QCOMPARE(onView.size(), shown);
        // Corners and middle, a few pixels in from the seams that JPEG blurs.
        const int in = 6;
        for (const QPoint at :
             {QPoint(in, in), QPoint(shown.width() - 1 - in, in), QPoint(in, shown.height() - 1 - in),
              QPoint(shown.width() - 1 - in, shown.height() - 1 - in),
              QPoint(shown.width() / 2, shown.height() / 2)}) {
            const QColor seen = onView.pixelColor(at);
            // The middle colour is red 220, blue 40 and the frame's is the reverse, so a tolerance
            // of 24 absorbs JPEG loss while any frame pixel misses by far.
            QVERIFY2(std::abs(seen.red() - qRed(middle)) < 24 && std::abs(seen.blue() - qBlue(middle)) < 24,
                     qPrintable(QString("%1 at %2,%3").arg(seen.name()).arg(at.x()).arg(at.y())));
        }
    }

    // A question whose picture fails counts for nobody; its bird is passed over; the next click draws again.
    void pictureThatFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // An empty array means the picture is removed, and the word "truncate" means the real JPEG
        // is cut short; every other row is written as it stands.
        QTest::newRow("missing") << QByteArray() << "Unable to open file \"./pics/Gruenfink.jpg\"";
        QTest::newRow("not a JPEG") << QByteArray("GIF89a, not a JPEG at all") << "JPEG error";
        QTest::newRow("truncated") << QByteArray("truncate") << "JPEG error";
        QTest::newRow("claims 30000 x 30000")
            << JpegClaimingSize(JpegBytes(100, 100), 30000, 30000) << "JPEG error";
    }
    void pictureThatFails()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // A bare folder and window are used instead of WindowSession, so the picture is already
        // broken before the window is created.
        BirdFolder folder(GardenBirds());
        const QString broken = folder.path("./pics/Gruenfink.jpg");
        if (bytes.isEmpty()) {
            QFile::remove(broken);
        } else if (bytes == "truncate") {
            QFile file(broken);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray whole = file.readAll();
            file.close();
            // The real file is read first so that the cut keeps a valid start and only its scan
            // data is lost.
            WriteFile(broken, JpegCutInScan(whole));
        } else {
            WriteFile(broken, bytes);
        }
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        ModalBoxes boxes;
        p.choose("mSettingsLevel1"); // Amsel and Gruenfink
        p.choose("mSettingsPlayers2");

        int failures = 0;
        // The loop runs until the end of the quiz disables btStart, however the random draws fall.
        while (p.button("btStart")->isEnabled()) {
            const QString heading = p.label("stQuiz")->text();
            const int asked = p.asked1() + p.asked2();
            const bool turn = p.player1sTurn();
            const std::size_t before = boxes.seen().size();
            p.click("btStart");
            // A failure is recognised by a new box carrying this row's message; other boxes, such
            // as the end box, fall through.
            if (boxes.seen().size() > before && boxes.seen().back().text == message) {
                ++failures;
                // Beside the message, the box names the picture the user has to replace.
                QVERIFY(boxes.seen().back().informativeText.contains("„./pics/Gruenfink.jpg“"));
                // The failed click must leave the heading, the question count and the turn exactly
                // as they were.
                QCOMPARE(p.label("stQuiz")->text(), heading);
                QCOMPARE(p.asked1() + p.asked2(), asked);
                QCOMPARE(p.player1sTurn(), turn);
                QVERIFY(p.shown()[2]);
                continue;
            }
            // Once the broken bird is passed over, Amsel is the only bird left that can be drawn,
            // so any open question must be about it.
            if (p.button("btStart")->text() == "Antwort") {
                QCOMPARE(p.levelBirds()[std::size_t(p.currentBird())].Name.value(), std::string("Amsel"));
                p.answer(RightAnswer(p, ShortNames));
                p.click("btStart");
            }
        }
        // Exactly one failure shows that the broken bird is never drawn a second time.
        QCOMPARE(failures, 1);
        QCOMPARE(boxes.seen().back().title, QString("Ende dieses Quizes"));
        QCOMPARE(p.asked1(), 1);
        // The only question actually asked went to player 1, and the turn never passed, so player
        // 2 asked nothing.
        QCOMPARE(p.asked2(), 0);
        QCOMPARE(p.edit("edScore1")->text(), QString("100 %"));
        QVERIFY(p.menuEnabled("mSettings"));
    }

    void levelWithoutBirdsStartsNoQuiz()
    {
        // The only bird has no place in level X, so that level is empty.
        WindowSession session({{"Amsel", "Amsel", "Blackbird", "Blackbird", "12", ""}});
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        p.choose("mSettingsLevelX");
        p.click("btStart");
        // waitFor is used because the box may open only after the click has returned.
        QVERIFY(boxes.waitFor(1));
        QVERIFY(boxes.seen()[0].text.contains("keine Vögel"));
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
        QVERIFY(p.menuEnabled("mSettings"));
        // No quiz began: the heading stays empty and the button and the menu are as they were
        // before.
        QCOMPARE(p.label("stQuiz")->text(), QString());
    }

    // Names are shown as UTF-8; a stored byte that is not UTF-8 must still be judged right when chosen.
    void invalidUtf8NameIsJudgedRight()
    {
        // The byte \xE9 followed by "n" is not a valid UTF-8 sequence, so the stored name cannot
        // be shown exactly as it is stored.
        BirdFolder folder({{"Gruenfink", "Gr\xE9nling", "Greenfinch", "Greenfinch", "12", ""}});
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        ModalBoxes boxes;
        p.click("btStart");
        // Index 1 is the single bird's name, just after the no-answer item at index 0.
        p.list()->setCurrentIndex(1);
        p.click("btStart");
        QCOMPARE(p.edit("edAnswer")->text(), QString("Diese Antwort ist richtig!"));
    }
};

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
