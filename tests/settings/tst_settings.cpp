// The menus "Einstellungen" and "Hilfe", chosen as a user would.
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QFile>
#include <QTest>

namespace {

const QStringList Level3German{"-Keine Antwort-", "Amsel", "Grünfink", "Mauersegler"};
const QStringList Level3English{"-No answer-", "Common Blackbird", "Common Swift", "Greenfinch"};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        session = std::make_unique<WindowSession>();
        p = &session->p;
    }
    void cleanup() { session.reset(); }

    void levelPathAndShortNames()
    {
        QVERIFY(p->action("mSettingsShortNames")->isChecked());
        p->choose("mSettingsLevel3");
        // Level 3 unchecks short names and greys them out, and the list switches to the full names
        // of Level3German.
        QCOMPARE(p->level(), '3');
        QVERIFY(!p->action("mSettingsShortNames")->isChecked());
        QVERIFY(!p->action("mSettingsShortNames")->isEnabled());
        QCOMPARE(p->items(), Level3German);
        for (const char *item : {"mSettingsLevel1", "mSettingsLevel2", "mSettingsLevel4", "mSettingsLevelX"})
            QVERIFY(!p->action(item)->isChecked());

        // Back at level 1 the option can be chosen again but stays unchecked, so the list keeps
        // "Grünfink" until short names are chosen, which gives "Grünling".
        p->choose("mSettingsLevel1");
        QVERIFY(p->action("mSettingsLevel1")->isChecked());
        QVERIFY(!p->action("mSettingsLevel3")->isChecked());
        QVERIFY(p->action("mSettingsShortNames")->isEnabled());
        QVERIFY(!p->action("mSettingsShortNames")->isChecked());
        QCOMPARE(p->items(), (QStringList{"-Keine Antwort-", "Amsel", "Grünfink"}));

        p->choose("mSettingsShortNames");
        QCOMPARE(p->items(), (QStringList{"-Keine Antwort-", "Amsel", "Grünling"}));
        QCOMPARE(p->shown().size(), std::size_t(3));
    }

    // Both rows run the same checks, so choosing the language must give the same result whether
    // the level was chosen before it or after it.
    void languageAndLevelInEitherOrder_data()
    {
        QTest::addColumn<bool>("languageFirst");
        QTest::newRow("Englisch, then Level 3") << true;
        QTest::newRow("Level 3, then Englisch") << false;
    }
    void languageAndLevelInEitherOrder()
    {
        QFETCH(bool, languageFirst);
        p->choose(languageFirst ? "mSettingsLanguageEng" : "mSettingsLevel3");
        p->choose(languageFirst ? "mSettingsLevel3" : "mSettingsLanguageEng");
        QCOMPARE(p->language(), std::string("eng"));
        QCOMPARE(p->items(), Level3English);
        // levelBirds has one entry per list item, counting the "no answer" entry at index 0, so
        // index 1 is the first bird shown.
        QCOMPARE(p->levelBirds()[1].Name.value(), std::string("Common Blackbird"));
        QVERIFY(p->action("mSettingsLanguageEng")->isChecked());
        QVERIFY(!p->action("mSettingsLanguageGer")->isChecked());

        // Switching back to German turns the same level-3 list back to German names without the
        // level being chosen again.
        p->choose("mSettingsLanguageGer");
        QCOMPARE(p->items(), Level3German);
    }

    void choosingTheMarkedItemChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Level 2") << "mSettingsLevel2";
        QTest::newRow("Deutsch") << "mSettingsLanguageGer";
    }
    // Choosing the item that is already marked must keep both the list and the bird selected by
    // hand. Choosing a different item then resets the selection to 0, the "-Keine Antwort-" entry.
    void choosingTheMarkedItemChangesNothing()
    {
        QFETCH(QString, item);
        ModalBoxes boxes;
        // One question is answered first, so the list has been used before the selection is made
        // by hand.
        p->list()->setCurrentIndex(2);
        p->click("btStart");
        p->choose("mFileNew"); // the flags are clear again, but take one by hand to see it stay
        const QStringList before = p->items();
        p->list()->setCurrentIndex(3);
        p->choose(qPrintable(item));
        QCOMPARE(p->items(), before);
        QCOMPARE(p->list()->currentIndex(), 3);
        p->choose(item == "mSettingsLevel2" ? "mSettingsLevel1" : "mSettingsLanguageEng");
        QCOMPARE(p->list()->currentIndex(), 0);
    }

    // With two players, the name and score boxes of the second player are enabled. The loop
    // answers two questions, two clicks of "btStart" each, so a score appears in "edScore2".
    void players()
    {
        ModalBoxes boxes;
        p->choose("mSettingsPlayers2");
        QVERIFY(p->edit("edName2")->isEnabled());
        QVERIFY(p->edit("edScore2")->isEnabled());
        QVERIFY(p->action("mSettingsPlayers2")->isChecked());
        QVERIFY(!p->action("mSettingsPlayers1")->isChecked());
        // A score left from a quiz stays in the greyed-out box until "Neuer Quiz".
        for (int answer = 0; answer < 2; ++answer) {
            p->click("btStart");
            p->click("btStart");
        }
        const QString score = p->edit("edScore2")->text();
        QVERIFY(!score.isEmpty());
        p->choose("mFileNew");
        // The score is written back by hand after "Neuer Quiz". This shows that going to one
        // player greys the box out but keeps its text.
        p->edit("edScore2")->setText(score);
        p->choose("mSettingsPlayers1");
        QCOMPARE(p->players(), 1);
        QVERIFY(!p->edit("edName2")->isEnabled());
        QVERIFY(!p->edit("edScore2")->isEnabled());
        QCOMPARE(p->edit("edScore2")->text(), score);
        QCOMPARE(p->edit("edName2")->text(), QString("Spieler 2"));
        // Choosing the checked players item again must leave it checked rather than toggle it off.
        p->choose("mSettingsPlayers1");
        QVERIFY(p->action("mSettingsPlayers1")->isChecked());
    }

    // Both name options start checked. Each row chooses one of them once, in German or English,
    // and gives the list that is expected then.
    void nameOptions_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("German without short names")
            << false << "mSettingsShortNames"
            << QStringList{"-Keine Antwort-", "Amsel", "Blaumeise", "Grünfink", "Kohlmeise"};
        QTest::newRow("German without simplification: same names")
            << false << "mSettingsShortNamesEng"
            << QStringList{"-Keine Antwort-", "Amsel", "Grünling", "Meise, blau", "Meise, Kohl"};
        QTest::newRow("English full names")
            << true << "mSettingsShortNames"
            << QStringList{"-No answer-", "Blue Tit", "Common Blackbird", "Great Tit", "Greenfinch"};
        QTest::newRow("English short names unsimplified")
            << true << "mSettingsShortNamesEng"
            << QStringList{"-No answer-", "Blackbird", "Blue Tit", "great tit", "Greenfinch"};
    }
    void nameOptions()
    {
        QFETCH(bool, english);
        QFETCH(QString, option);
        QFETCH(QStringList, items);
        if (english)
            p->choose("mSettingsLanguageEng");
        // Index 1 is selected before the option is chosen, to show that a change of names resets
        // the selection to 0.
        p->list()->setCurrentIndex(1);
        const QStringList before = p->items();
        p->choose(qPrintable(option));
        QCOMPARE(p->items(), items);
        QCOMPARE(p->list()->currentIndex(), 0);
        // The list still has five entries: the option changes how birds are named, not which birds
        // the level holds.
        QCOMPARE(p->levelBirds().size(), std::size_t(5));
        // Choosing the option a second time toggles it back, and the list must match the one from
        // before.
        p->choose(qPrintable(option));
        QCOMPARE(p->items(), before);
    }

    // Choosing an interval sets 3000 ms on the stopped timer without starting it, and the interval
    // marks are exclusive.
    void intervalOnAStoppedTimer()
    {
        p->choose("mSettingsSlideshow4");
        QCOMPARE(p->timer()->interval(), 3000);
        QVERIFY(!p->timer()->isActive());
        QVERIFY(p->action("mSettingsSlideshow4")->isChecked());
        QVERIFY(!p->action("mSettingsSlideshow2")->isChecked());
    }

    // The same interval leaves a running countdown alone; a new one starts it afresh; neither stops it.
    void intervalOnARunningTimer()
    {
        // Once the 3 s countdown has run Counted, one left alone has at most 3 s - Counted to go, one started
        // afresh nearly 3 s; a new countdown of 2 s has nearly 2 s to go, one counted from the first start at
        // most 2 s - Counted. Only a pause of Counted between a choice and the check could blur that.
        constexpr int Counted = 500;
        p->choose("mSettingsSlideshow4");
        p->timer()->start();
        // This waits until the countdown has run at least Counted ms, so the two possible states
        // are far enough apart to tell.
        QTRY_VERIFY(p->timer()->remainingTime() <= 3000 - Counted);
        // Choosing the same interval again must not restart the countdown; the remaining time
        // still shows the part already used.
        p->choose("mSettingsSlideshow4");
        QVERIFY(p->timer()->isActive());
        QVERIFY(p->timer()->remainingTime() <= 3000 - Counted);
        // A new interval restarts the countdown: more than 1500 ms left shows that 2000 ms were
        // counted from this choice.
        p->choose("mSettingsSlideshow3");
        QVERIFY(p->timer()->isActive());
        QVERIFY(p->timer()->remainingTime() > 2000 - Counted);
        QCOMPARE(p->timer()->interval(), 2000);
        // The timer is stopped so that no slide-show step fires before cleanup destroys the
        // window.
        p->timer()->stop();
    }

    void helpAndAbout()
    {
        ModalBoxes boxes;
        p->choose("mHelpHelp");
        p->choose("mHelpAbout");
        // ModalBoxes records the boxes in the order they open; waitFor(2) returns once both have
        // been seen.
        QVERIFY(boxes.waitFor(2));
        QCOMPARE(boxes.seen()[0].title, QString("\"Tirilo\" Hilfe"));
        QCOMPARE(
            boxes.seen()[0].text,
            QString("Anzahl der Spieler, Spache (für die Vögelnamen) und Level wählen. Mit \"Start\" resp. "
                    "\"Frage\" wird der Vogel angezeigt. Seinen Namen auswählen und \"Antwort\" drücken. "
                    "Vögel-Kurznamen gelten nur für Level 1 und 2. \"Neuer Quiz\" macht die Einstellungen "
                    "wieder verfügbar."));
        QCOMPARE(boxes.seen()[1].title, QString("Über \"Tirilo\""));
        // The About text uses "\r\n" line breaks and ends with TIRILO_VERSION, pasted in when the
        // test is compiled.
        QCOMPARE(boxes.seen()[1].text,
                 QString("Tirilo für 2 Spieler.\r\nQuiz mit 120 Vögelbildern; Vögelnamen auf "
                         "Deutsch oder Englisch. Inklusive Diashow.\r\n\r\nVersion " TIRILO_VERSION));
    }

    // Without "avikon.dat" the language field stays empty, so a level item takes the English catalogue.
    void afterAFailedStartUp()
    {
        // The session window is destroyed first, so the only window is the one started from a
        // folder without "avikon.dat".
        cleanup();
        BirdFolder folder(GardenBirds());
        QFile::remove(folder.path("avikon.dat"));
        ModalBoxes boxes;
        TfTL window(folder.path());
        TfTLProbe probe(window);
        p = &probe;
        // The single box is the complaint raised at start-up, before any menu is used.
        QCOMPARE(boxes.seen().size(), std::size_t(1));
        p->choose("mSettingsLevel3");
        // Without a catalogue, level 3 offers only the "no answer" entry.
        QCOMPARE(p->items(), QStringList{"-Keine Antwort-"});
        p->choose("mSettingsLanguageGer");
        // German is already marked, so choosing it changes nothing. Only switching away and back
        // loads the German names.
        QCOMPARE(p->items(), QStringList{"-Keine Antwort-"});
        p->choose("mSettingsLanguageEng");
        p->choose("mSettingsLanguageGer");
        QCOMPARE(p->language(), std::string("ger"));
        QCOMPARE(p->items(), Level3German);
        // p is cleared because it points at the local probe, which is gone once the function
        // returns.
        p = nullptr;
    }

private:
    // The session is made by init and dropped by cleanup, so no setting carries over from one test
    // function to the next.
    std::unique_ptr<WindowSession> session;
    TfTLProbe *p = nullptr;
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
