// The slide show's and the settings' rules without a window.
#include "Settings.h"
#include "SlideShow.h"

#include <QTest>

class TestShowRules : public QObject
{
    Q_OBJECT

private slots:
    // Steps show birds 1 to the count and then end the show; never a bird beyond what the level has now.
    void steps_data()
    {
        QTest::addColumn<int>("birdsAtStart");
        QTest::addColumn<int>("birdsNow");
        QTest::addColumn<int>("slides");
        QTest::newRow("twelve birds") << 12 << 12 << 12;
        QTest::newRow("empty level (-1 slides)") << -1 << 0 << 0;
        QTest::newRow("level changed to fewer birds") << 12 << 5 << 5;
        QTest::newRow("level changed to more birds") << 3 << 12 << 3;
    }
    void steps()
    {
        QFETCH(int, birdsAtStart);
        QFETCH(int, birdsNow);
        QFETCH(int, slides);
        SlideShow show;
        show.start(birdsAtStart);
        QVERIFY(show.on() && show.running());
        for (int k = 1; k <= slides; ++k)
            QCOMPARE(show.step(birdsNow), std::optional<int>(k));
        QCOMPARE(show.step(birdsNow), std::optional<int>());
        QVERIFY(!show.on());
        QVERIFY(!show.running());
        QCOMPARE(show.position, slides + 1);
    }

    void pauseAndStartAfresh()
    {
        SlideShow show;
        show.start(4);
        QVERIFY(show.step(4));
        QVERIFY(show.togglePause());
        QVERIFY(show.on() && !show.running());
        QVERIFY(!show.togglePause());
        QVERIFY(show.running());
        show.togglePause();
        show.start(4); // a new show runs again from bird 1
        QVERIFY(show.running());
        QCOMPARE(show.step(4), std::optional<int>(1));
        show.end();
        QVERIFY(!show.on());
    }

    void levelChoice_data()
    {
        QTest::addColumn<QString>("codes");   // chosen one after the other
        QTest::addColumn<QString>("changed"); // '1' where a choice changed something
        QTest::addColumn<bool>("shortNames");
        QTest::addColumn<bool>("shortNamesAvailable");
        QTest::newRow("the marked level again changes nothing") << "2"
                                                                << "0" << true << true;
        QTest::newRow("level 3 turns short names off") << "3"
                                                       << "1" << false << false;
        QTest::newRow("back to level 1: available, still off") << "31"
                                                               << "11" << false << true;
        QTest::newRow("level 1 keeps them on") << "1"
                                               << "1" << true << true;
        QTest::newRow("exotic birds") << "X4"
                                      << "11" << false << false;
    }
    void levelChoice()
    {
        QFETCH(QString, codes);
        QFETCH(QString, changed);
        QFETCH(bool, shortNames);
        QFETCH(bool, shortNamesAvailable);
        Settings settings;
        settings.setDefaults();
        for (int i = 0; i < codes.size(); ++i) {
            QCOMPARE(settings.chooseLevel(codes[i].toLatin1()), changed[i] == '1');
            QCOMPARE(settings.level, codes[i].toLatin1());
            QCOMPARE(settings.levelMarked(), codes[i].toLatin1());
        }
        QCOMPARE(settings.shortNames, shortNames);
        QCOMPARE(settings.shortNamesAvailable(), shortNamesAvailable);
        QCOMPARE(settings.nameOptions().shortNamesApply(), shortNames);
    }

    // Before the defaults (a start-up whose files failed) the language value is empty while "Deutsch" is
    // marked: levels come from the English catalogue, and "Deutsch" changes nothing until "Englisch" was
    // chosen.
    void languageAfterAFailedStartUp()
    {
        Settings settings;
        QVERIFY(settings.germanMarked());
        QVERIFY(!settings.germanCatalogue());
        QVERIFY(!settings.chooseLanguage(true));
        QVERIFY(settings.chooseLanguage(false));
        QCOMPARE(settings.language, Language::English);
        QVERIFY(settings.nameOptions().english);
        QVERIFY(settings.chooseLanguage(true));
        QVERIFY(settings.germanCatalogue());
    }
};

QTEST_GUILESS_MAIN(TestShowRules)
#include "tst_showrules.moc"
