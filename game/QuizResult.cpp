#include "QuizResult.h"

#include "ScoreText.h"

namespace {

std::string PlayerLine(const std::string &name, int right, int asked, const std::string &decimalSeparator)
{
    std::string line = name + ": " + std::to_string(right) + " von " + std::to_string(asked) + " richtig";
    // A player never asked (two players and a single bird) has no share to show.
    if (asked > 0)
        line += " (" + ScoreText(right, asked, decimalSeparator) + ")";
    return line;
}

} // namespace

std::string QuizResultText(const QuizResult &result, const std::string &name1, const std::string &name2,
                           const std::string &decimalSeparator)
{
    std::string text = PlayerLine(name1, result.right1, result.asked1, decimalSeparator);
    if (result.players == 2) {
        text += "\n" + PlayerLine(name2, result.right2, result.asked2, decimalSeparator) + "\n";
        // The scores decide as their boxes show them: with unequal numbers of questions (a round in which
        // one player's list ran out) more right answers need not be the better score.
        const RoundedScore score1 = RoundScore(result.right1, result.asked1);
        const RoundedScore score2 = RoundScore(result.right2, result.asked2);
        if (score1 == score2)
            text += "Unentschieden.";
        else
            text += (score2 < score1 ? name1 : name2) + " gewinnt.";
    }
    text += "\n\n„Rückblick …“ (Strg+R) im Menü „Datei“ zeigt jede Frage mit der gegebenen Antwort.";
    if (result.missed)
        text += " „Falsche wiederholen“ (Strg+Umschalt+N) fragt die falsch benannten Vögel noch einmal.";
    return text;
}
