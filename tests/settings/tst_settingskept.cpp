// The settings of "Einstellungen" and the players' names, kept from a window closed by its user to the next
// one; a first start and a reset give the defaults.
#include "KeptSettings.h"
#include "ModalBoxes.h"
#include "ProgressLocation.h"
#include "ProgressStore.h"
#include "StoredAnswer.h"
#include "WindowSession.h"

#include <QSettings>
#include <QTest>

namespace {

// What a window shows of the kept settings: the marks of the menu and the names.
QStringList Shown(const TfTLProbe &p)
{
    QStringList marked;
    for (QAction *item : p.w.findChildren<QAction *>())
        if (item->isCheckable() && item->isChecked() && item->objectName().startsWith("mSettings"))
            marked << item->objectName();
    marked.sort();
    return marked << p.edit("edName1")->text() << p.edit("edName2")->text();
}

const QStringList FirstStart{"mSettingsLanguageGer", "mSettingsLevel2",        "mSettingsPlayers1",
                             "mSettingsQuestionsAll", "mSettingsShortNames",   "mSettingsShortNamesEng",
                             "mSettingsSlideshow2",  "Spieler 1",              "Spieler 2"};

} // namespace

class SettingsKeptTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ForgetKeptSettings(); }

    void aFirstStartShowsTheDefaults()
    {
        WindowSession session;
        QCOMPARE(Shown(session.p), FirstStart);
        QCOMPARE(session.p.timer()->interval(), 1500);
    }

    // Closed as a user closes it, by the window's close button or by "Verlassen".
    void keptForTheNextStart_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("window closed") << false;
        QTest::newRow("Verlassen") << true;
    }
    void keptForTheNextStart()
    {
        QFETCH(bool, byMenu);
        QStringList changed, names;
        ProgressStore(DefaultProgressFile()).record(AnswerDaysAgo("Anna", "Amsel", false, 2));
        {
            WindowSession session;
            TfTLProbe &p = session.p;
            for (const char *item : {"mSettingsPlayers2", "mSettingsLanguageEng", "mSettingsLevel1",
                                     "mSettingsShortNames", "mSettingsShortNamesEng", "mSettingsQuestions10",
                                     "mSettingsSlideshow4"})
                p.choose(item);
            p.edit("edName1")->setText("Anna");
            p.edit("edName2")->setText("Ben");
            changed = Shown(p);
            names = p.items();
            QVERIFY(changed != FirstStart);
            if (byMenu)
                p.choose("mFileExit");
            else
                session.window.close();
        }
        WindowSession next;
        QCOMPARE(Shown(next.p), changed);
        QCOMPARE(next.p.players(), 2);
        QCOMPARE(next.p.language(), std::string("eng"));
        QCOMPARE(next.p.timer()->interval(), 3000);
        QCOMPARE(next.p.items(), names);
        QCOMPARE(next.p.items().value(1), QString("Common Blackbird")); // English, not simplified
        // The names restored are the players whose memory is read: Anna's blackbird, missed, is due.
        QTRY_COMPARE(next.p.action("mFileDue")->text(), QString("Fällige Vögel (1 + 3 neue)"));
    }

    void resetGivesTheDefaultsBack()
    {
        {
            WindowSession session;
            session.p.choose("mSettingsLevel3");
            session.p.choose("mSettingsSlideshow1");
            session.p.edit("edName1")->setText("Anna");
            session.window.close();
        }
        {
            WindowSession session;
            QCOMPARE(session.p.level(), '3');
            session.p.choose("mSettingsReset");
            QCOMPARE(Shown(session.p), FirstStart);
            QCOMPARE(session.p.items().size(), 5); // level 2 again
            QCOMPARE(session.p.timer()->interval(), 1500);
        }
        // Not closed by a user this time: what the reset left is what the next start finds.
        WindowSession next;
        QCOMPARE(Shown(next.p), FirstStart);
    }

    // Values no menu offers, left by hand or by another version, are passed over, each on its own.
    void nonsenseIsIgnored_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("level Q") << "level" << QVariant("Q");
        QTest::newRow("level 12") << "level" << QVariant("12");
        QTest::newRow("interval -5") << "intervalMs" << QVariant(-5);
        QTest::newRow("interval 7") << "intervalMs" << QVariant(7);
        QTest::newRow("3 players") << "players" << QVariant(3);
        QTest::newRow("15 questions") << "questions" << QVariant(15);
        QTest::newRow("language fr") << "language" << QVariant("fr");
        QTest::newRow("short names maybe") << "shortNames" << QVariant("vielleicht");
        QTest::newRow("empty name") << "name1" << QVariant("  ");
    }
    void nonsenseIsIgnored()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QSettings("Tirilo", "Tirilo").setValue(key, value);
        WindowSession session;
        QCOMPARE(Shown(session.p), FirstStart);
        QCOMPARE(session.p.timer()->interval(), 1500);
    }
};

QTEST_MAIN(SettingsKeptTest)
#include "tst_settingskept.moc"
