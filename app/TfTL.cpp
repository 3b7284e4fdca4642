/*
 * The quiz's main window turns each control's event into a call on QuizSession and then sets the
 * controls from the session's SessionView. Every event goes through run, which guards it and
 * draws. It then shows each message the session queues, drawing again after each one, and gives
 * the progress menu its turn. draw compares the new view with the one drawn last and rewrites only
 * the texts and heavy parts that changed. Construction wires the helpers, runs FormCreate and
 * restores the kept settings. The players are named once the first frame is up.
 */
#include "TfTL.h"

#include "AfterFirstFrame.h"
#include "AnswerListModel.h"
#include "BirdSource.h"
#include "Choices.h"
#include "Colours.h"
#include "DeliberateChoice.h"
#include "ErrorBox.h"
#include "ErrorDetails.h"
#include "HelpTexts.h"
#include "InformationBox.h"
#include "MenuItems.h"
#include "PlayerNameCompletion.h"
#include "ProgressMenu.h"
#include "ProgressTask.h"
#include "ProgressLocation.h"
#include "ReturnClicksButton.h"
#include "ReviewWindow.h"
#include "SettingsKeeper.h"
#include "WindowLayout.h"
#include "WindowZoom.h"
#include "ui_TfTL.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include <array>
#include <chrono>

// Set by the constructor and cleared only by the window it points at.
TfTL *fTL = nullptr;

