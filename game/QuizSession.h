#pragma once

#include "BirdCatalogues.h"
#include "LevelBirds.h"
#include "PicturePort.h"
#include "PlayersProgress.h"
#include "ProgressPort.h"
#include "QuizRound.h"
#include "RoundMode.h"
#include "SessionView.h"
#include "Settings.h"
#include "SlideShow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One run of the window in plain code: the catalogues, the level's birds, the settings, the round of
// questions and the slide show, changed by one operation per user action and shown through one view. The
// window hands over its events with plain values and draws view(); boxes the session asks for come out of
// takeMessage(). Every enabled state of the view and every operation's guard follow from one RoundMode.
class QuizSession
{
public:
    // pictures loads the pictures to show; the score texts use decimalSeparator; the data files are read from
    // dataFolder, which what the session says about them names. With progress, every judged answer is kept
    // there and the birds due can be asked; without, nothing is remembered beyond the round.
    QuizSession(PicturePort &pictures, std::string decimalSeparator, std::string dataFolder,
                ProgressPort *progress = nullptr);

    // The start-up: loads both catalogues, sets the defaults, selects level 2, seeds the draw and resets as
    // "Neuer Quiz" does. A data file that cannot be read throws and leaves the state of that moment.
    void create(std::uint32_t seed);
    // Seeds the draw again, so that a run of questions can be replayed.
    void seed(std::uint32_t value) { round.seed(value); }

    // "Neuer Quiz": abandons a round, clears the texts and the picture, makes the settings available. A show
    // goes on; the answers of the last round and its missed birds stay.
    void newQuiz();
    // The start button, with the index of the answer chosen in the list: starts a quiz, asks, judges or stops
    // the slide show, as the mode says.
    void startButton(int chosenAnswer);
    // Return in the answer list: the start button, unless a question waits for an answer not yet chosen for
    // it.
    void returnInList(int chosenAnswer);
    // The player chose an answer in the list.
    void chooseAnswer(int index);
    // "Falsche wiederholen": a round of just the birds missed in the round that ended last, each player asked
    // the birds they missed, in turns; when one player's list runs out the other goes on.
    void repeatMissed();
    // "Fällige Vögel": a round of the level's birds each player has due, most overdue first, then birds never
    // seen (a few a day); or a box saying when the next bird is due.
    void startDueRound();
    // The players' names as typed: whose answers are kept, and whose birds are due.
    void namePlayers(const std::string &first, const std::string &second);

    // The store of the players' progress changed beneath the session (another store read in, a player
    // deleted or renamed): their memory is read again and the birds due counted anew.
    void reloadProgress();
    // Counts the birds due anew, for the menu; another window may have changed the store, and if it did, the
    // players' memory is read again first.
    void countDue();

    // "Vogel-Diashow", the pause button and one step of the show's timer.
    void startShow();
    void pauseButton();
    void timerTick();

    // The settings menu; a setting the view shows unavailable changes nothing.
    void choosePlayers(int count);
    void chooseLevel(char code);
    void chooseLanguage(bool german);
    void toggleShortNames();
    void toggleSimplifiedEnglish();
    void chooseInterval(int milliseconds);
    void chooseQuestionLimit(int count);
    // Chooses every setting of wanted that differs from the marks, each through its own operation above, as a
    // user would in the menu; settings equal to the marks change nothing.
    void chooseSettings(const Settings &wanted);
    // "Einstellungen zurücksetzen": a first start's settings and these players' names; ignored, returning
    // false, while the settings are unavailable, like every other setting.
    bool resetSettings(const std::string &name1, const std::string &name2);

    // The box the session asks for, once; the window shows it and then calls messageClosed with it.
    std::optional<MessageView> takeMessage();
    void messageClosed(const MessageView &message);

    // What the window shows.
    SessionView view() const;

    // The state behind the view, read-only.
    RoundMode mode() const { return roundMode; }
    const Settings &settings() const { return chosen; }
    const QuizRound &quizRound() const { return round; }
    const Quiz &quiz() const { return round.rules(); }
    const SlideShow &slideShow() const { return show; }
    const BirdCatalogues &catalogues() const { return birds; }
    const TTLRecords &levelBirds() const { return level.records; }
    const TTLBooleans &shown() const { return level.shown; }
    // The birds the last ended round missed, each with the player who missed it, as indices of the level's
    // birds, in the order asked.
    const std::vector<PlannedQuestion> &missedBirds() const { return missed; }
    // The name bird index of the level's birds is listed under now.
    std::string displayName(int bird) const { return level.displayName(bird); }
    // The German full name of every bird of the level as stored (element 0 empty), whatever it is listed in.
    const std::vector<std::string> &levelGermanNames() const { return level.germanNames(birds); }
    // The picture path of bird index of the level's birds, relative to the data folder.
    std::string picturePath(int bird) const { return level.pictureFileName(bird, birds); }
    // The folder the data files and pictures are read from.
    const std::string &folder() const { return dataFolder; }

private:
    // "Einstellungen" as a whole; the players, level and language submenus on their own; and those three
    // as a user can reach them, through both.
    bool settingsAvailable() const;
    bool choicesUnlocked() const;
    bool choicesAvailable() const;
    // The start button can be clicked.
    bool startAvailable() const;
    // A round's questions are being asked or its end box is open.
    bool roundRunning() const;
    // A question is on view and no answer was chosen for it yet.
    bool waitsForAChosenAnswer() const;

    void selectLevel();
    void nameBirds();
    void showPicture(PictureView::Kind kind, const std::string &path);
    void ask(const std::string &title, const std::string &text, MessageView::After after = MessageView::After::Nothing,
             bool aboutDataFiles = false);

    void startQuiz();
    void beginRound();
    void askQuestion();
    void judgeAnswer();
    void endRound();

    void stopShow();
    void showSlide(int bird);

    // Whether the level has birds to ask; when not, the box that says why.
    bool levelCanBeAsked();
    // Hands the answer the round judged on to the players' progress, as it was judged and by whom.
    void remember(const AnsweredQuestion &judged);

    PicturePort &pictures;
    const std::string decimalSeparator;
    const std::string dataFolder;

    BirdCatalogues birds;
    LevelBirds level;
    Settings chosen;
    QuizRound round;
    SlideShow show;
    RoundMode roundMode = RoundMode::Ready;

    std::string slideHeading = "DIA";
    std::string slideName;
    PictureView picture;
    int chosenAnswer = -1;
    bool chosenForThisQuestion = false;
    std::vector<PlannedQuestion> missed;
    std::optional<MessageView> message;

    PlayersProgress progress;
    std::optional<PlayersProgress::DueBirds> due; // today's for the players, once their memory is read
};
