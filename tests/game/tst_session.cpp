// The session without a window: the phases of the start button and the slide show, the boxes and what
// closing them completes, failed pictures and start-ups, and the round of the missed birds.
#include "QuizSession.h"
#include "TestBirds.h"

#include <QTest>

#include <functional>
#include <set>

namespace {

// Pictures that load unless their path is listed as failing.
class FakePictures : public PicturePort
{
public:
    // Appends the path to loaded before it may throw, so a test can still see which picture was
    // asked for when loading failed. It throws std::runtime_error when the path is listed in
    // failing, or for every path while failAll is set.
    void load(const std::string &path) override
    {
        loaded.push_back(path);
        if (failing.count(path) || failAll)
            throw std::runtime_error("Unable to open file \"" + path + "\"");
    }
    // Turns the throwing load into an Outcome: a runtime_error becomes Missing instead of leaving
    // the call. The path is recorded in loaded either way.
    Outcome tryLoad(const std::string &path) override
    {
        try {
            load(path);
            return Outcome::Loaded;
        } catch (const std::runtime_error &) {
            return Outcome::Missing;
        }
    }
    // Every path handed to load or tryLoad, in call order, including the ones that failed;
    // answersLookedBackAt compares its first entry with the first answer's picture.
    std::vector<std::string> loaded;
    // Paths whose load throws; failAll makes every path fail whatever this set holds.
    std::set<std::string> failing;
    bool failAll = false;
};

// Twelve level-2 birds, to leave room for a shorter round.
std::vector<TestBird> TwelveBirds()
{
    // The loop runs from 'A' to 'L', giving VogelA to VogelL; each record repeats its name in the
    // first two fields and carries level code "2".
    std::vector<TestBird> birds;
    for (char letter = 'A'; letter < 'A' + 12; ++letter) {
        const std::string name = std::string("Vogel") + letter;
        birds.push_back({name, name, "Bird " + std::string(1, letter), "", "2", ""});
    }
    return birds;
}

// Members are built in declaration order, so folder and pictures exist before session's
// initializer reads pictures and folder.path().
struct Session
{
    // Calls create(1) before any action is played; failedStartUp shows create can throw, and here
    // that would leave the constructor.
    explicit Session(const std::vector<TestBird> &birds = GardenBirds()) : folder(birds, false)
    {
        session.create(1);
    }
    // Position of name in the current answer list; std::find yields end() for a name not listed,
    // so the result is then the list's size.
    int indexOf(const std::string &name) const
    {
        const std::vector<std::string> &items = *session.view().answers;
        return int(std::find(items.begin(), items.end(), name) - items.begin());
    }
    // The right answer is the index of the current bird's display name. A wrong answer is index 0,
    // which answersLookedBackAt shows to be "-Keine Antwort-", naming no bird.
    void answerRight() { session.startButton(indexOf(session.displayName(session.quiz().currentBird))); }
    void answerWrong() { session.startButton(0); }
    // QVERIFY returns from this function when no box is pending, so messageClosed never gets an
    // empty optional. Handing the taken box back lets the session do what closing it completes,
    // for example ending the quiz.
    void closeBox()
    {
        const std::optional<MessageView> message = session.takeMessage();
        QVERIFY(message);
        session.messageClosed(*message);
    }
    // Plays the actions one letter each: S start button, R right answer, W wrong answer (both with the start
    // button), N "Neuer Quiz", D "Vogel-Diashow", P pause, T timer, C close the box, M "Falsche wiederholen", 1 level 1.
    void play(const QString &actions)
    {
        // An unknown letter triggers QFAIL, which returns from play, so the letters after it are
        // never played.
        for (QChar action : actions) {
            switch (action.toLatin1()) {
            case 'S':
                // Passes whatever answer the view holds as chosen. At "Start" or "Frage" this asks
                // the next question, and at "Antwort" it judges even when nothing was chosen, as
                // returnJudgesOnlyAChosenAnswer checks.
                session.startButton(session.view().chosenAnswer);
                break;
            case 'R':
                answerRight();
                break;
            case 'W':
                answerWrong();
                break;
            case 'N':
                session.newQuiz();
                break;
            case 'D':
                session.startShow();
                break;
            case 'P':
                session.pauseButton();
                break;
            case 'T':
                session.timerTick();
                break;
            case 'C':
                closeBox();
                break;
            case 'M':
                session.repeatMissed();
                break;
            case '1':
                session.chooseLevel('1');
                break;
            default:
                QFAIL("unknown action");
            }
        }
    }