namespace {

std::uint32_t TickCount()
{
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

} // namespace

// session is declared after pictures and progress, so both are built before the session that takes
// them. The session also gets the locale's decimal point and the data folder with native
// separators.
TfTL::TfTL(const QString &dataFolder, const QString &progressFile, double zoomFactor, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfTL>()), pictures(dataFolder.toStdString()),
      progress(progressFile.isEmpty() ? DefaultProgressFile() : progressFile.toStdString()),
      session(pictures, QLocale().decimalPoint().toStdString(),
              QDir::toNativeSeparators(dataFolder).toStdString(), &progress)
{
    fTL = this;
    PrepareTextFont(*this);
    ui->setupUi(this);
    // The whole answer list goes in at once: the combo box's own model makes an item object per name, which
    // at thousands of birds takes longer than a frame.
    answers = new AnswerListModel(this);
    ui->cobBirds->setModel(answers);
    ApplyFixedLayout(*ui, *this);
    zoom = new WindowZoom(this, ui->imBird);
    zoom->setZoom(zoomFactor);
    connect(new QShortcut(Qt::Key_F11, this), &QShortcut::activated, zoom, &WindowZoom::toggleFullScreen);
    // Entering or leaving full screen changes whether the round's name shows, so only that part is
    // drawn again.
    connect(zoom, &WindowZoom::fullScreenChanged, this, [this] { drawRoundName(session.view()); });
    tiTL = new QTimer(this);
    tiTL->setObjectName("tiTL");
    tiTL->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % late and break a show's rhythm
    // Set from the same value the first draw reads. That draw then finds the interval equal and
    // does not restart the countdown.
    tiTL->setInterval(session.view().intervalMs);
    // One runner is shared by the helpers, so their events are drawn, and their messages shown,
    // the same way as the window's own.
    const RunEvent runEvent = [this](const std::function<void()> &event) { run(event); };
    progressMenu = new ProgressMenu(this, session, progress, runEvent);
    keptSettings = std::make_unique<SettingsKeeper>(session, ui->edName1, ui->edName2, runEvent);
    // The stored players come through a lambda that reads progress when the completion calls it,
    // not from a copy made here.
    playerNames = new PlayerNameCompletion(this, {ui->edName1, ui->edName2}, [this] { return StoredPlayers(progress); });
    bindHandlers();
    // Given before FormCreate, so the folder is set before the first event reaches the session.
    progress.setDataFolder(session.folder());
    FormCreate();
    // After the start-up, through the session's own operations, so that what is restored obeys its rules.
    keptSettings->restore();
    // The players' memory is read once the window is on view: a large store need not delay the start.
    AfterFirstFrame(this, [this] { namePlayers(); });
}

TfTL::~TfTL()
{
    // Cleared only if it still points here, so a pointer to another window stays.
    if (fTL == this)
        fTL = nullptr;
    // A window torn down while a name box has the focus takes the focus away in QWidget's destructor, after
    // the session and the store are gone; the box's editingFinished must not reach them then.
    for (QLineEdit *name : {ui->edName1, ui->edName2})
        name->disconnect(this);
}

void TfTL::setZoom(double factor)
{
    zoom->setZoom(factor);
}

// Qt delivers a click of an item inside a disabled submenu, and a shortcut of one: the session's own guards
// keep such a click from changing anything, and drawing afterwards puts back a mark Qt may have flipped.
void TfTL::onGroupChosen(QActionGroup *group, void (TfTL::*handler)(QAction *))
{
    connect(group, &QActionGroup::triggered, this, handler);
}

void TfTL::bindHandlers()
{
    const auto bind = [this](QAction *item, void (TfTL::*handler)()) {
        connect(item, &QAction::triggered, this, handler);
    };
    bind(ui->mFileNew, &TfTL::mFileNewClick);
    bind(ui->mFileRepeat, &TfTL::mFileRepeatClick);
    bind(ui->mFileReview, &TfTL::mFileReviewClick);
    bindProgressMenu();
    // The reset belongs to SettingsKeeper, which runs it through the window's runner itself.
    connect(ui->mSettingsReset, &QAction::triggered, this, [this] { keptSettings->mSettingsResetClick(); });
    bind(ui->mFileSlideshow, &TfTL::mFileSlideshowClick);
    bind(ui->mFileExit, &TfTL::mFileExitClick);
    // Each group comes with its values, and each handler reads its item's value back through
    // QAction::data: a count of players, a level code as char, a question limit, a language flag
    // and an interval in milliseconds.
    onGroupChosen(Group(this, {ui->mSettingsPlayers1, ui->mSettingsPlayers2}, std::array{1, 2}),
                  &TfTL::mSettingsPlayersClick);
    onGroupChosen(Group(this,
                        {ui->mSettingsLevel1, ui->mSettingsLevel2, ui->mSettingsLevel3, ui->mSettingsLevel4,
                         ui->mSettingsLevelX},
                        LevelCodes),
                  &TfTL::mSettingsLevelClick);
    onGroupChosen(Group(this, {ui->mSettingsQuestionsAll, ui->mSettingsQuestions10, ui->mSettingsQuestions20},
                        QuestionLimits),
                  &TfTL::mSettingsQuestionsClick);
    onGroupChosen(Group(this, {ui->mSettingsLanguageGer, ui->mSettingsLanguageEng}, std::array{true, false}),
                  &TfTL::mSettingsLanguageClick);
    bind(ui->mSettingsShortNames, &TfTL::mSettingsShortNamesClick);
    bind(ui->mSettingsShortNamesEng, &TfTL::mSettingsShortNamesEngClick);
    onGroupChosen(Group(this,
                        {ui->mSettingsSlideshow1, ui->mSettingsSlideshow2, ui->mSettingsSlideshow3,
                         ui->mSettingsSlideshow4},
                        SlideIntervalsMs),
                  &TfTL::mSettingsSlideshowClick);
    bind(ui->mHelpHelp, &TfTL::mHelpHelpClick);
    bind(ui->mHelpAbout, &TfTL::mHelpAboutClick);
    bind(ui->mHelpKeys, &TfTL::mHelpKeysClick);
    connect(ui->btStart, &QPushButton::clicked, this, &TfTL::btStartClick);
    connect(ui->btPause, &QPushButton::clicked, this, &TfTL::btPauseClick);
    connect(tiTL, &QTimer::timeout, this, &TfTL::tiTLTimer);
    // While draw sets the index itself, drawing is true and the change is not taken as the
    // player's choice. This call goes straight to the session, not through run, so no draw follows
    // it.
    connect(ui->cobBirds, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!drawing)
            session.chooseAnswer(index);
    });
    // The name on view chosen again is an answer chosen for this question too.
    new DeliberateChoice(ui->cobBirds, [this](int index) { session.chooseAnswer(index); });
    // Return in the list answers only an answer chosen for this question; on a focused button it clicks it.
    new ReturnClicksButton(ui->btStart, {ui->cobBirds},
                           [this] { run([this] { session.returnInList(ui->cobBirds->currentIndex()); }); });
    new ReturnClicksButton(ui->btStart, {ui->btStart});
    new ReturnClicksButton(ui->btPause, {ui->btPause});
    // Finishing an edit in either name box names the players again, through run.
    for (QLineEdit *name : {ui->edName1, ui->edName2})
        connect(name, &QLineEdit::editingFinished, this, &TfTL::namePlayers);
}

