// The slide show in the real window, on the real timer at short intervals.
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QFile>
#include <QTest>

namespace {

constexpr int Fast = 30; // ms between slides in these tests
// Long enough for a show still stepping at Fast to step several times: nothing stepping in it is the proof.
constexpr int Quiet = 5 * Fast;
// How far a countdown of seconds runs before a new interval is chosen: a new interval counts from its choice
// when it has more left than its length less this.
constexpr int Counted = 500;

struct Slide
{
    QString heading;
    QString name;
    bool picture;
    QString note;
};

} // namespace

class TestSlideShow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        session = std::make_unique<WindowSession>();
        p = &session->p;
        boxes = std::make_unique<ModalBoxes>();
        slides.clear();
        pauseAfter = 0;
        // Connected after the window's own handler, so each entry is what a step left on view.
        connect(p->timer(), &QTimer::timeout, this, [this] {
            if (!p->label("stSlide")->isVisible())
                return;
            slides.push_back({p->label("stSlide")->text(), p->edit("edSlide")->text(),
                              !p->label("imBird")->pixmap().isNull(), p->label("imBird")->text()});
            // A user quick enough to pause right after this slide, so no later slide can slip in.
            if (slides.size() == pauseAfter)
                p->click("btPause");
        });
    }
    void cleanup()
    {
        boxes.reset();
        session.reset();
    }

    void wholeShow()
    {
        p->choose("mSettingsPlayers2");
        p->choose("mFileSlideshow");
        p->timer()->setInterval(Fast);
        QCOMPARE(p->button("btStart")->text(), QString("Stop"));
        QCOMPARE(p->button("btPause")->text(), QString("Pause"));
        for (const char *control : {"stSlide", "edSlide", "btPause"})
            QVERIFY(p->get<QWidget>(control)->isVisible());
        QCOMPARE(p->label("stSlide")->text(), QString());
        QVERIFY(p->label("imBird")->pixmap().isNull());
        for (const char *menu : {"mSettingsPlayers", "mSettingsLevel", "mSettingsLanguage"})
            QVERIFY(!p->menuEnabled(menu));
        QVERIFY(p->menuEnabled("mSettings"));

        QVERIFY(boxes->waitFor(1));
        QCOMPARE(boxes->seen()[0].title, QString("Ende der Diashow"));
        QCOMPARE(boxes->seen()[0].text, QString("Alle Vogelbilder (dieser Gruppe) wurden angezeigt"));
        QCOMPARE(slides.size(), std::size_t(4));
        const QStringList names{"Amsel", "Meise, blau", "Grünling", "Meise, Kohl"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(slides[std::size_t(k)].heading, QString("DIASHOW: Vogel %1 / 4").arg(k + 1));
            QCOMPARE(slides[std::size_t(k)].name, names[k]);
            QVERIFY(slides[std::size_t(k)].picture);
        }
        for (const char *control : {"stSlide", "edSlide", "btPause"})
            QVERIFY(!p->get<QWidget>(control)->isVisible());
        QVERIFY(!p->button("btStart")->isEnabled());
        QCOMPARE(p->button("btStart")->text(), QString("Stop"));
        QVERIFY(!p->timer()->isActive());
        QVERIFY(!p->label("imBird")->pixmap().isNull());
        QVERIFY(!p->menuEnabled("mSettingsLevel"));
        p->choose("mFileNew");
        QVERIFY(p->menuEnabled("mSettingsLevel"));
    }

    // "Weiter" brings the next slide one full interval later; a new interval counts from its choice.
    void pauseContinueAndInterval()
    {
        pauseAfter = 1;
        p->choose("mFileSlideshow");
        p->timer()->setInterval(Fast);
        QTRY_COMPARE(p->button("btPause")->text(), QString("Weiter"));
        QVERIFY(!p->timer()->isActive());
        p->choose("mSettingsSlideshow4"); // chosen while paused: the show stays paused
        QVERIFY(!p->timer()->isActive());
        QTest::qWait(Quiet);
        QCOMPARE(slides.size(), std::size_t(1));

        // After "Weiter" the whole 3 s are left. Once that countdown has run Counted, a new interval of 2 s
        // has nearly 2 s to go, while one still counting from "Weiter" would have at most 2 s - Counted.
        p->click("btPause");
        QCOMPARE(p->button("btPause")->text(), QString("Pause"));
        QVERIFY(p->timer()->isActive());
        QVERIFY(p->timer()->remainingTime() > 3000 - Counted);
        QTRY_VERIFY(p->timer()->remainingTime() <= 3000 - Counted);
        p->choose("mSettingsSlideshow3");
        QCOMPARE(p->timer()->interval(), 2000);
        QVERIFY(p->timer()->remainingTime() > 2000 - Counted);
        QCOMPARE(slides.size(), std::size_t(1));
    }

    void stop_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("while running") << false;
        QTest::newRow("while paused") << true;
    }
    void stop()
    {
        QFETCH(bool, paused);
        pauseAfter = 1;
        p->choose("mFileSlideshow");
        p->timer()->setInterval(Fast);
        QTRY_COMPARE(p->button("btPause")->text(), QString("Weiter"));
        if (!paused) {
            p->choose("mSettingsSlideshow4");
            p->click("btPause");
            QVERIFY(p->timer()->isActive());
        }
        p->click("btStart");
        QVERIFY(boxes->waitFor(1));
        QCOMPARE(boxes->seen()[0].title, QString("Ende der Diashow"));
        QCOMPARE(boxes->seen()[0].text, QString("Die Diashow wurde vom Benutzer abgebrochen"));
        QVERIFY(!p->timer()->isActive());
        for (const char *menu : {"mSettingsPlayers", "mSettingsLevel", "mSettingsLanguage"})
            QVERIFY(p->menuEnabled(menu));
        for (const char *control : {"stSlide", "edSlide", "btPause"})
            QVERIFY(!p->get<QWidget>(control)->isVisible());
        QVERIFY(!p->button("btStart")->isEnabled());
        QCOMPARE(p->button("btPause")->text(), QString(paused ? "Weiter" : "Pause"));
        QVERIFY(!p->label("imBird")->pixmap().isNull());

        p->choose("mFileSlideshow");
        QCOMPARE(p->button("btPause")->text(), QString("Pause"));
        QVERIFY(p->button("btStart")->isEnabled());
    }

    // "Start" of a quiz under a show that goes on after "Neuer Quiz" ends the show first, without a box: the
    // picture in view stays the bird that is judged, and btStart stays usable to the quiz's end.
    void quizStartedUnderAShow_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("show running") << false;
        QTest::newRow("show paused") << true;
    }
    void quizStartedUnderAShow()
    {
        QFETCH(bool, paused);
        pauseAfter = paused ? 1 : 0;
        p->choose("mFileSlideshow");
        p->timer()->setInterval(Fast);
        QTRY_VERIFY(!slides.empty());
        p->choose("mFileNew");
        QVERIFY(p->button("btPause")->isVisible()); // "Neuer Quiz" alone leaves the show going
        p->click("btStart");
        QVERIFY(!p->timer()->isActive());
        for (const char *control : {"stSlide", "edSlide", "btPause"})
            QVERIFY(!p->get<QWidget>(control)->isVisible());
        QVERIFY(boxes->seen().empty());

        for (int question = 1; question <= 4; ++question) {
            const qint64 picture = p->label("imBird")->pixmap().cacheKey();
            const int bird = p->currentBird();
            QTest::qWait(Quiet); // a show still stepping would have replaced the picture by now
            QCOMPARE(p->label("imBird")->pixmap().cacheKey(), picture);
            QCOMPARE(p->currentBird(), bird);
            QCOMPARE(p->label("stQuiz")->text(), QString("QUIZ: Vogel %1 / 4").arg(question));
            QVERIFY(p->button("btStart")->isEnabled());
            p->answer(p->rightAnswer());
            p->click("btStart");
            if (question < 4)
                p->click("btStart");
        }
        QVERIFY(boxes->waitFor(1));
        QCOMPARE(boxes->seen()[0].title, QString("Ende dieses Quizes"));
        QCOMPARE(p->edit("edScore1")->text(), QString("100 %"));
        QCOMPARE(boxes->seen().size(), std::size_t(1));
    }

    void nameOptionDuringTheShow()
    {
        pauseAfter = 1;
        p->choose("mFileSlideshow");
        p->timer()->setInterval(Fast);
        QTRY_COMPARE(p->button("btPause")->text(), QString("Weiter"));
        QCOMPARE(slides[0].name, QString("Amsel"));
        p->choose("mSettingsShortNames");
        p->click("btPause");
        QTRY_COMPARE(slides.size(), std::size_t(2));
        QCOMPARE(slides[1].name, QString("Blaumeise"));
    }

    // A bird without a usable picture shows a note instead of the previous bird's picture; no box opens.
    void missingPicture()
    {
        QFile::remove(session->folder.path(BirdFolder::picturePath("Blaumeise")));
        WriteFile(session->folder.path(BirdFolder::picturePath("Gruenfink")), "not a picture");
        p->choose("mFileSlideshow");
        p->timer()->setInterval(Fast);
        QVERIFY(boxes->waitFor(1));
        QCOMPARE(boxes->seen()[0].title, QString("Ende der Diashow"));
        QCOMPARE(slides.size(), std::size_t(4));
        QVERIFY(!slides[1].picture);
        QCOMPARE(slides[1].note, QString("Bild fehlt:\n./pics/Blaumeise.jpg"));
        QCOMPARE(slides[1].name, QString("Meise, blau"));
        QVERIFY(!slides[2].picture);
        QCOMPARE(slides[2].note, QString("Bild nicht lesbar:\n./pics/Gruenfink.jpg"));
        QVERIFY(slides[3].picture);
        QCOMPARE(slides[3].note, QString());
    }

    void levelWithoutBirds()
    {
        cleanup();
        session = std::make_unique<WindowSession>(
            std::vector<TestBird>{{"Amsel", "Amsel", "Blackbird", "Bb", "12", ""}});
        p = &session->p;
        boxes = std::make_unique<ModalBoxes>();
        p->choose("mSettingsLevelX");
        p->choose("mFileSlideshow");
        p->timer()->setInterval(Fast);
        QCOMPARE(p->slideTotal(), -1);
        QVERIFY(boxes->waitFor(1));
        QCOMPARE(boxes->seen()[0].text, QString("Alle Vogelbilder (dieser Gruppe) wurden angezeigt"));
        QVERIFY(p->label("imBird")->pixmap().isNull());
    }

private:
    std::unique_ptr<WindowSession> session;
    TfTLProbe *p = nullptr;
    std::unique_ptr<ModalBoxes> boxes;
    std::vector<Slide> slides;
    std::size_t pauseAfter = 0;
};

QTEST_MAIN(TestSlideShow)
#include "tst_slideshow.moc"