    // The folder holds the session's data files; session is built from its path and the fake
    // pictures.
    BirdFolder folder;
    FakePictures pictures;
    QuizSession session{pictures, ",", folder.path().toStdString()};
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts a fresh Session, plays its letters and expects the view's flags and any
    // pending box. With GardenBirds a quiz has four questions ("Vogel 1 / 4"), so "SRSWSRSR"
    // answers all four. The fourth answer leaves the end box pending while the caption still reads
    // "Antwort", and only "C" locks the start button.
    void phases_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("choices"); // players, level and language
        QTest::addColumn<bool>("showOn");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<QString>("box"); // the title of the box waiting to be shown
        // box defaults to "", meaning no box is waiting; phases compares it with a null QString,
        // which QString treats as equal to an empty one.
        const auto row = [](const char *name, const char *actions, const char *caption, bool startEnabled,
                            bool settings, bool choices, bool showOn, bool timer, const char *box = "") {
            QTest::newRow(name) << actions << caption << startEnabled << settings << choices << showOn
                                << timer << box;
        };
        row("after start-up", "", "Start", true, true, true, false, false);
        row("Start asks", "S", "Antwort", true, false, true, false, false);
        row("Antwort judges", "SR", "Frage", true, false, true, false, false);
        row("Frage asks again", "SRS", "Antwort", true, false, true, false, false);
        row("last answer: box first", "SRSWSRSR", "Antwort", true, false, true, false, false,
            "Ende dieses Quizes");
        row("last answer: after the box", "SRSWSRSRC", "Antwort", false, true, true, false, false);
        row("Neuer Quiz after the end", "SRSWSRSRCN", "Start", true, true, true, false, false);
        row("Neuer Quiz in a question",
            "SRS"
            "N",
            "Start", true, true, true, false, false);
        // A show turns the timer on and locks players, level and language, while the other
        // settings stay open.
        row("slide show", "D", "Stop", true, true, false, true, true);
        row("paused", "DP", "Stop", true, true, false, true, false);
        row("continued", "DPP", "Stop", true, true, false, true, true);
        // One tick, then Stop: the end box comes before the show turns off.
        row("Stop: box first", "DTS", "Stop", true, true, false, true, false, "Ende der Diashow");
        row("Stop: after the box", "DTSC", "Stop", false, true, true, false, false);
        // The slide heading's number equals the ticks so far (four ticks give "Vogel 4 / 4" in
        // showBehindStartOnAnotherLevel), so with four birds the fifth tick ends the show.
        row("natural end: box first", "DTTTTT", "Stop", true, true, false, true, false, "Ende der Diashow");
        row("natural end: choices stay locked", "DTTTTTC", "Stop", false, true, false, false, false);
        // "Neuer Quiz" puts "Start" on the button, but the show keeps running behind it.
        row("Neuer Quiz during a show", "DTN", "Start", true, true, true, true, true);
        row("a quiz ends a running show", "DTNS", "Antwort", true, false, true, false, false);
        row("a quiz ends a paused show", "DTPNS", "Antwort", true, false, true, false, false);
        row("a show starts afresh during a show", "DTPD", "Stop", true, true, false, true, true);
        // Five ticks in all, one before N and four after, so the show behind Start runs out on the
        // last one.
        row("a show behind Start runs out: box first", "DTNTTTT", "Start", true, true, true, true, false,
            "Ende der Diashow");
        row("a show behind Start runs out: Start waits for Neuer Quiz", "DTNTTTTC", "Start", false, true, true,
            false, false);
        row("Neuer Quiz after a show behind Start ran out", "DTNTTTTCN", "Start", true, true, true, false,
            false);
        row("a show after a stopped show", "DTSCD", "Stop", true, true, false, true, true);
        row("Neuer Quiz after a stopped show", "DTSCN", "Start", true, true, true, false, false);
        row("Neuer Quiz after a show ran out", "DTTTTTCN", "Start", true, true, true, false, false);
        row("a show ends a quiz", "SRD", "Stop", true, true, false, true, true);
        // Once the quiz has ended, the disabled button changes nothing until "Neuer Quiz".
        row("Start does nothing after the end", "SRSWSRSRCS", "Antwort", false, true, true, false, false);
        row("Stop does nothing after the stop", "DTSCS", "Stop", false, true, true, false, false);
    }
    // The view is compared before takeMessage, which removes the pending box, so the "box" column
    // is checked last.
    void phases()
    {
        QFETCH(QString, actions);
        Session s;
        s.play(actions);
        const SessionView view = s.session.view();
        QTEST(QString::fromStdString(view.startCaption), "caption");
        QTEST(view.startEnabled, "startEnabled");
        QTEST(view.settingsEnabled, "settings");
        QTEST(view.choicesEnabled, "choices");
        QTEST(view.showOn, "showOn");
        QTEST(view.timerRunning, "timer");
        const std::optional<MessageView> box = s.session.takeMessage();
        QTEST(box ? QString::fromStdString(box->title) : QString(), "box");
    }