void TfTL::bindProgressMenu()
{
    // Each connection uses menu as its context object, so Qt drops it when the menu is destroyed.
    ProgressMenu *menu = progressMenu;
    const auto bind = [menu](QAction *item, void (ProgressMenu::*handler)()) {
        connect(item, &QAction::triggered, menu, handler);
    };
    bind(ui->mFileDue, &ProgressMenu::mFileDueClick);
    connect(ui->mFile, &QMenu::aboutToShow, menu, &ProgressMenu::mFileAboutToShow);
    // Progress and deletion get the names typed of the players at the screen, one or two by the
    // marked player count, and progress also gets the current zoom.
    connect(ui->mFileProgress, &QAction::triggered, menu, [this] {
        progressMenu->mFileProgressClick(playersAtScreen(session.settings().playersMarked()), zoom->zoom());
    });
    bind(ui->mFileProgressExport, &ProgressMenu::mFileProgressExportClick);
    bind(ui->mFileSummaryExport, &ProgressMenu::mFileSummaryExportClick);
    bind(ui->mFileProgressImport, &ProgressMenu::mFileProgressImportClick);
    connect(ui->mFileProgressDelete, &QAction::triggered, menu, [this] {
        progressMenu->mFileProgressDeleteClick(playersAtScreen(session.settings().playersMarked()));
    });
    bind(ui->mFileProgressPlayers, &ProgressMenu::mFileProgressPlayersClick);
    // A rename corrects the name boxes and names the players again. A changed list of players
    // refreshes the completion.
    connect(menu, &ProgressMenu::playerRenamed, this, &TfTL::correctPlayerName);
    connect(menu, &ProgressMenu::playersChanged, playerNames, &PlayerNameCompletion::refresh);
}

// The draw inside the catch, followed by the rethrow, hands the error on to RunGuarded with the
// window already showing the state the failing step left.
void TfTL::run(const std::function<void()> &event)
{
    RunGuarded(this, QString::fromStdString(session.folder()), [&] {
        try {
            event();
        } catch (...) {
            // The error box shows over the state the failing step left.
            draw();
            throw;
        }
    });
    // Drawn once after the event, then again after each message closes, since messageClosed may
    // change the view. The loop ends when takeMessage returns no message.
    draw();
    while (const std::optional<MessageView> message = session.takeMessage()) {
        showMessage(*message);
        session.messageClosed(*message);
        draw();
    }
    // The progress menu comes last, after every message of this event has been shown.
    progressMenu->tellComplaint();
}

void TfTL::namePlayers()
{
    run([this] { session.namePlayers(ui->edName1->text().toStdString(), ui->edName2->text().toStdString()); });
}

// Only a box whose text is exactly the old name is changed. Naming the players and reloading their
// progress share one run, so one draw follows both.
void TfTL::correctPlayerName(const QString &from, const QString &to)
{
    for (QLineEdit *box : {ui->edName1, ui->edName2})
        if (box->text() == from)
            box->setText(to);
    run([this] {
        session.namePlayers(ui->edName1->text().toStdString(), ui->edName2->text().toStdString());
        session.reloadProgress();
    });
}

// Any count other than 2 gives only the first name.
QStringList TfTL::playersAtScreen(int players) const
{
    QStringList names{ui->edName1->text()};
    if (players == 2)
        names << ui->edName2->text();
    return names;
}

// A quiz result gets its extra text built from the names typed now and the locale's decimal point.
// A box about the data files gets the sample birds hint. Any other message has no extra text.
void TfTL::showMessage(const MessageView &message)
{
    QString informative;
    if (message.result)
        informative = QString::fromStdString(
            QuizResultText(*message.result, ui->edName1->text().toStdString(),
                           ui->edName2->text().toStdString(), QLocale().decimalPoint().toStdString()));
    else if (message.aboutDataFiles)
        informative = SampleBirdsHint();
    ShowInformation(this, QString::fromStdString(message.title), QString::fromStdString(message.text),
                    informative);
}

void TfTL::FormCreate()
{
    // Goes through run like every handler, so the first state is drawn and any start-up message is
    // shown.
    run([this] { session.create(TickCount()); });
}

