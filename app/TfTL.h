#pragma once

#include "NameOptions.h"
#include "TTLRecord.h"
#include "ui_TfTL.h"

#include <QMainWindow>

#include <cstdint>
#include <random>
#include <string>

class QImage;
class QStringListModel;
class QTimer;
struct TfTLProbe;

// The one main window: its components (from TfTL.ui, each under its own name), the handlers of their events
// and every state field of a run. Building it runs FormCreate, as starting the program does.
class TfTL : public QMainWindow, private Ui::TfTL
{
    Q_OBJECT

public:
    explicit TfTL(QWidget *parent = nullptr);
    ~TfTL() override;

    // Event handlers, bound to their components by name; each ignores the component that raised the event.
    void FormCreate(QObject *Sender);
    void mFileNewClick(QObject *Sender);
    void mFileSlideshowClick(QObject *Sender);
    void mFileExitClick(QObject *Sender);
    void mSettingsPlayers1Click(QObject *Sender);
    void mSettingsPlayers2Click(QObject *Sender);
    void mSettingsLevel1Click(QObject *Sender);
    void mSettingsLevel2Click(QObject *Sender);
    void mSettingsLevel3Click(QObject *Sender);
    void mSettingsLevel4Click(QObject *Sender);
    void mSettingsLevelXClick(QObject *Sender);
    void mSettingsLanguageGerClick(QObject *Sender);
    void mSettingsLanguageEngClick(QObject *Sender);
    void mSettingsShortNamesClick(QObject *Sender);
    void mSettingsShortNamesEngClick(QObject *Sender);
    void mSettingsSlideshow1Click(QObject *Sender);
    void mSettingsSlideshow2Click(QObject *Sender);
    void mSettingsSlideshow3Click(QObject *Sender);
    void mSettingsSlideshow4Click(QObject *Sender);
    void mHelpHelpClick(QObject *Sender);
    void mHelpAboutClick(QObject *Sender);
    void btStartClick(QObject *Sender);
    void btPauseClick(QObject *Sender);
    void tiTLTimer(QObject *Sender);

private:
    friend struct TfTLProbe;

    void bindHandlers();
    void applyFixedLayout();

    // Settings as the menu's check marks give them at this moment.
    NameOptions nameOptions() const;
    // Picks the level's birds from source and refills the answer list.
    void selectLevel(const TTLRecords &source);
    void fillAnswerList();
    void chooseLevel(QAction *item, char code, bool shortNamesAvailable);
    void chooseInterval(QAction *item, int milliseconds);
    std::string pictureFileName(int index) const;
    void showPicture(QImage picture);

    // The quiz.
    void startQuiz();
    void askQuestion();
    void judgeAnswer();
    void endQuiz();
    bool isPlayer1sTurn() const;
    void setTurn(bool player1);

    // The slide show.
    void stopSlideShow();
    void endSlideShow();
    void enableTimer();
    // The player, level and language submenus, which a running show locks.
    void setShowLockedMenusEnabled(bool enabled);
    void closeShowControls();
    // Stops the timer and hides the show's heading, name and pause button, without a word.
    void endShowQuietly();

    QTimer *tiTL = nullptr;
    QStringListModel *answers = nullptr; // the items of cobBirds

    std::int32_t players = 0;
    std::int32_t questionTotal = 0;
    std::int32_t asked1 = 0;
    std::int32_t asked2 = 0;
    std::int32_t right1 = 0;
    std::int32_t right2 = 0;
    std::int32_t currentBird = 0;
    char level = '\0';
    std::string language;
    TTLRecords birdsGer;
    TTLRecords birdsEng;
    TTLRecords levelBirds;
    TTLBooleans shown;
    std::mt19937 random;
};

// The program's main window, set before FormCreate runs and cleared when the window goes.
extern TfTL *fTL;
