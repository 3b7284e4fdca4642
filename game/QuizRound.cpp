/*
 * Each round runs in a fixed order. First startQuiz or startPlanned resets the round through begin
 * and picks where the birds come from: the random draw of quiz, or the planned list read from
 * front to back. Then, for every question, the caller runs nextBird, then asked, then judge. judge
 * appends to answers, and missed and result are both worked out from that list afterwards.
 */
#include "QuizRound.h"

#include <algorithm>

void QuizRound::begin(AskedBirds kind, int players)
{
    roundKind = kind;
    isPlanned = false;
    planned.clear();
    nextPlanned = 0;
    score1Text.clear();
    if (players == 2)
        score2Text.clear();
    answers.clear();
    // The revision moves even when the list was already empty, so whoever watches answered() sees
    // that a new round began.
    ++answersRevision;
    ++rounds;
}

void QuizRound::startQuiz(int birdCount, int players, int limit)
{
    begin(AskedBirds::Level, players);
    quiz.start(birdCount, players, limit);
}

void QuizRound::startPlanned(AskedBirds kind, std::vector<PlannedQuestion> questions, int players)
{
    begin(kind, players);
    // The round's total is questions.size(), read before the list is moved into planned.
    quiz.startRound(0, int(questions.size()), players);
    planned = std::move(questions);
    isPlanned = true;
}

std::optional<int> QuizRound::nextBird(TTLBooleans &shown)
{
    if (!isPlanned)
        return quiz.drawBird(shown);
    if (nextPlanned >= planned.size())
        return std::nullopt;
    const PlannedQuestion question = planned[nextPlanned++];
    quiz.giveTurnTo(question.player);
    // A bird of 0 or one beyond shown is not marked, but it still becomes current and is returned.
    if (question.bird > 0 && question.bird < int(shown.size()))
        shown[std::size_t(question.bird)] = true;
    quiz.currentBird = question.bird;
    return question.bird;
}

void QuizRound::asked()
{
    quiz.countQuestion();
    headingText = "QUIZ: Vogel " + std::to_string(quiz.questionNumber()) + " / " +
                  std::to_string(quiz.questionTotal);
    verdictText.clear();
    rightNameText.clear();
    ++serial;
}

AnsweredQuestion QuizRound::judge(AnsweredQuestion answer, const std::string &decimalSeparator)
{
    // Whose answer it is, read before judging passes the turn.
    answer.player = player();
    answer.right = quiz.judge(answer.answer, answer.name);
    if (answer.right) {
        verdictText = "Diese Antwort ist richtig!";
        colour = VerdictColour::Right;
    } else {
        verdictText = "Diese Antwort ist falsch!";
        colour = VerdictColour::Wrong;
        rightNameText = "Richtig: " + answer.name;
    }
    score1Text = quiz.score1(decimalSeparator);
    // Player 2's score text is written only once player 2 has been asked a question, so until then
    // it stays as begin left it.
    if (quiz.players == 2 && quiz.asked2 != 0)
        score2Text = quiz.score2(decimalSeparator);
    answers.push_back(std::move(answer));
    ++answersRevision;
    return answers.back();
}

void QuizRound::clearTexts()
{
    headingText.clear();
    score1Text.clear();
    score2Text.clear();
    verdictText.clear();
    rightNameText.clear();
}

std::vector<PlannedQuestion> QuizRound::missed() const
{
    std::vector<PlannedQuestion> missed;
    for (const AnsweredQuestion &question : answers) {
        const PlannedQuestion again{question.player, question.bird};
        // Duplicates are judged by the pair of player and bird. If both players miss bird 7, the
        // list holds {1,7} and {2,7}. If player 1 misses it twice, the list holds {1,7} once.
        if (!question.right && std::find(missed.begin(), missed.end(), again) == missed.end())
            missed.push_back(again);
    }
    return missed;
}

QuizResult QuizRound::result() const
{
    return QuizResult{quiz.players == 2 ? 2 : 1, quiz.right1, quiz.asked1, quiz.right2, quiz.asked2,
                      !missed().empty()};
}