void TfTL::mFileNewClick()
{
    run([this] { session.newQuiz(); });
}

void TfTL::mFileRepeatClick()
{
    run([this] { session.repeatMissed(); });
}

// Opening the look back is not a session event, so it skips run and draws directly.
void TfTL::mFileReviewClick()
{
    // Before the first answer there is nothing to look back at, and listing the question on view would
    // give its name away.
    if (!session.view().reviewAvailable) {
        draw();
        return;
    }
    // Made on first use and kept, so later clicks show the same window, with the same parent as
    // this one.
    if (!review)
        review = new ReviewWindow(this, session.folder());
    review->show();
    // Marking the list stale before draw makes draw list the answers even when the view has not
    // changed since the last draw.
    reviewCurrent = false;
    draw();
    // Raised and focused after draw, so it comes up already listing the answers.
    review->raise();
    review->activateWindow();
    review->focusFirstRow();
}

void TfTL::mFileSlideshowClick()
{
    run([this] { session.startShow(); });
}

void TfTL::mFileExitClick()
{
    // close sends a close event, so leaving through the menu saves the settings as well.
    close();
}

void TfTL::mHelpHelpClick()
{
    ShowInformation(this, QStringLiteral("\"Tirilo\" Hilfe"), HelpText(), {});
}

void TfTL::mHelpAboutClick()
{
    ShowInformation(this, QStringLiteral("Über \"Tirilo\""), AboutText(), {});
}

void TfTL::mHelpKeysClick()
{
    // The keys as the menu items have them, so that the box never names another.
    const auto keyOf = [](const QAction *item) {
        // PortableText gives the shortcut's text independent of the platform, not its native form.
        return GermanKeys(item->shortcut().toString(QKeySequence::PortableText));
    };
    // Full screen, the zoom option and the management of players have no shortcut on a menu item
    // to read, so their key column is written out. Rows with an empty third field show no
    // explanation.
    const std::vector<FunctionAndKey> rows{
        {QStringLiteral("Ganzer Bildschirm"), QStringLiteral("F11"),
         QStringLiteral("an und aus; das Fenster so groß, wie der Bildschirm es erlaubt")},
        {QStringLiteral("Für den Beamer"), QStringLiteral("tirilo --zoom 2"),
         QStringLiteral("alles doppelt so groß (Faktor 1 bis 4), auch über „Tirilo für den Beamer“ im "
                        "Anwendungsmenü; passt das Fenster nicht auf den Bildschirm, wird es so groß, wie es "
                        "passt")},
        {QStringLiteral("Rückblick"), keyOf(ui->mFileReview),
         QStringLiteral("jede Antwort des letzten Quiz mit Bild; Doppelklick zeigt sie groß")},
        {QStringLiteral("Falsche wiederholen"), keyOf(ui->mFileRepeat),
         QStringLiteral("ein Quiz mit den Vögeln, die zuletzt falsch benannt wurden")},
        {QStringLiteral("Fällige Vögel"), keyOf(ui->mFileDue),
         QStringLiteral("ein Quiz mit den Vögeln, die heute wieder an der Reihe sind")},
        {QStringLiteral("Fortschritt …"), keyOf(ui->mFileProgress),
         QStringLiteral("was ein Spieler gelernt hat: je Level, je Tag und je Vogel")},
        {QStringLiteral("Spieler verwalten …"), QStringLiteral("Menü „Datei“"),
         QStringLiteral("einen Spieler umbenennen oder mit einem anderen zusammenführen")},
        {QStringLiteral("Antworten"), QStringLiteral("Eingabetaste"),
         QStringLiteral("in der Namensliste, sobald für die Frage ein Name gewählt ist")},
        {QStringLiteral("Neuer Quiz"), keyOf(ui->mFileNew), {}},
        {QStringLiteral("Hilfe"), keyOf(ui->mHelpHelp), {}},
        {QStringLiteral("Verlassen"), keyOf(ui->mFileExit), {}},
    };
    ShowInformation(this, QStringLiteral("Funktionen und Tasten"), FunctionsAndKeysText(rows), {});
}

void TfTL::mSettingsPlayersClick(QAction *item)
{
    // The count is copied out of the item before run, so the event uses the item that was clicked.
    run([this, count = item->data().toInt()] { session.choosePlayers(count); });
}

