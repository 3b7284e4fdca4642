// The session's quiz: the start button's phases, the questions, judging, the end, and the round of the
// missed birds.
#include "QuizSession.h"

#include "BirdFiles.h"
#include "CatalogueHealth.h"

#include <algorithm>

void QuizSession::startButton(int chosenIndex)
{
    if (!startEnabled)
        return;
    chosenAnswer = chosenIndex;
    switch (next) {
    case Phase::Start:
        startQuiz();
        break;
    case Phase::Question:
        askQuestion();
        break;
    case Phase::Answer:
        judgeAnswer();
        break;
    case Phase::Stop:
        stopShow();
        break;
    }
}

void QuizSession::returnInList(int chosenIndex)
{
    if (!waitsForAChosenAnswer())
        startButton(chosenIndex);
}

bool QuizSession::waitsForAChosenAnswer() const
{
    return next == Phase::Answer && !chosenForThisQuestion;
}

void QuizSession::startQuiz()
{
    const std::string files = std::string("„") + GermanDataFile + "“ und „" + EnglishDataFile + "“";
    if (birds.german.empty() && birds.english.empty()) {
        ask("Tirilo",
            "Es wurden keine Vögel geladen: Die Dateien " + files + " im Ordner „" + dataFolder +
                "“ fehlen oder sind leer.",
            MessageView::After::Nothing, true);
        return;
    }
    if (BirdCount(level) == 0) {
        if (NoBirdHasALevel(birds))
            ask("Tirilo",
                "Die Dateien " + files + " im Ordner „" + dataFolder +
                    "“ scheinen beschädigt zu sein: Kein Vogel darin gehört zu einer Gruppe. Bitte die "
                    "Dateien "
                    "neu erstellen („tirilo-catalog build“) oder die mitgelieferten Beispielvögel nehmen.",
                MessageView::After::Nothing, true);
        else
            ask("Tirilo", "Die gewählte Gruppe enthält keine Vögel. Bitte eine andere Gruppe wählen.");
        return;
    }
    questions.start(BirdCount(level), chosen.players, chosen.questionLimit);
    beginQuiz();
}

void QuizSession::repeatMissed()
{
    if (missed.empty() || quizRunning())
        return;
    // Only the missed birds are left open to the draw.
    std::fill(shownFlags.begin(), shownFlags.end(), true);
    int open = 0;
    for (int bird : missed)
        if (bird > 0 && bird < int(shownFlags.size())) {
            shownFlags[std::size_t(bird)] = false;
            ++open;
        }
    questions.startRound(BirdCount(level), open, chosen.players);
    startEnabled = true;
    beginQuiz();
}

// What "Start" and a round of the missed birds share once the quiz's birds are settled.
void QuizSession::beginQuiz()
{
    // A show that goes on after "Neuer Quiz" would step through the quiz's picture and counters.
    if (show.on()) {
        show.end();
        showControlsOn = false;
    }
    settingsEnabled = false;
    score1.clear();
    if (chosen.players == 2)
        score2.clear();
    answered.clear();
    ++answeredRevision;
    ++quizSerial;
    askQuestion();
}

// The picture is loaded before the question is counted: a picture that fails leaves heading, counters and
// turn as they were, so nobody's score holds a question never seen. Its bird stays passed over.
void QuizSession::askQuestion()
{
    const std::optional<int> bird = questions.drawBird(shownFlags);
    if (!bird) {
        endQuiz();
        return;
    }
    const std::string path = pictureFileName(*bird);
    pictures.load(path);
    showPicture(PictureView::Kind::Loaded, path);
    questions.countQuestion();
    quizHeading = "QUIZ: Vogel " + std::to_string(questions.questionNumber()) + " / " +
                  std::to_string(questions.questionTotal);
    verdict.clear();
    rightName.clear();
    next = Phase::Answer;
    chosenForThisQuestion = false;
    ++questionSerial;
}

void QuizSession::judgeAnswer()
{
    const std::string name = displayName(questions.currentBird);
    const std::string chosenName =
        chosenAnswer >= 0 && chosenAnswer < int(answers.size()) ? answers[std::size_t(chosenAnswer)] : "";
    const int player = questions.players == 2 && !questions.player1sTurn() ? 2 : 1;
    const bool right = questions.judge(chosenName, name);
    if (right) {
        verdict = "Diese Antwort ist richtig!";
        verdictColour = VerdictColour::Right;
    } else {
        verdict = "Diese Antwort ist falsch!";
        verdictColour = VerdictColour::Wrong;
        rightName = "Richtig: " + name;
    }
    score1 = questions.score1(decimalSeparator);
    if (questions.players == 2 && questions.asked2 != 0)
        score2 = questions.score2(decimalSeparator);
    recordAnswer(name, chosenName, right, player);
    if (questions.over())
        endQuiz();
    else
        next = Phase::Question;
}

void QuizSession::recordAnswer(const std::string &name, const std::string &answer, bool right, int player)
{
    const int bird = questions.currentBird;
    answered.push_back({bird, pictureFileName(bird), name, answer, right, player,
                        right ? std::string() : confusedPicture(answer)});
    ++answeredRevision;
}

// The picture of the bird of the level that a wrong answer names; none for the no-answer item.
std::string QuizSession::confusedPicture(const std::string &answer) const
{
    if (chosenAnswer <= 0)
        return {};
    for (int bird = 1; bird <= BirdCount(level); ++bird)
        if (displayName(bird) == answer)
            return pictureFileName(bird);
    return {};
}

void QuizSession::endQuiz()
{
    missed.clear();
    for (const AnsweredQuestion &question : answered)
        if (!question.right && std::find(missed.begin(), missed.end(), question.bird) == missed.end())
            missed.push_back(question.bird);
    ask("Ende dieses Quizes", "Im Menü \"Datei\" kann ein neuer Quiz gestartet werden",
        MessageView::After::QuizEnded);
    message->result = QuizResult{questions.players == 2 ? 2 : 1,
                                 questions.right1,
                                 questions.asked1,
                                 questions.right2,
                                 questions.asked2,
                                 !missed.empty()};
}
