// The session's start-up, "Neuer Quiz", the settings, the boxes it asks for and its view.
#include "QuizSession.h"

#include "AnswerList.h"
#include "BirdFiles.h"
#include "BirdNames.h"
#include "LevelSelection.h"
#include "PicturePath.h"

#include <algorithm>

QuizSession::QuizSession(PicturePort &pictures, std::string decimalSeparator, std::string dataFolder)
    : pictures(pictures), decimalSeparator(std::move(decimalSeparator)), dataFolder(std::move(dataFolder))
{
}

void QuizSession::create(std::uint32_t seed)
{
    birds = {};
    level.clear();
    shownFlags.clear();
    LoadBirdFiles(birds.german, birds.english);
    chosen.setDefaults();
    selectLevel();
    questions.seed(seed);
    newQuiz();
}

void QuizSession::newQuiz()
{
    std::fill(shownFlags.begin(), shownFlags.end(), false);
    quizHeading.clear();
    score1.clear();
    score2.clear();
    verdict.clear();
    rightName.clear();
    if (!answers.empty())
        chosenAnswer = 0;
    showPicture(PictureView::Kind::Empty, {});
    settingsEnabled = true;
    choicesEnabled = true;
    next = Phase::Start;
    startEnabled = true;
}

void QuizSession::selectLevel()
{
    SelectLevel(chosen.germanCatalogue() ? birds.german : birds.english, chosen.level, level, shownFlags);
    fillAnswerList();
}

void QuizSession::fillAnswerList()
{
    answers = AnswerListItems(level, chosen.nameOptions());
    ++answersRevision;
    chosenAnswer = 0;
}

std::string QuizSession::displayName(int bird) const
{
    return DisplayName(level, bird, chosen.nameOptions());
}

std::string QuizSession::pictureFileName(int bird) const
{
    return PictureFileName(level, bird, chosen.nameOptions(), birds.german, birds.english);
}

void QuizSession::showPicture(PictureView::Kind kind, const std::string &path)
{
    picture.kind = kind;
    picture.path = path;
    ++picture.serial;
}

void QuizSession::chooseAnswer(int index)
{
    chosenAnswer = index;
    chosenForThisQuestion = true;
}

void QuizSession::choosePlayers(int count)
{
    chosen.choosePlayers(count);
}

void QuizSession::chooseLevel(char code)
{
    if (!chosen.chooseLevel(code))
        return;
    selectLevel();
    // The missed birds were birds of the level left; a new level asks a quiz of its own first.
    missed.clear();
}

void QuizSession::chooseLanguage(bool german)
{
    // The other catalogue holds the same birds in the same order, so missed birds stay the same birds.
    if (chosen.chooseLanguage(german))
        selectLevel();
}

void QuizSession::toggleShortNames()
{
    chosen.toggleShortNames();
    fillAnswerList();
}

void QuizSession::toggleSimplifiedEnglish()
{
    chosen.toggleSimplifiedEnglish();
    fillAnswerList();
}

void QuizSession::chooseInterval(int milliseconds)
{
    chosen.chooseInterval(milliseconds);
}

void QuizSession::chooseQuestionLimit(int count)
{
    chosen.chooseQuestionLimit(count);
}

void QuizSession::ask(const std::string &title, const std::string &text, MessageView::After after,
                      bool aboutDataFiles)
{
    message = MessageView{title, text, after, aboutDataFiles, std::nullopt};
}

std::optional<MessageView> QuizSession::takeMessage()
{
    std::optional<MessageView> taken;
    taken.swap(message);
    return taken;
}

void QuizSession::messageClosed(const MessageView &closed)
{
    switch (closed.after) {
    case MessageView::After::Nothing:
        break;
    case MessageView::After::QuizEnded:
        settingsEnabled = true;
        startEnabled = false;
        break;
    case MessageView::After::ShowStopped:
        choicesEnabled = true;
        showControlsOn = false;
        startEnabled = false;
        break;
    case MessageView::After::ShowEnded:
        showControlsOn = false;
        startEnabled = false;
        break;
    }
}

bool QuizSession::quizRunning() const
{
    return (next == Phase::Question || next == Phase::Answer) && startEnabled;
}

SessionView QuizSession::view() const
{
    static const char *const captions[] = {"Start", "Frage", "Antwort", "Stop"};
    SessionView v;
    v.startCaption = captions[int(next)];
    v.startEnabled = startEnabled;
    v.returnInListClicksStart = startEnabled && !waitsForAChosenAnswer();
    v.quizHeading = quizHeading;
    v.verdict = verdict;
    v.verdictColour = verdictColour;
    v.rightName = rightName;
    v.score1 = score1;
    v.score2 = score2;
    v.player1sTurn = questions.player1sTurn();
    v.player2Enabled = chosen.playersMarked() == 2;
    v.questionSerial = questionSerial;
    v.answers = &answers;
    v.answersRevision = answersRevision;
    v.chosenAnswer = chosenAnswer;
    v.showOn = showControlsOn;
    v.slideHeading = slideHeading;
    v.slideName = slideName;
    v.pauseCaption = show.paused() ? "Weiter" : "Pause";
    v.timerRunning = show.running();
    v.intervalMs = chosen.intervalMs;
    v.picture = picture;
    v.settingsEnabled = settingsEnabled;
    v.choicesEnabled = choicesEnabled;
    v.playersMarked = chosen.playersMarked();
    v.levelMarked = chosen.levelMarked();
    v.germanMarked = chosen.germanMarked();
    v.shortNamesMarked = chosen.shortNames;
    v.shortNamesAvailable = chosen.shortNamesAvailable();
    v.simplifiedEnglishMarked = chosen.simplifiedEnglish;
    v.questionLimitMarked = chosen.questionLimit;
    v.answered = &answered;
    v.answeredRevision = answeredRevision;
    v.quizSerial = quizSerial;
    v.answeredByTwo = questions.players == 2;
    v.reviewAvailable = !answered.empty();
    v.repeatAvailable = !missed.empty() && !quizRunning();
    return v;
}