void TfTL::mSettingsLevelClick(QAction *item)
{
    // The level code is read back as the char stored in the item's data.
    run([this, code = item->data().value<char>()] { session.chooseLevel(code); });
}

void TfTL::mSettingsQuestionsClick(QAction *item)
{
    run([this, count = item->data().toInt()] { session.chooseQuestionLimit(count); });
}

void TfTL::mSettingsLanguageClick(QAction *item)
{
    run([this, german = item->data().toBool()] { session.chooseLanguage(german); });
}

void TfTL::mSettingsShortNamesClick()
{
    run([this] { session.toggleShortNames(); });
}

void TfTL::mSettingsShortNamesEngClick()
{
    run([this] { session.toggleSimplifiedEnglish(); });
}

void TfTL::mSettingsSlideshowClick(QAction *item)
{
    run([this, milliseconds = item->data().toInt()] { session.chooseInterval(milliseconds); });
}

void TfTL::btStartClick()
{
    // The list's index is read when the event runs and handed to the session as a plain int.
    run([this] { session.startButton(ui->cobBirds->currentIndex()); });
}

void TfTL::btPauseClick()
{
    run([this] { session.pauseButton(); });
}

// Each timeout is one session step. Only draw sets the timer's interval and whether it runs.
void TfTL::tiTLTimer()
{
    run([this] { session.timerTick(); });
}

void TfTL::draw()
{
    const SessionView view = session.view();
    // Texts and the timer's interval are written when the session changed them, as the program always wrote
    // them: what a user typed into a box stays until the program has something new to say there.
    const auto changed = [&](auto SessionView::*field) {
        // With nothing drawn yet, every field counts as changed, so the first draw writes all of
        // them.
        return !drawnView || (*drawnView).*field != view.*field;
    };
    const auto text = [&](auto *control, std::string SessionView::*field) {
        if (changed(field))
            control->setText(QString::fromStdString(view.*field));
    };
    if (changed(&SessionView::windowTitle))
        setWindowTitle(QString::fromStdString(view.windowTitle));
    text(ui->btStart, &SessionView::startCaption);
    // Enabled states, colours and backgrounds are written on every draw. Only texts and the costly
    // parts go through changed.
    ui->btStart->setEnabled(view.startEnabled);
    text(ui->stQuiz, &SessionView::quizHeading);
    drawRoundName(view);
    text(ui->edAnswer, &SessionView::verdict);
    // Indexed by int(view.verdictColour): 0 gives the palette's text colour, 1 RightGreen and 2
    // WrongRed.
    const QColor verdictColours[] = {QPalette().color(QPalette::Text), RightGreen, WrongRed};
    SetTextColour(ui->edAnswer, verdictColours[int(view.verdictColour)]);
    text(ui->edAnswer2, &SessionView::rightName);
    text(ui->edScore1, &SessionView::score1);
    text(ui->edScore2, &SessionView::score2);
    // Only the player whose turn it is gets Aqua.
    SetBackground(ui->edName1, view.player1sTurn ? Aqua : QColor());
    SetBackground(ui->edName2, view.player1sTurn ? QColor() : Aqua);
    ui->edName2->setEnabled(view.player2Enabled);
    ui->edScore2->setEnabled(view.player2Enabled);
    // The guard covers the model refill too, as well as the index set after it.
    drawing = true;
    // Refilled only when the revision moved, since the whole list goes in at once.
    if (changed(&SessionView::answersRevision))
        answers->setTexts(view.answers);
    ui->cobBirds->setCurrentIndex(view.chosenAnswer);
    drawing = false;

    // The slide show's heading, name and pause button show only while the view says the show is
    // on.
    for (QWidget *control : {static_cast<QWidget *>(ui->stSlide), static_cast<QWidget *>(ui->edSlide),
                             static_cast<QWidget *>(ui->btPause)})
        control->setVisible(view.showOn);
    text(ui->stSlide, &SessionView::slideHeading);
    text(ui->edSlide, &SessionView::slideName);
    text(ui->btPause, &SessionView::pauseCaption);
    // QTimer restarts its countdown on every setInterval, even to the same value; only a new value may.
    if (changed(&SessionView::intervalMs) && tiTL->interval() != view.intervalMs)
        tiTL->setInterval(view.intervalMs);
    // A running timer keeps its countdown; a stopped one starts a full interval afresh.
    if (changed(&SessionView::timerRunning)) {
        if (!view.timerRunning)
            tiTL->stop();
        else if (!tiTL->isActive())
            tiTL->start();
    }
    // A picture is set again only when the view's picture changed, so an unchanged image is not
    // redrawn.
    if (changed(&SessionView::picture))
        drawPicture(view.picture);
    drawMenus(view);
    if (changed(&SessionView::questionSerial))
        // Typing a name's first letters finds it, and Return answers.
        ui->cobBirds->setFocus();
    // Listed only while visible, and then when the answered list changed or the window was marked
    // stale on opening. A hidden window is caught up the next time it opens, because opening
    // clears reviewCurrent.
    if (review && review->isVisible() && (changed(&SessionView::answeredRevision) || !reviewCurrent)) {
        // answeredByTwo, not the player count marked now, decides whether one name or two go with
        // the answers.
        review->list(view.quizSerial, *view.answered, playersAtScreen(view.answeredByTwo ? 2 : 1));
        reviewCurrent = true;
    }
    // Stored after everything is written, so the next draw compares against this one.
    drawnView = view;
}

