// The main window as it opens, every handler's binding, "Neuer Quiz", "Verlassen" and failed start-ups.
#include "Colours.h"
#include "KeptSettings.h"
#include "ModalBoxes.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowSession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QMenuBar>
#include <QTest>

#include <memory>

// Qt Test runs each private slot below as one test function, in order of declaration, and calls
// cleanup after each. A slot ending in _data fills the rows its namesake reads with QFETCH, and
// that test runs once per row.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    // "Verlassen" keeps the settings for the next window; each test starts as a first start.
    void cleanup() { ForgetKeptSettings(); }

    // Checks the window right after construction with no kept settings. The menu marks must agree
    // with the values read back: level 2, one player, German and the 1500 ms slide speed each show
    // once as a value and once as a checked item.
    void freshWindow()
    {
        WindowSession session;
        TfTL &window = session.window;
        TfTLProbe &p = session.p;
        QCOMPARE(window.windowTitle(), QString("Tirilo"));
        QCOMPARE(p.label("stQuiz")->text(), QString());
        QVERIFY(p.label("imBird")->pixmap().isNull());
        QVERIFY(p.player1sTurn());
        // One player is the default (checked below), so the second player's name and score boxes
        // stay disabled.
        QVERIFY(!p.edit("edName2")->isEnabled());
        QVERIFY(!p.edit("edScore2")->isEnabled());
        for (const char *box : {"edScore1", "edScore2", "edAnswer", "edAnswer2"})
            QCOMPARE(p.edit(box)->text(), QString());
        // The default names are filled in, while the score and answer boxes start blank.
        QCOMPARE(p.edit("edName1")->text(), QString("Spieler 1"));
        QCOMPARE(p.edit("edName2")->text(), QString("Spieler 2"));
        // Level 2 in German short names, sorted, under the no-answer item.
        QCOMPARE(p.items(),
                 (QStringList{"-Keine Antwort-", "Amsel", "Grünling", "Meise, blau", "Meise, Kohl"}));
        // Index 0 is the no-answer item, so no bird is picked until the user chooses one.
        QCOMPARE(p.list()->currentIndex(), 0);
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
        QVERIFY(p.button("btStart")->isEnabled());
        for (const char *hidden : {"stSlide", "edSlide", "btPause"})
            QVERIFY(!p.get<QWidget>(hidden)->isVisible());
        QVERIFY(!p.timer()->isActive());
        // 1500 ms belongs to mSettingsSlideshow2, the item marked below. everyHandlerIsReached
        // maps the other three speed items to 1000, 2000 and 3000.
        QCOMPARE(p.timer()->interval(), 1500);
        QCOMPARE(p.players(), 1);
        QCOMPARE(p.level(), '2');
        QCOMPARE(p.language(), std::string("ger"));
        // Before any question none of the five flags is set. newQuizDuringAQuestion expects the
        // same after "Neuer Quiz".
        QCOMPARE(p.shown(), TTLBooleans(5, false));

        const QStringList marked{"mSettingsPlayers1",      "mSettingsLevel2",     "mSettingsQuestionsAll",
                                 "mSettingsLanguageGer",   "mSettingsShortNames", "mSettingsShortNamesEng",
                                 "mSettingsSlideshow2"};
        // Nothing to look back at or repeat before a quiz.
        const QStringList disabled{"mFileReview", "mFileRepeat"};
        // Every named action must be enabled unless listed in disabled, and checked exactly when
        // listed in marked. A new item that starts checked or disabled fails here until it is
        // listed.
        for (QAction *item : window.findChildren<QAction *>()) {
            // Actions without an object name are in neither list and are not tested.
            if (item->objectName().isEmpty())
                continue;
            QCOMPARE(item->isEnabled(), !disabled.contains(item->objectName()));
            QCOMPARE(item->isChecked(), marked.contains(item->objectName()));
        }
        // All menus are open before a quiz; newQuizDuringAQuestion shows mSettings locked while a
        // question waits.
        for (const char *menu : {"mFile", "mSettings", "mSettingsPlayers", "mSettingsLevel", "mSettingsQuestions",
                                 "mSettingsLanguage", "mSettingsSlideshow", "mHelp"})
            QVERIFY(p.menuEnabled(menu));
    }

    // What a user sees of the window's controls: each inside the window, none covering another, and every
    // text of a control as tall as its font, and on a button as wide as its caption.
    void controlsFitWithoutOverlap()
    {
        WindowSession session;
        QWidget *client = session.window.centralWidget();
        // stSlide, edSlide and btPause are hidden until a slide show runs, so starting one brings
        // them into the measurement.
        session.p.choose("mFileSlideshow"); // the show's controls on view too
        QList<QWidget *> controls;
        // Only direct children of the central widget are taken: their geometry is in its
        // coordinates, the same system as client->rect().
        for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->isVisible() && !control->objectName().isEmpty())
                controls << control;
        // The lower bound keeps the loop from passing with few or no controls, as it would if
        // renamed or hidden controls emptied the list.
        QVERIFY(controls.size() >= 13);
        for (QWidget *control : controls) {
            const QString name = control->objectName();
            QVERIFY2(client->rect().contains(control->geometry()), qPrintable(name + " leaves the window"));
            // The picture label holds no text, so it skips the text checks below but not the
            // containment check above.
            if (qobject_cast<QLabel *>(control) && name == "imBird")
                continue;
            QVERIFY2(control->height() >= control->fontMetrics().height(), qPrintable(name + " cuts its text"));
            // A caption passes only with more than 8 pixels of the button's width left over.
            if (auto *button = qobject_cast<QPushButton *>(control))
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8,
                         qPrintable(name + " cuts its caption"));
            // Every pair is checked from both sides, and a control is never compared with itself.
            for (QWidget *other : controls)
                QVERIFY2(other == control || !control->geometry().intersects(other->geometry()),
                         qPrintable(name + " covers " + other->objectName()));
        }
    }

    // "Funktionen und Tasten …" names what there is beyond a quiz, with the keys the menu items have.
    void functionsAndKeys()
    {
        WindowSession session;
        // Created before the item is chosen, so the box it opens is recorded in seen().
        ModalBoxes boxes;
        const QList<QAction *> help = session.p.menu("mHelp")->actions();
        // The keys item must be the second of exactly three help items.
        QCOMPARE(help.size(), 3);
        QCOMPARE(help[1]->text(), QString("Funktionen und Tasten …"));
        session.p.choose("mHelpKeys");
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(boxes.seen()[0].title, QString("Funktionen und Tasten"));
        const QString text = boxes.seen()[0].text;
        // Each phrase must occur in the box's text. fromUtf8 keeps the umlauts and the ellipsis
        // intact, and a failure names the missing phrase.
        for (const char *said : {"F11", "--zoom", "Rückblick", "Strg+R", "Falsche wiederholen", "Strg+Umschalt+N",
                                 "Fällige Vögel", "Strg+D", "Fortschritt …", "Strg+P", "Spieler verwalten …"})
            QVERIFY2(text.contains(QString::fromUtf8(said)), said);
    }

    void windowFrameAndTabOrder()
    {
        WindowSession session;
        TfTL &window = session.window;
        TfTLProbe &p = session.p;
        QCOMPARE(window.centralWidget()->size(), QSize(723, 421));
        QCOMPARE(window.pos(), QPoint(263, 152));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(p.edit("edScore1")->isReadOnly());
        QCOMPARE(p.edit("edScore1")->alignment() & Qt::AlignRight, Qt::AlignRight);
        QVERIFY(!p.list()->isEditable());
        // Enlarging the window moves no control.
        window.resize(1000, 700);
        // After the resize to 1000 × 700, btStart keeps its rectangle. That rectangle still ends
        // inside the first 723 × 421 client: 618 + 94 = 712 across and 379 + 31 = 410 down.
        QCOMPARE(p.button("btStart")->geometry(), QRect(618, 379, 94, 31));

        // Tab walks the players' names, the list, btStart, the answer boxes and back; the scores are skipped,
        // and so is the hidden pause button.
        window.activateWindow();
        // Key clicks only move focus within the active window, so the test waits for activation
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        p.edit("edName1")->setFocus();
        QStringList walk;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << QApplication::focusWidget()->objectName();
        }
        // edName2 is missing from the walk because it is disabled with one player. The fifth Tab
        // landing on edName1 shows the chain closes.
        QCOMPARE(walk, (QStringList{"cobBirds", "btStart", "edAnswer", "edAnswer2", "edName1"}));
    }

    // Each handler is connected to its component; choosing the component must show the handler's own effect.
    void everyHandlerIsReached()
    {
        WindowSession session;
        TfTL &window = session.window;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;

        // Two players, then one again, so every later step runs with the starting player count.
        p.choose("mSettingsPlayers2");
        QCOMPARE(p.players(), 2);
        p.choose("mSettingsPlayers1");
        QCOMPARE(p.players(), 1);
        // The last pair restores level 2, so the quiz started below uses the same list as
        // freshWindow.
        for (auto [item, code] : {std::pair{"mSettingsLevel1", '1'},
                                  {"mSettingsLevel3", '3'},
                                  {"mSettingsLevel4", '4'},
                                  {"mSettingsLevelX", 'X'},
                                  {"mSettingsLevel2", '2'}}) {
            p.choose(item);
            QCOMPARE(p.level(), code);
        }
        p.choose("mSettingsLanguageEng");
        QCOMPARE(p.language(), std::string("eng"));
        p.choose("mSettingsLanguageGer");
        QCOMPARE(p.language(), std::string("ger"));
        // Each option must flip once per choice, so both end opposite to how they started.
        for (const char *option : {"mSettingsShortNames", "mSettingsShortNamesEng"}) {
            const bool before = p.action(option)->isChecked();
            p.choose(option);
            QCOMPARE(p.action(option)->isChecked(), !before);
        }
        // Ending on mSettingsSlideshow2 puts the interval back to its starting 1500 ms.
        for (auto [item, ms] : {std::pair{"mSettingsSlideshow1", 1000},
                                {"mSettingsSlideshow3", 2000},
                                {"mSettingsSlideshow4", 3000},
                                {"mSettingsSlideshow2", 1500}}) {
            p.choose(item);
            QCOMPARE(p.timer()->interval(), ms);
        }
        p.choose("mHelpHelp");
        p.choose("mHelpAbout");
        // Both help items open a box; the titles are read in the order the boxes opened.
        QVERIFY(boxes.waitFor(2));
        QCOMPARE(boxes.seen()[0].title, QString("\"Tirilo\" Hilfe"));
        QCOMPARE(boxes.seen()[1].title, QString("Über \"Tirilo\""));

        // Starting a quiz relabels btStart "Antwort", and "Neuer Quiz" brings back "Start".
        p.click("btStart");
        QCOMPARE(p.button("btStart")->text(), QString("Antwort"));
        p.choose("mFileNew");
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
        p.choose("mFileSlideshow");
        QCOMPARE(p.button("btStart")->text(), QString("Stop"));
        p.click("btPause");
        QCOMPARE(p.button("btPause")->text(), QString("Weiter"));
        // A 1 ms step lets the resumed show reach its end without waiting 1500 ms per slide.
        p.timer()->setInterval(1);
        p.click("btPause");
        QVERIFY(boxes.waitFor(3)); // the steps run to the show's end
        QCOMPARE(boxes.seen()[2].title, QString("Ende der Diashow"));
        // The slide counter stands at 5 after the last step.
        QCOMPARE(p.slide(), 5);
        p.choose("mFileExit");
        QVERIFY(!window.isVisible());
    }

    // Qt flips a checkable item's mark before its handler runs; the handler alone decides the marks.
    void marksAreTheHandlersOwn()
    {
        // Built without WindowSession and never shown, since only the menu marks are read.
        BirdFolder folder(GardenBirds());
        TfTL window(folder.path());
        TfTLProbe p(window);
        p.choose("mSettingsLevel2"); // already marked: stays marked
        QVERIFY(p.action("mSettingsLevel2")->isChecked());
        p.choose("mSettingsPlayers1");
        QVERIFY(p.action("mSettingsPlayers1")->isChecked());
        // mSettingsShortNames starts checked (see freshWindow), so the first choice clears the
        // mark and the second sets it again.
        p.choose("mSettingsShortNames");
        QVERIFY(!p.action("mSettingsShortNames")->isChecked());
        p.choose("mSettingsShortNames");
        QVERIFY(p.action("mSettingsShortNames")->isChecked());
    }

    void newQuizDuringAQuestion()
    {
        WindowSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        // Two players, so an answer hands the turn to player 2.
        p.choose("mSettingsPlayers2");
        // Set so the test can show that a typed name survives "Neuer Quiz".
        p.edit("edName1")->setText("Anna");
        p.click("btStart");
        // Index 2 picks "Grünling" in the level-2 list freshWindow shows.
        p.list()->setCurrentIndex(2);
        p.click("btStart"); // player 1 answers; the turn passes to player 2
        p.click("btStart"); // player 2's question waits
        QVERIFY(!p.label("imBird")->pixmap().isNull());
        QVERIFY(!p.menuEnabled("mSettings"));

        // "Neuer Quiz" must clear the picture, heading, scores and answers, reset the list to its
        // no-answer item and unlock the settings.
        p.choose("mFileNew");
        QVERIFY(p.label("imBird")->pixmap().isNull());
        QCOMPARE(p.label("stQuiz")->text(), QString());
        for (const char *box : {"edScore1", "edScore2", "edAnswer", "edAnswer2"})
            QCOMPARE(p.edit(box)->text(), QString());
        QCOMPARE(p.list()->currentIndex(), 0);
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
        QVERIFY(p.menuEnabled("mSettings"));
        QCOMPARE(p.shown(), TTLBooleans(5, false));
        // Counters and the turn stay until the next "Start"; the settings and typed names stay too.
        QCOMPARE(p.asked1() + p.asked2(), 2);
        QVERIFY(!p.player1sTurn());
        QCOMPARE(p.players(), 2);
        QCOMPARE(p.edit("edName1")->text(), QString("Anna"));
        QCOMPARE(p.items().size(), 5);
        // No box appears, so "Neuer Quiz" asks for no confirmation even mid-question.
        QVERIFY(boxes.seen().empty());
    }

    // Both headings show their longest texts whole, measured with their own fonts.
    void headingsShowWholeText_data()
    {
        // Each row names a heading label and the longest text it must hold.
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::newRow("quiz") << "stQuiz"
                              << "QUIZ: Vogel 100 / 100";
        QTest::newRow("slide show") << "stSlide"
                                    << "DIASHOW: Vogel 100 / 100";
    }
    void headingsShowWholeText()
    {
        QFETCH(QString, heading);
        QFETCH(QString, text);
        WindowSession session;
        auto *label = session.p.get<QLabel>(qPrintable(heading));
        // contentsRect leaves out the label's frame and margins, so the text must fit the space it
        // is drawn in.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width());
    }

    // The words of the window are 17 pixels high, the headings bold, the round's name smaller; the buttons,
    // the picture and the menus keep the application's font; the open answer list writes as the closed one.
    void designedFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelSize"); // 0: the application's font
        QTest::addColumn<bool>("bold");
        for (const char *box : {"edName1", "edScore1", "edName2", "edScore2", "cobBirds", "edAnswer", "edAnswer2",
                                "edSlide"})
            QTest::newRow(box) << box << 17 << false;
        QTest::newRow("stQuiz") << "stQuiz" << 17 << true;
        QTest::newRow("stSlide") << "stSlide" << 17 << true;
        QTest::newRow("stRound") << "stRound" << 14 << true;
        // findChild<QWidget *> looks these names up, so they must be the menu bar and menus as
        // widgets, not actions.
        for (const char *own : {"btStart", "btPause", "imBird", "mMenu", "mFile", "mSettingsLevel"})
            QTest::newRow(own) << own << 0 << false;
    }
    void designedFonts()
    {
        QFETCH(QString, name);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        WindowSession session;
        auto *control = session.window.findChild<QWidget *>(name);
        // Fails on any name that is no widget of the window.
        QVERIFY(control);
        // QApplication::font(control) is the font the application gives the control's class, so
        // rows with 0 expect that font untouched.
        QFont expected = QApplication::font(control);
        if (pixelSize > 0) {
            expected.setPixelSize(pixelSize);
            expected.setBold(bold);
        }
        // Comparing toString compares every attribute of the font at once, family and style
        // included.
        QCOMPARE(control->font().toString(), expected.toString());
        // The combo box's drop-down is a separate view widget with a font of its own, so it is
        // checked as well.
        if (auto *list = qobject_cast<QComboBox *>(control))
            QCOMPARE(list->view()->font().toString(), expected.toString());
    }

    void separatorIsALineAlone()
    {
        WindowSession session;
        QAction *separator = session.p.action("MenuItem1");
        // The item must be a separator line with no text of its own.
        QVERIFY(separator->isSeparator());
        QCOMPARE(separator->text(), QString());
    }

    // The usual shortcuts stand beside their items and choose them from the keyboard.
    void shortcuts()
    {
        WindowSession session;
        TfTL &window = session.window;
        TfTLProbe &p = session.p;
        // Each item must have a shortcut, and the standard one for its command where the platform
        // defines it.
        for (auto [item, command] : {std::pair{"mFileNew", QKeySequence::New},
                                     {"mFileExit", QKeySequence::Quit},
                                     {"mHelpHelp", QKeySequence::HelpContents}}) {
            const QKeySequence standard(command);
            QVERIFY(!p.action(item)->shortcut().isEmpty());
            // A standard key sequence is empty on a platform that binds no key to its command;
            // then any shortcut passes.
            if (!standard.isEmpty())
                QCOMPARE(p.action(item)->shortcut(), standard);
        }
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ModalBoxes boxes;
        // With a quiz started, the New shortcut must bring btStart back to "Start", showing that
        // the key reaches the handler.
        p.click("btStart");
        QTest::keySequence(&window, p.action("mFileNew")->shortcut());
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
        QTest::keySequence(&window, p.action("mHelpHelp")->shortcut());
        QVERIFY(boxes.waitFor(1));
        QCOMPARE(boxes.seen()[0].title, QString("\"Tirilo\" Hilfe"));
        window.activateWindow(); // the closed box leaves no window active on the offscreen platform
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, p.action("mFileExit")->shortcut());
        QVERIFY(!window.isVisible());
    }

    void failedStartUp_data()
    {
        // missing names the catalogue deleted, germanLength the entries birdsGer must then hold,
        // atStart the start of the box btStart brings.
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("germanLength");
        QTest::addColumn<QString>("atStart");
        QTest::newRow("without tirilo.dat")
            << "tirilo.dat" << 0
            << "Es wurden keine Vögel geladen: Die Dateien „tirilo.dat“ und „avikon.dat“";
        QTest::newRow("without avikon.dat")
            << "avikon.dat" << 7
            << "Die gewählte Gruppe enthält keine Vögel. Bitte eine andere Gruppe wählen.";
    }
    void failedStartUp()
    {
        QFETCH(QString, missing);
        QFETCH(int, germanLength);
        QFETCH(QString, atStart);
        BirdFolder folder(GardenBirds());
        // The file is removed before the window is built, so construction meets the missing
        // catalogue.
        QFile::remove(folder.path(missing));
        // Created before the window, so the start-up box is recorded.
        ModalBoxes boxes;
        TfTL window(folder.path());
        window.show();
        TfTLProbe p(window);
        QCOMPARE(boxes.seen().size(), std::size_t(1));
        QCOMPARE(boxes.seen()[0].title, QCoreApplication::applicationName());
        // The main text is the English "File not found"; the German details follow in
        // informativeText.
        QCOMPARE(boxes.seen()[0].text, QString("File not found"));
        // Beside the message: the file, the folder it was looked for in, and where the sample birds are.
        const QString details = boxes.seen()[0].informativeText;
        QVERIFY2(details.contains("„" + missing + "“"), qPrintable(details));
        QVERIFY2(details.contains("„" + QDir::toNativeSeparators(folder.path()) + "“"),
                 qPrintable(details));
        QVERIFY2(details.contains("Beispielvögel"), qPrintable(details));
        QCOMPARE(boxes.seen()[0].buttons, (QStringList{"OK", "Programm beenden"}));
        // Without tirilo.dat no German birds load; without avikon.dat seven do. In both rows the
        // English list stays empty.
        QCOMPARE(int(p.birdsGer().size()), germanLength);
        QVERIFY(p.birdsEng().empty());
        // No start-up settings are applied: no players, level '\0' and no language, though
        // mSettingsLevel2 stays marked.
        QCOMPARE(p.players(), 0);
        QCOMPARE(p.level(), '\0');
        QCOMPARE(p.language(), std::string());
        QVERIFY(p.levelBirds().empty());
        QCOMPARE(p.list()->count(), 0);
        // The heading reads the bare "QUIZ", where a normal start leaves it empty.
        QCOMPARE(p.label("stQuiz")->text(), QString("QUIZ"));
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
        QVERIFY(p.button("btStart")->isEnabled());
        QVERIFY(p.action("mSettingsLevel2")->isChecked());

        // The window stays usable: a level item now takes its birds from the English catalogue.
        p.choose("mSettingsLevel3");
        QCOMPARE(p.level(), '3');
        // With the English catalogue empty, the list holds only the no-answer item.
        QCOMPARE(p.items(), QStringList{"-Keine Antwort-"});
        // Starting with no birds brings a second box, whose text must begin with the row's
        // atStart.
        p.click("btStart");
        QVERIFY(boxes.waitFor(2));
        QVERIFY2(boxes.seen()[1].text.startsWith(atStart), qPrintable(boxes.seen()[1].text));
        // Only the row without tirilo.dat also names the folder in that box.
        if (germanLength == 0)
            QVERIFY(boxes.seen()[1].text.contains(QDir::toNativeSeparators(folder.path())));
        // After the refused start the settings stay open and btStart still reads "Start".
        QVERIFY(p.menuEnabled("mSettings"));
        QCOMPARE(p.button("btStart")->text(), QString("Start"));
    }
};

// QTEST_MAIN supplies main, creating the QApplication and running the slots. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
