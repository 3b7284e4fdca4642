#pragma once

#include "QuizSession.h"
#include "StoredProgress.h"
#include "WindowPictures.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class AnswerListModel;
class QTimer;
class PlayerNameCompletion;
class ProgressMenu;
class SettingsKeeper;
class ReviewWindow;
class WindowZoom;
struct TfTLProbe;
namespace Ui {
class TfTL;
}

// The one main window: its components (from TfTL.ui, each with its object name) and the handlers of their
// events. Each handler hands its event to the session with plain values and draws the session's view; the
// session decides. The entries of "Datei" about the players' progress and the settings kept between runs are
// objects of their own, which the window owns and wires. Building it runs FormCreate, as starting the program
// does.
class TfTL : public QMainWindow
{
    Q_OBJECT

public:
    // Plays the birds of dataFolder: its data files and its "pics". The players' progress is kept in progressFile, or in the user's own store when empty. zoom: the
    // factor of setZoom, in force before FormCreate, so that a box it shows is drawn at it too.
    explicit TfTL(const QString &dataFolder, const QString &progressFile = {}, double zoom = 1.0,
                  QWidget *parent = nullptr);
    ~TfTL() override;
    // Draws the whole window factor times its designed size, for a projector; F11 toggles full screen.
    void setZoom(double factor);

    // Loads both catalogues, sets the defaults, selects level 2 and runs the New-quiz reset.
    void FormCreate();
    // "Neuer Quiz": abandons a quiz, clears the window's texts and picture, makes the settings available.
    void mFileNewClick();
    // "Falsche wiederholen": a quiz of the birds missed in the quiz that ended last.
    void mFileRepeatClick();
    // "Rückblick …": the window listing every answer of the last quiz.
    void mFileReviewClick();
    // "Vogel-Diashow": starts the slide show of the level's birds afresh.
    void mFileSlideshowClick();
    // "Verlassen": closes the window, which ends the program.
    void mFileExitClick();
    // The items of "Anzahl der Spieler" (mSettingsPlayers1, mSettingsPlayers2): item carries the count.
    void mSettingsPlayersClick(QAction *item);
    // The items of "Schwierigkeitsgrad" (mSettingsLevel1 to mSettingsLevel4, mSettingsLevelX): item carries
    // the level code.
    void mSettingsLevelClick(QAction *item);
    // The items of "Fragen" (mSettingsQuestionsAll, mSettingsQuestions10, mSettingsQuestions20): item carries
    // the count, 0 for all.
    void mSettingsQuestionsClick(QAction *item);
    // The items of "Sprache für Vögelnamen" (mSettingsLanguageGer, mSettingsLanguageEng).
    void mSettingsLanguageClick(QAction *item);
    // "Vögel-Kurznamen" and "Vereinfachte engl. Namen" on or off; the answer list is refilled.
    void mSettingsShortNamesClick();
    void mSettingsShortNamesEngClick();
    // The items of "Diashow Zeitintervall" (mSettingsSlideshow1 to mSettingsSlideshow4): item carries the
    // interval in milliseconds.
    void mSettingsSlideshowClick(QAction *item);
    // The help and about boxes.
    void mHelpHelpClick();
    void mHelpAboutClick();
    // "Funktionen und Tasten …": what the program offers beyond a quiz, and the keys that reach it.
    void mHelpKeysClick();
    // The start button: starts a quiz, asks, judges, or stops a slide show, as the session's round mode says.
    void btStartClick();
    // Pauses or continues the slide show.
    void btPauseClick();
    // One step of the slide show.
    void tiTLTimer();

protected:
    // Keeps the settings when a user closes the window.
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct TfTLProbe;

    // Hands the names typed into edName1 and edName2 to the session: whose progress is kept.
    void namePlayers();
    // A stored player renamed: where the old name is typed, the new one is, and the players are named again.
    void correctPlayerName(const QString &from, const QString &to);
    // The names typed of the players at the screen: the first, and the second where two play.
    QStringList playersAtScreen(int players) const;

    void bindHandlers();
    void bindProgressMenu();
    // Hands an event to the session, guarded, then draws; then shows the boxes the session asks for.
    void run(const std::function<void()> &event);
    void onGroupChosen(QActionGroup *group, void (TfTL::*handler)(QAction *));
    void showMessage(const MessageView &message);

    // Sets every control from the session's view.
    void draw();
    void drawMenus(const SessionView &view);
    // The round's name beside the heading, in full screen only: outside it the window's title says it.
    void drawRoundName(const SessionView &view);
    void drawPicture(const PictureView &picture);

    std::unique_ptr<Ui::TfTL> ui;
    QTimer *tiTL = nullptr;
    AnswerListModel *answers = nullptr; // the items of cobBirds
    ReviewWindow *review = nullptr;
    WindowZoom *zoom = nullptr;
    PlayerNameCompletion *playerNames = nullptr;
    ProgressMenu *progressMenu = nullptr;
    std::unique_ptr<SettingsKeeper> keptSettings;
    WindowPictures pictures;
    StoredProgress progress;
    QuizSession session;

    // The view drawn last: only what changed since is written again.
    std::optional<SessionView> drawnView;
    bool reviewCurrent = false; // the look back lists the answers drawn last
    bool drawing = false;       // the window, not the player, changes the list's selection
};

// The program's main window, set before FormCreate runs and cleared when the window goes.
extern TfTL *fTL;