// Reached from draw and from each full screen change, so it writes without comparing.
void TfTL::drawRoundName(const SessionView &view)
{
    ui->stRound->setText(QString::fromStdString(view.roundName));
    // Hidden outside full screen, and also when the round has no name.
    ui->stRound->setVisible(zoom->isFullScreen() && !view.roundName.empty());
}

void TfTL::drawMenus(const SessionView &view)
{
    SetMenuEnabled(ui->mSettings, view.settingsEnabled);
    for (QMenu *menu : {ui->mSettingsPlayers, ui->mSettingsLevel, ui->mSettingsLanguage})
        SetMenuEnabled(menu, view.choicesEnabled);
    ui->mSettingsPlayers1->setChecked(view.playersMarked == 1);
    ui->mSettingsPlayers2->setChecked(view.playersMarked == 2);
    // An item is checked when the value in its data matches the view's. For example,
    // questionLimitMarked 10 checks the item whose data is 10, and 0 checks the item for all
    // questions.
    for (QAction *item : ui->mSettingsLevel->actions())
        item->setChecked(item->data().value<char>() == view.levelMarked);
    for (QAction *item : ui->mSettingsQuestions->actions())
        item->setChecked(item->data().toInt() == view.questionLimitMarked);
    ui->mSettingsLanguageGer->setChecked(view.germanMarked);
    ui->mSettingsLanguageEng->setChecked(!view.germanMarked);
    ui->mSettingsShortNames->setChecked(view.shortNamesMarked);
    ui->mSettingsShortNames->setEnabled(view.shortNamesAvailable);
    ui->mSettingsShortNamesEng->setChecked(view.simplifiedEnglishMarked);
    // The interval marks follow intervalMs, the same value the timer is given.
    for (QAction *item : ui->mSettingsSlideshow->actions())
        item->setChecked(item->data().toInt() == view.intervalMs);
    ui->mFileReview->setEnabled(view.reviewAvailable);
    ui->mFileRepeat->setEnabled(view.repeatAvailable);
    // The due entry can be hidden, or shown but disabled. Its caption comes from the session on
    // every draw.
    ui->mFileDue->setVisible(view.dueShown);
    ui->mFileDue->setEnabled(view.dueAvailable);
    ui->mFileDue->setText(QString::fromStdString(view.dueCaption));
}

// A loaded picture is taken from pictures.last(), not read from path again. path only goes into
// the texts for a missing or unreadable picture.
void TfTL::drawPicture(const PictureView &picture)
{
    const QString path = QString::fromStdString(picture.path);
    switch (picture.kind) {
    case PictureView::Kind::Empty:
        ui->imBird->clear();
        break;
    case PictureView::Kind::Loaded:
        zoom->setPicture(pictures.last());
        break;
    case PictureView::Kind::Missing:
        ui->imBird->setText(QStringLiteral("Bild fehlt:\n") + path);
        break;
    case PictureView::Kind::Unreadable:
        ui->imBird->setText(QStringLiteral("Bild nicht lesbar:\n") + path);
        break;
    }
}

void TfTL::closeEvent(QCloseEvent *event)
{
    // Saved before the base handler, on every close event that reaches the window, including the
    // one sent by the exit item.
    keptSettings->save();
    QMainWindow::closeEvent(event);
}
