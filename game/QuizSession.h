#pragma once

#include "AnsweredQuestion.h"
#include "BirdCatalogues.h"
#include "Phase.h"
#include "PicturePort.h"
#include "Quiz.h"
#include "SessionView.h"
#include "Settings.h"
#include "SlideShow.h"
#include "TTLRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One run of the window in plain code: the catalogues, the level's birds, the quiz, the slide show and the
// settings, changed by one operation per user action and shown through one view. The window hands over its
// events with plain values and draws view(); boxes the session asks for come out of takeMessage().
class QuizSession
{
public:
    // pictures loads the pictures to show; the score texts use decimalSeparator; dataFolder names the folder
    // the data files are read from in what the session says about them.
    QuizSession(PicturePort &pictures, std::string decimalSeparator, std::string dataFolder);

    // The start-up: loads both catalogues, sets the defaults, selects level 2, seeds the draw and resets as
    // "Neuer Quiz" does. A data file that cannot be read throws and leaves the state of that moment.
    void create(std::uint32_t seed);

    // "Neuer Quiz": abandons a quiz, clears the texts and the picture, makes the settings available. A show
    // goes on; the answers of the last quiz and its missed birds stay.
    void newQuiz();
    // The start button, with the index of the answer chosen in the list: starts a quiz, asks, judges or stops
    // the slide show, as the phase says.
    void startButton(int chosenAnswer);
    // Return in the answer list: the start button, unless a question waits for an answer not yet chosen for
    // it.
    void returnInList(int chosenAnswer);
    // The player chose an answer in the list.
    void chooseAnswer(int index);
    // "Falsche wiederholen": a quiz of just the birds missed in the quiz that ended last.
    void repeatMissed();

    // "Vogel-Diashow", the pause button and one step of the show's timer.
    void startShow();
    void pauseButton();
    void timerTick();

    // The settings menu.
    void choosePlayers(int count);
    void chooseLevel(char code);
    void chooseLanguage(bool german);
    void toggleShortNames();
    void toggleSimplifiedEnglish();
    void chooseInterval(int milliseconds);
    void chooseQuestionLimit(int count);

    // The box the session asks for, once; the window shows it and then calls messageClosed with it.
    std::optional<MessageView> takeMessage();
    void messageClosed(const MessageView &message);

    // What the window shows.
    SessionView view() const;

    // For tests and benchmarks: the state behind the view.
    const Settings &settings() const { return chosen; }
    const Quiz &quiz() const { return questions; }
    Quiz &quiz() { return questions; }
    const SlideShow &slideShow() const { return show; }
    const BirdCatalogues &catalogues() const { return birds; }
    const TTLRecords &levelBirds() const { return level; }
    const TTLBooleans &shown() const { return shownFlags; }
    Phase phase() const { return next; }
    // The birds the last ended quiz missed, as indices of the level's birds, in the order asked.
    const std::vector<int> &missedBirds() const { return missed; }
    // The name bird index of the level's birds is listed under now.
    std::string displayName(int bird) const;

private:
    void selectLevel();
    void fillAnswerList();
    std::string pictureFileName(int bird) const;
    void showPicture(PictureView::Kind kind, const std::string &path);
    void ask(const std::string &title, const std::string &text,
             MessageView::After after = MessageView::After::Nothing, bool aboutDataFiles = false);
    bool quizRunning() const;
    // A question is on view and no answer was chosen for it yet.
    bool waitsForAChosenAnswer() const;

    // The quiz.
    void startQuiz();
    void beginQuiz();
    void askQuestion();
    void judgeAnswer();
    void endQuiz();
    void recordAnswer(const std::string &name, const std::string &answer, bool right, int player);
    std::string confusedPicture(const std::string &answer) const;

    // The slide show.
    void stopShow();
    void showSlide(int bird);

    PicturePort &pictures;
    const std::string decimalSeparator;
    const std::string dataFolder;

    BirdCatalogues birds;
    TTLRecords level;
    TTLBooleans shownFlags;
    Settings chosen;
    Quiz questions;
    SlideShow show;

    Phase next = Phase::Start;
    bool startEnabled = true;
    bool settingsEnabled = true;
    bool choicesEnabled = true;
    bool showControlsOn = false; // hidden only once the box at a show's end is closed

    std::string quizHeading = "QUIZ";
    std::string verdict;
    VerdictColour verdictColour = VerdictColour::Standard;
    std::string rightName;
    std::string score1, score2;
    int questionSerial = 0;
    std::string slideHeading = "DIA";
    std::string slideName;
    PictureView picture;

    std::vector<std::string> answers;
    int answersRevision = 0;
    int chosenAnswer = -1;
    bool chosenForThisQuestion = false;

    std::vector<AnsweredQuestion> answered;
    int answeredRevision = 0;
    int quizSerial = 0;
    std::vector<int> missed;

    std::optional<MessageView> message;
};
