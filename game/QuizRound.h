#pragma once

#include "AnsweredQuestion.h"
#include "Quiz.h"
#include "QuizResult.h"
#include "SessionView.h"
#include "TTLRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a round asks: the level's birds, the birds missed last time, or the birds each player has due.
enum class AskedBirds { Level, Missed, Due };

// One question of a round given in advance: whose it is and which bird of the level.
struct PlannedQuestion
{
    int player = 1;
    int bird = 0;

    bool operator==(const PlannedQuestion &) const = default;
};

// One round of questions for one or two players: which bird comes next, the heading, judging, the verdict,
// the scores and every answer given, and what the round missed. A quiz, a round of the missed birds and a
// round of the birds due are this one class started with other birds.
class QuizRound
{
public:
    // Seeds the random draw, so that a run of draws can be replayed.
    void seed(std::uint32_t value) { quiz.seed(value); }

    // A quiz of the level's birdCount birds drawn at random: all of them, or limit of them when limit > 0.
    void startQuiz(int birdCount, int players, int limit);
    // A round asking these questions in this order, each of the player it names.
    void startPlanned(AskedBirds kind, std::vector<PlannedQuestion> questions, int players);

    // The bird of the next question, marked shown and made current; none when the round has no more.
    std::optional<int> nextBird(TTLBooleans &shown);
    // Counts the current question, once its picture is on view, and writes the heading.
    void asked();
    // Judges the name chosen for the current question against the bird's name, once: the answer comes back
    // with who gave it and whether it was right, the one value the score counted, the look back lists
    // (answered()) and the players' progress keeps. Writes the verdict and the scores; passes the turn.
    AnsweredQuestion judge(AnsweredQuestion answer, const std::string &decimalSeparator);
    // Clears the heading, the verdict and the scores, as "Neuer Quiz" does; the answers listed stay.
    void clearTexts();

    // True once every question of the round has been answered.
    bool over() const { return quiz.over(); }
    // The birds answered wrong, each once for the player who missed it, in the order asked.
    std::vector<PlannedQuestion> missed() const;
    // Puts birds in a random order, from the round's own draw.
    void shuffle(std::vector<int> &birds) { quiz.shuffle(birds); }
    // How the round went, for the box at its end.
    QuizResult result() const;

    AskedBirds kind() const { return roundKind; }
    // The counters behind the scores.
    const Quiz &rules() const { return quiz; }
    // The player whose turn it is: 1 or 2.
    int player() const { return quiz.players == 2 && !quiz.player1sTurn() ? 2 : 1; }
    int currentBird() const { return quiz.currentBird; }

    const std::string &heading() const { return headingText; }
    const std::string &verdict() const { return verdictText; }
    VerdictColour verdictColour() const { return colour; }
    const std::string &rightName() const { return rightNameText; }
    const std::string &score1() const { return score1Text; }
    const std::string &score2() const { return score2Text; }
    // Counts the questions put over every round; the answer list takes the focus at each new one.
    int questionSerial() const { return serial; }
    const std::vector<AnsweredQuestion> &answered() const { return answers; }
    int answeredRevision() const { return answersRevision; }
    // Counts the rounds begun: the answers listed belong to this one.
    int roundSerial() const { return rounds; }

private:
    void begin(AskedBirds kind, int players);

    Quiz quiz;
    AskedBirds roundKind = AskedBirds::Level;
    std::vector<PlannedQuestion> planned;
    std::size_t nextPlanned = 0;
    bool isPlanned = false;

    std::string headingText = "QUIZ";
    std::string verdictText;
    VerdictColour colour = VerdictColour::Standard;
    std::string rightNameText;
    std::string score1Text, score2Text;
    int serial = 0;
    std::vector<AnsweredQuestion> answers;
    int answersRevision = 0;
    int rounds = 0;
};
