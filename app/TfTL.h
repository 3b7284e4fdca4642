#pragma once

#include "BirdCatalogues.h"
#include "Phase.h"
#include "Quiz.h"
#include "Settings.h"
#include "SlideShow.h"
#include "TTLRecord.h"
#include "ui_TfTL.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QActionGroup;
class QImage;
class QStringListModel;
class QTimer;
class WindowZoom;
struct TfTLProbe;

// The one main window: its components (from TfTL.ui, each under its own name), the handlers of their events
// and the state of a run. The handlers hand plain values to the rules (Settings, Quiz, SlideShow) and draw
// what these decided. Building it runs FormCreate, as starting the program does.
class TfTL : public QMainWindow, private Ui::TfTL
{
    Q_OBJECT

public:
    explicit TfTL(QWidget *parent = nullptr);
    ~TfTL() override;
    // Draws the whole window factor times its designed size, for a projector; F11 toggles full screen.
    void setZoom(double factor);

    // Loads both catalogues, sets the defaults, selects level 2 and runs the New-quiz reset.
    void FormCreate();
    // "Neuer Quiz": abandons a quiz, clears the window's texts and picture, makes the settings available.
    void mFileNewClick();
    // "Vogel-Diashow": starts the slide show of the level's birds afresh.
    void mFileSlideshowClick();
    // "Verlassen": closes the window, which ends the program.
    void mFileExitClick();
    // The items of "Anzahl der Spieler" (mSettingsPlayers1, mSettingsPlayers2): item carries the count.
    void mSettingsPlayersClick(QAction *item);
    // The items of "Schwierigkeitsgrad" (mSettingsLevel1 to mSettingsLevel4, mSettingsLevelX): item carries
    // the level code.
    void mSettingsLevelClick(QAction *item);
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
    // The start button: starts a quiz, asks, judges, or stops a slide show, as its phase says.
    void btStartClick();
    // Pauses or continues the slide show.
    void btPauseClick();
    // One step of the slide show.
    void tiTLTimer();

private:
    friend struct TfTLProbe;

    void applyFixedLayout();
    void bindHandlers();
    // Runs handler for a click on item, guarded, only while a user could choose item; then redraws the marks,
    // which Qt may have flipped.
    void onChosen(QAction *item, const std::function<void()> &handler);
    void onGroupChosen(QActionGroup *group, void (TfTL::*handler)(QAction *));
    void drawSettings();
    void drawPhase(Phase next);

    // Picks the level's birds from the catalogue the language chooses and refills the answer list.
    void selectLevel();
    void fillAnswerList();
    std::string pictureFileName(int index) const;
    void showPicture(QImage picture);

    // The quiz.
    void startQuiz();
    void askQuestion();
    void judgeAnswer();
    void endQuiz();
    void drawTurn();

    // The slide show.
    void stopSlideShow();
    void endSlideShow();
    void showSlide(int bird);
    void drawShowControls();
    void setShowLockedMenusEnabled(bool enabled);

    QTimer *tiTL = nullptr;
    QStringListModel *answers = nullptr; // the items of cobBirds
    WindowZoom *zoom = nullptr;

    Settings settings;
    Quiz quiz;
    SlideShow slideShow;
    Phase phase = Phase::Start;
    BirdCatalogues catalogues;
    TTLRecords levelBirds;
    TTLBooleans shown;
};

// The program's main window, set before FormCreate runs and cleared when the window goes.
extern TfTL *fTL;