    // A show that runs on after "Neuer Quiz" steps through the level it started with, and ends early when a
    // level with fewer birds is chosen meanwhile.
    void showBehindStartOnAnotherLevel_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("slides");
        // Both rows tick four times in all yet expect different headings: "DTNTTT" reaches "Vogel
        // 4 / 4", and "DTN1T" stays at slide 2 because level 1 is chosen. The total stays 4, the
        // count of the level the show started with.
        QTest::newRow("same level") << "DTNTTT" << 4;
        QTest::newRow("level with fewer birds") << "DTN1T" << 2;
    }
    void showBehindStartOnAnotherLevel()
    {
        QFETCH(QString, actions);
        QFETCH(int, slides);
        Session s;
        s.play(actions);
        // No end box yet: the show ends only on the tick played next.
        QVERIFY(!s.session.takeMessage());
        QCOMPARE(QString::fromStdString(s.session.view().slideHeading), QString("DIASHOW: Vogel %1 / 4").arg(slides));
        s.play("T");
        const std::optional<MessageView> box = s.session.takeMessage();
        QVERIFY(box && box->after == MessageView::After::ShowEnded);
    }

    // A setting whose menu the view shows unavailable changes nothing; one it shows available changes.
    void settingsLockFollowsTheView_data() { phases_data(); }
    // Reuses every row of phases_data. For each choice a fresh session plays the row's actions and
    // then makes the choice. Each value picked differs from its start-up mark (players 1, level
    // '2', German, interval 1500), so an available menu must show a change and a locked one must
    // show none.
    void settingsLockFollowsTheView()
    {
        QFETCH(QString, actions);
        struct Choice
        {
            const char *name;
            std::function<void(QuizSession &)> choose;
            std::function<bool(const SessionView &)> available;
        };
        // Players, level and language also need choicesEnabled, which a running show turns off;
        // the other settings need only settingsEnabled.
        const auto settings = [](const SessionView &v) { return v.settingsEnabled; };
        const auto choices = [](const SessionView &v) { return v.settingsEnabled && v.choicesEnabled; };
        const std::vector<Choice> all{
            {"players", [](QuizSession &q) { q.choosePlayers(2); }, choices},
            {"level", [](QuizSession &q) { q.chooseLevel('1'); }, choices},
            {"language", [](QuizSession &q) { q.chooseLanguage(false); }, choices},
            {"short names", [](QuizSession &q) { q.toggleShortNames(); },
             [](const SessionView &v) { return v.settingsEnabled && v.shortNamesAvailable; }},
            {"simplified English", [](QuizSession &q) { q.toggleSimplifiedEnglish(); }, settings},
            {"interval", [](QuizSession &q) { q.chooseInterval(3000); }, settings},
            {"questions", [](QuizSession &q) { q.chooseQuestionLimit(10); }, settings},
        };
        for (const Choice &choice : all) {
            Session s;
            s.play(actions);
            const SessionView before = s.session.view();
            // The answer list's revision also counts as a change, for choices that may alter the
            // listed names rather than a mark.
            const int answersBefore = before.answersRevision;
            choice.choose(s.session);
            const SessionView after = s.session.view();
            const bool changed = after.playersMarked != before.playersMarked ||
                                 after.levelMarked != before.levelMarked ||
                                 after.germanMarked != before.germanMarked ||
                                 after.shortNamesMarked != before.shortNamesMarked ||
                                 after.simplifiedEnglishMarked != before.simplifiedEnglishMarked ||
                                 after.intervalMs != before.intervalMs ||
                                 after.questionLimitMarked != before.questionLimitMarked ||
                                 after.answersRevision != answersBefore;
            QVERIFY2(changed == choice.available(before), choice.name);
        }
    }

    // "Einstellungen zurücksetzen" is locked exactly where the settings are: during a quiz it changes nothing.
    void resetFollowsTheLock_data() { phases_data(); }
    void resetFollowsTheLock()
    {
        QFETCH(QString, actions);
        Session s;
        // The interval is set to 3000 first, so a reset that acts is seen as the return to 1500,
        // and a locked one leaves 3000.
        s.session.chooseInterval(3000);
        s.play(actions);
        const SessionView before = s.session.view();
        // resetSettings reports whether it acted, which must match the lock shown before.
        QCOMPARE(s.session.resetSettings("Spieler 1", "Spieler 2"), before.settingsEnabled);
        QCOMPARE(s.session.view().intervalMs, before.settingsEnabled ? 1500 : before.intervalMs);
    }

    // The window's title says which round is on view, from its start to "Neuer Quiz".
    void windowTitle()
    {
        Session s;
        QCOMPARE(s.session.view().windowTitle, std::string("Tirilo"));
        // Four wrong answers end the quiz; after the box closes, the title still names the
        // ordinary round.
        s.play("SWSWSWSWC");
        QCOMPARE(s.session.view().windowTitle, std::string("Tirilo"));
        s.play("M");
        QCOMPARE(s.session.view().windowTitle, std::string("Tirilo – Wiederholung"));
        // All four birds of the repeat round are answered right and the box is closed; the title
        // keeps naming the repeat until "Neuer Quiz".
        s.play("RSRSRSRC");
        QCOMPARE(s.session.view().windowTitle, std::string("Tirilo – Wiederholung"));
        s.play("N");
        QCOMPARE(s.session.view().windowTitle, std::string("Tirilo"));
    }

    // The end box says where a new quiz starts, and its result counts each player's answers.
    void endBoxAndResult()
    {
        Session s;
        s.session.choosePlayers(2);
        // Turns alternate between player 1 and player 2, so R, W, W, R gives each player one right
        // answer out of two, and the misses set missed.
        s.play("SRSWSWSR");
        const std::optional<MessageView> box = s.session.takeMessage();
        QVERIFY(box && box->result);
        QCOMPARE(box->text, std::string("Im Menü \"Datei\" kann ein neuer Quiz gestartet werden"));
        QCOMPARE(box->result->players, 2);
        QCOMPARE(box->result->right1, 1);
        QCOMPARE(box->result->asked1, 2);
        QCOMPARE(box->result->right2, 1);
        QCOMPARE(box->result->asked2, 2);
        QVERIFY(box->result->missed);
    }

    void resultText_data()
    {
        QTest::addColumn<QuizResult>("result");
        QTest::addColumn<QString>("lines");
        // Values read as players, right1, asked1, right2, asked2, missed, as the expected lines
        // show. Percentages use the "," separator passed to QuizResultText. For example, 2 of 3 is
        // 66.666…, shown as "66,67".
        QTest::newRow("one player") << QuizResult{1, 19, 20, 0, 0, true} << "Anna: 19 von 20 richtig (95 %)";
        QTest::newRow("two players, one wins")
            << QuizResult{2, 3, 5, 4, 5, true}
            << "Anna: 3 von 5 richtig (60 %)\nBen: 4 von 5 richtig (80 %)\nBen gewinnt.";
        QTest::newRow("two players, a tie")
            << QuizResult{2, 2, 3, 2, 3, false}
            << "Anna: 2 von 3 richtig (66,67 %)\nBen: 2 von 3 richtig (66,67 %)\nUnentschieden.";
        // A player asked nothing gets no percentage, and a lone right answer wins.
        QTest::newRow("two players, one bird: the second never asked")
            << QuizResult{2, 1, 1, 0, 0, false}
            << "Anna: 1 von 1 richtig (100 %)\nBen: 0 von 0 richtig\nAnna gewinnt.";
        // The winner goes by score, not by count of right answers: 2/2 and 1/1 are both 100 %,
        // which is a tie.
        QTest::newRow("unequal rounds, equal scores: a tie")
            << QuizResult{2, 2, 2, 1, 1, false}
            << "Anna: 2 von 2 richtig (100 %)\nBen: 1 von 1 richtig (100 %)\nUnentschieden.";
        QTest::newRow("fewer right answers, the better score")
            << QuizResult{2, 2, 3, 1, 1, true}
            << "Anna: 2 von 3 richtig (66,67 %)\nBen: 1 von 1 richtig (100 %)\nBen gewinnt.";
        // 6667/10000 is 66.67 %, which shows the same as 2/3, so the shown values tie.
        QTest::newRow("scores apart only beyond the digits shown: a tie")
            << QuizResult{2, 2, 3, 6667, 10000, true}
            << "Anna: 2 von 3 richtig (66,67 %)\nBen: 6667 von 10000 richtig (66,67 %)\nUnentschieden.";
        // 1/64 is 1.5625 %, shown as "1,563", against 1562/100000 = "1,562": the shown digits
        // differ, so Anna wins.
        QTest::newRow("scores apart in the last digit shown")
            << QuizResult{2, 1, 64, 1562, 100000, true}
            << "Anna: 1 von 64 richtig (1,563 %)\nBen: 1562 von 100000 richtig (1,562 %)\nAnna gewinnt.";
    }
    void resultText()
    {
        QFETCH(QuizResult, result);
        QFETCH(QString, lines);
        const QString text = QString::fromStdString(QuizResultText(result, "Anna", "Ben", ","));
        // The player lines are followed by a blank line and then the hints; the "Falsche
        // wiederholen" hint must appear exactly when result.missed is set.
        QVERIFY2(text.startsWith(lines + "\n\n"), qPrintable(text));
        QVERIFY(text.contains("„Rückblick …“ (Strg+R)"));
        QCOMPARE(text.contains("„Falsche wiederholen“ (Strg+Umschalt+N)"), result.missed);
    }

    // A picture that fails at "Start" leaves the quiz begun and its bird passed over, but nothing counted.
    void failedPicture()
    {
        Session s;
        s.pictures.failAll = true;
        // The exception leaves startButton, yet the quiz counts as begun: the settings lock and
        // the failed bird is marked shown, while nothing is counted and the caption stays "Start".
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, s.session.startButton(0));
        SessionView view = s.session.view();
        QCOMPARE(view.startCaption, std::string("Start"));
        QVERIFY(!view.settingsEnabled);
        QCOMPARE(s.session.quiz().asked1, 0);
        QCOMPARE(view.quizHeading, std::string());
        const int failed = s.session.quiz().currentBird;
        QVERIFY(s.session.shown()[std::size_t(failed)]);
        QCOMPARE(view.picture.kind, PictureView::Kind::Empty);

        s.pictures.failAll = false;
        // With loading working again, the next "Start" asks a different bird as question 1 of 4.
        s.play("S");
        view = s.session.view();
        QCOMPARE(view.quizHeading, std::string("QUIZ: Vogel 1 / 4"));
        QVERIFY(s.session.quiz().currentBird != failed);
        QCOMPARE(view.picture.kind, PictureView::Kind::Loaded);
        // Three birds are left for four questions: the quiz ends when they run out.
        s.play("RSRSR");
        QVERIFY(!s.session.takeMessage());
        s.play("S");
        const std::optional<MessageView> box = s.session.takeMessage();
        QVERIFY(box && box->after == MessageView::After::QuizEnded);
        QVERIFY(!box->result->missed);
        // Never listed: a question whose picture failed was never counted.
        QCOMPARE(view.answered->size(), std::size_t(3));
    }

    // A start-up whose data files fail leaves no values behind the default marks, and the heading "QUIZ".
    void failedStartUp()
    {
        BirdFolder empty;
        FakePictures pictures;
        QuizSession session(pictures, ",", "/nowhere");
        // Nothing exists at "/nowhere", so create throws. The marks then show defaults (players 1,
        // level '2', German) while the settings themselves hold 0, '\0' and Unset.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, session.create(1));
        const SessionView view = session.view();
        QCOMPARE(view.quizHeading, std::string("QUIZ"));
        QCOMPARE(view.startCaption, std::string("Start"));
        QVERIFY(view.answers->empty());
        QCOMPARE(view.chosenAnswer, -1);
        QCOMPARE(view.playersMarked, 1);
        QCOMPARE(view.levelMarked, '2');
        QVERIFY(view.germanMarked);
        QCOMPARE(session.settings().players, 0);
        QCOMPARE(session.settings().level, '\0');
        QCOMPARE(session.settings().language, Language::Unset);
        // Start with no birds loaded opens a box about the data files that names the folder in
        // quotes.
        session.startButton(-1);
        const std::optional<MessageView> box = session.takeMessage();
        QVERIFY(box && box->aboutDataFiles);
        QVERIFY(QString::fromStdString(box->text).startsWith("Es wurden keine Vögel geladen"));
        QVERIFY(QString::fromStdString(box->text).contains("„/nowhere“"));
    }

    // Records without a valid level code (junk, or a cut file) say the files are damaged, not the group
    // empty.
    void damagedDataFiles_data()
    {
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("startsWith");
        // A single bird whose level field is "Qz", not a valid code, reads as damaged files; a
        // valid code "3" with no bird on the chosen level reads as an empty group.
        QTest::newRow("no bird has a level") << "Qz"
                                             << "Die Dateien „tirilo.dat“ und „avikon.dat“ im Ordner";
        QTest::newRow("birds of other levels") << "3"
                                               << "Die gewählte Gruppe enthält keine Vögel.";
    }
    void damagedDataFiles()
    {
        QFETCH(QString, levels);
        QFETCH(QString, startsWith);
        Session s({{"Amsel", "Amsel", "Blackbird", "", levels.toStdString(), ""}});
        s.play("S");
        const std::optional<MessageView> box = s.session.takeMessage();
        QVERIFY(box);
        QVERIFY2(QString::fromStdString(box->text).startsWith(startsWith), box->text.c_str());
        // In both cases no quiz begins, so the caption stays "Start".
        QCOMPARE(s.session.view().startCaption, std::string("Start"));
    }

    // Return in the list judges only an answer chosen for this question; a click on "Antwort" judges anyway.
    void returnJudgesOnlyAChosenAnswer()
    {
        Session s;
        s.play("SR");
        s.play("S");
        // Nothing has been chosen for this new question, so Return with the view's chosen answer
        // judges nothing and the caption stays "Antwort".
        s.session.returnInList(s.session.view().chosenAnswer);
        QCOMPARE(s.session.view().startCaption, std::string("Antwort"));
        s.session.chooseAnswer(2);
        s.session.returnInList(2);
        QCOMPARE(s.session.view().startCaption, std::string("Frage"));
        // With the caption at "Frage", Return asks the next question.
        s.session.returnInList(2); // the next question
        QCOMPARE(s.session.view().startCaption, std::string("Antwort"));
        s.play("S");
        QCOMPARE(s.session.view().startCaption, std::string("Frage"));
    }

    void questionLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("questions");
        // A limit of 0 asks all twelve, and 20 is capped at the twelve available. With two players
        // the 10 counts questions in all, not per player.
        QTest::newRow("all of twelve") << 0 << 1 << 12;
        QTest::newRow("10 of twelve") << 10 << 1 << 10;
        QTest::newRow("20 of twelve: all") << 20 << 1 << 12;
        QTest::newRow("10 of twelve, two players") << 10 << 2 << 10;
    }
    void questionLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, players);
        QFETCH(int, questions);
        std::set<int> drawn;
        // Over a few quizzes a shorter round draws among all twelve, not just the first ten.
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            Session s(TwelveBirds());
            s.session.seed(seed);
            s.session.choosePlayers(players);
            s.session.chooseQuestionLimit(limit);
            s.play("S");
            // Starts at 1 because "S" already asked the first question; each pass answers it and
            // either stops at the end box or asks the next.
            int asked = 1;
            for (;;) {
                drawn.insert(s.session.quiz().currentBird);
                s.answerRight();
                if (s.session.takeMessage())
                    break;
                s.play("S");
                ++asked;
            }
            QCOMPARE(asked, questions);
            QCOMPARE(s.session.quiz().questionTotal, questions);
        }
        QCOMPARE(int(drawn.size()), 12);
    }

    // The missed birds, of either player, come again in a round of their own, until none is left.
    void roundOfTheMissed_data()
    {
        QTest::addColumn<int>("players");
        QTest::newRow("one player") << 1;
        QTest::newRow("two players") << 2;
    }
    void roundOfTheMissed()
    {
        QFETCH(int, players);
        Session s;
        s.session.choosePlayers(players);
        QVERIFY(!s.session.view().repeatAvailable);
        // Wrong on questions 1 and 3, which are player 1's turns, so both missed birds belong to
        // player 1 in either row.
        s.play("SWSRSWSR");
        // While the end box is open the repeat is not offered; closing it makes it available.
        QVERIFY(!s.session.view().repeatAvailable); // not while the end box is open
        s.play("C");
        QVERIFY(s.session.view().repeatAvailable);
        std::vector<int> missed;
        for (const PlannedQuestion &question : s.session.missedBirds()) {
            QCOMPARE(question.player, 1);
            missed.push_back(question.bird);
        }
        QCOMPARE(missed.size(), std::size_t(2));
        s.play("N"); // "Neuer Quiz" keeps them
        QVERIFY(s.session.view().repeatAvailable);

        // The repeat round asks only the two missed birds and locks the settings.
        s.play("M");
        SessionView view = s.session.view();
        QCOMPARE(view.quizHeading, std::string("QUIZ: Vogel 1 / 2"));
        QVERIFY(!view.settingsEnabled);
        QVERIFY(!view.repeatAvailable);
        // std::count is nonzero only when the bird asked is one of the missed ones.
        QVERIFY(std::count(missed.begin(), missed.end(), s.session.quiz().currentBird));
        const int first = s.session.quiz().currentBird;
        // Missing the first bird again and moving on asks the other missed bird.
        s.play("WS");
        QVERIFY(std::count(missed.begin(), missed.end(), s.session.quiz().currentBird));
        QVERIFY(s.session.quiz().currentBird != first);
        s.play("RC");
        // Only the bird missed again stays listed, still as player 1's.
        QCOMPARE(s.session.missedBirds(), (std::vector<PlannedQuestion>{{1, first}}));
        QVERIFY(s.session.view().repeatAvailable);

        // Second round: one bird; with two players player 1 asks it all the same.
        s.play("M");
        QCOMPARE(s.session.view().quizHeading, std::string("QUIZ: Vogel 1 / 1"));
        QCOMPARE(s.session.quiz().currentBird, first);
        QVERIFY(s.session.quiz().player1sTurn());
        s.play("RC");
        QVERIFY(s.session.missedBirds().empty());
        QVERIFY(!s.session.view().repeatAvailable);
    }

    // With two players each is asked the birds they missed themselves, in turns, player 1 first; when one
    // list runs out the other player goes on. The quiz's answers alternate: player 1, 2, 1, 2, ...
    void eachPlayerRepeatsTheirOwn_data()
    {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("turns");
        // Quiz answers alternate p1, p2, p1, p2. For example, "SWSWSWSR" has player 1 missing
        // questions 1 and 3 and player 2 question 2, so the repeat asks 1, 2 and then 1 again once
        // player 2's list is empty.
        QTest::newRow("one miss each") << "SWSWSRSR" << "12";
        QTest::newRow("player 1 missed more") << "SWSWSWSR" << "121";
        QTest::newRow("player 2 missed more") << "SWSWSRSW" << "122";
        QTest::newRow("only player 2 missed") << "SRSWSRSW" << "22";
    }
    void eachPlayerRepeatsTheirOwn()
    {
        QFETCH(QString, quiz);
        QFETCH(QString, turns);
        Session s;
        s.session.choosePlayers(2);
        s.play(quiz);
        // Indexed directly by the player number, 1 or 2.
        std::vector<int> missedBy[3];
        for (const AnsweredQuestion &answer : *s.session.view().answered)
            if (!answer.right)
                missedBy[answer.player].push_back(answer.bird);
        // Closing the end box before "M" is what makes the repeat available.
        s.play("CM");
        QCOMPARE(s.session.view().windowTitle, std::string("Tirilo – Wiederholung"));
        for (int question = 0; question < turns.size(); ++question) {
            const int player = turns[question].digitValue();
            QCOMPARE(s.session.view().quizHeading,
                     "QUIZ: Vogel " + std::to_string(question + 1) + " / " + std::to_string(turns.size()));
            QCOMPARE(s.session.view().player1sTurn, player == 1);
            std::vector<int> &own = missedBy[player];
            // Erasing the bird once asked keeps it from counting for a second turn of the same
            // player.
            const auto asked = std::find(own.begin(), own.end(), s.session.quiz().currentBird);
            QVERIFY2(asked != own.end(), "a bird this player did not miss");
            own.erase(asked);
            // After the last question only "R" is played, so the end box stays pending for the
            // check below.
            s.play(question + 1 < turns.size() ? "RS" : "R");
        }
        // Looked back at and scored as a quiz: each answer under the player it was asked of.
        const std::vector<AnsweredQuestion> &answered = *s.session.view().answered;
        QCOMPARE(int(answered.size()), turns.size());
        for (int question = 0; question < turns.size(); ++question)
            QCOMPARE(answered[std::size_t(question)].player, turns[question].digitValue());
        const std::optional<MessageView> box = s.session.takeMessage();
        QVERIFY(box && box->result);
        QCOMPARE(box->result->asked1, int(turns.count('1')));
        QCOMPARE(box->result->asked2, int(turns.count('2')));
        // Every repeat answer was right, so the two players' right answers add up to the number of
        // turns.
        QCOMPARE(box->result->right1 + box->result->right2, int(turns.size()));
    }

    // Every answer is listed in the order asked; a wrong one naming a bird of the level shows that bird too.
    void answersLookedBackAt()
    {
        Session s;
        s.session.choosePlayers(2);
        // No answers yet, so there is nothing to look back at.
        QVERIFY(!s.session.view().reviewAvailable);
        s.play("S");
        const int asked = s.session.quiz().currentBird;
        // Picks bird 1 or 2, whichever is not the one asked, so the wrong answer names another
        // bird of the level.
        const std::string other = s.session.displayName(asked == 1 ? 2 : 1);
        s.session.startButton(s.indexOf(other));
        // Player 2's answer is index 0, "-Keine Antwort-", which names no bird, so it has no
        // confused picture.
        s.play("SW");
        const SessionView view = s.session.view();
        QVERIFY(view.reviewAvailable);
        QVERIFY(view.answeredByTwo);
        QCOMPARE(view.answered->size(), std::size_t(2));
        const AnsweredQuestion &first = (*view.answered)[0];
        QCOMPARE(first.bird, asked);
        QCOMPARE(first.namedBird, asked == 1 ? 2 : 1);
        QCOMPARE(first.name, s.session.displayName(asked));
        QCOMPARE(first.answer, other);
        QVERIFY(!first.right);
        QCOMPARE(first.player, 1);
        QCOMPARE(first.picture, s.pictures.loaded[0]);
        // The confused picture is the picture path of the named bird's German name.
        QCOMPARE(QString::fromStdString(first.confusedPicture),
                 BirdFolder::picturePath(s.session.levelBirds()[asked == 1 ? 2 : 1].Name.value()));
        const AnsweredQuestion &second = (*view.answered)[1];
        QCOMPARE(second.player, 2);
        QCOMPARE(second.answer, std::string("-Keine Antwort-"));
        QCOMPARE(second.namedBird, -1);
        QVERIFY(second.confusedPicture.empty());
        // The list stays after "Neuer Quiz" and goes with the next "Start".
        s.play("N");
        QCOMPARE(s.session.view().answered->size(), std::size_t(2));
        s.play("S");
        QVERIFY(s.session.view().answered->empty());
    }
};

// Builds a main with a QCoreApplication only, since the session is tested without a window.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
