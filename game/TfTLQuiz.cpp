// The quiz: the phases of btStart, questions, judging, scores and turns.
#include "TfTL.h"

#include "BirdDraw.h"
#include "BirdFiles.h"
#include "BirdNames.h"
#include "BirdPicture.h"
#include "Colours.h"
#include "ErrorDetails.h"
#include "MenuItems.h"
#include "ScoreText.h"

#include <QLocale>
#include <QMessageBox>

namespace {

QString Score(int right, int asked)
{
    return QString::fromStdString(ScoreText(right, asked, QLocale().decimalPoint().toStdString()));
}

} // namespace

void TfTL::btStartClick(QObject *)
{
    const QString phase = btStart->text();
    if (phase == QLatin1String("Start")) {
        startQuiz();
    } else if (phase == QLatin1String("Frage")) {
        askQuestion();
    } else if (phase == QLatin1String("Antwort")) {
        judgeAnswer();
    } else if (phase == QLatin1String("Stop")) {
        stopSlideShow();
    }
}

bool TfTL::isPlayer1sTurn() const
{
    return Background(edName1) == Aqua;
}

void TfTL::setTurn(bool player1)
{
    SetBackground(edName1, player1 ? Aqua : QColor());
    SetBackground(edName2, player1 ? QColor() : Aqua);
}

void TfTL::startQuiz()
{
    if (birdsGer.empty() && birdsEng.empty()) {
        QMessageBox::information(
            this, QStringLiteral("Tirilo"),
            QStringLiteral("Es wurden keine Vögel geladen: Die Dateien „%1“ und „%2“ im Ordner „%3“ fehlen "
                           "oder sind leer.\n\n%4")
                .arg(QString::fromLatin1(GermanDataFile), QString::fromLatin1(EnglishDataFile), DataFolder(),
                     SampleBirdsHint()));
        return;
    }
    if (BirdCount(levelBirds) == 0) {
        QMessageBox::information(this, QStringLiteral("Tirilo"),
                                 QStringLiteral("Die gewählte Gruppe enthält keine Vögel. "
                                                "Bitte eine andere Gruppe wählen."));
        return;
    }
    // A show that goes on after "Neuer Quiz" would step through the quiz's picture and counters.
    endShowQuietly();
    SetMenuEnabled(mSettings, false);
    questionTotal = BirdCount(levelBirds);
    asked1 = asked2 = right1 = right2 = 0;
    edScore1->clear();
    if (players == 2) {
        edScore2->clear();
        if (questionTotal % 2 != 0)
            --questionTotal;
    }
    setTurn(true);
    askQuestion();
}

// The picture is loaded before the question is counted: a picture that fails leaves heading, counters and
// turn as they were, so nobody's score holds a question never seen. Its bird stays passed over.
void TfTL::askQuestion()
{
    const std::optional<int> bird = DrawBird(shown, questionTotal, random);
    if (!bird) {
        endQuiz();
        return;
    }
    currentBird = *bird;
    shown[std::size_t(currentBird)] = true;
    showPicture(LoadBirdPicture(pictureFileName(currentBird)));

    if (players == 1 || isPlayer1sTurn())
        ++asked1;
    else
        ++asked2;
    stQuiz->setText(QStringLiteral("QUIZ: Vogel %1 / %2").arg(asked1 + asked2).arg(questionTotal));
    edAnswer->clear();
    edAnswer2->clear();
    btStart->setText(QStringLiteral("Antwort"));
    // Typing a name's first letters finds it, and Return answers.
    cobBirds->setFocus();
}

void TfTL::judgeAnswer()
{
    // Both sides go through the same UTF-8 decoding, so bytes that are not valid UTF-8 cannot split them.
    const QString rightName = QString::fromUtf8(DisplayName(levelBirds, currentBird, nameOptions()));
    if (rightName == cobBirds->currentText()) {
        if (isPlayer1sTurn())
            ++right1;
        else
            ++right2;
        edAnswer->setText(QStringLiteral("Diese Antwort ist richtig!"));
        SetTextColour(edAnswer, Lime);
    } else {
        edAnswer->setText(QStringLiteral("Diese Antwort ist falsch!"));
        SetTextColour(edAnswer, Red);
        edAnswer2->setText(QStringLiteral("Richtig: ") + rightName);
    }
    edScore1->setText(Score(right1, asked1));
    if (players == 2) {
        if (asked2 != 0)
            edScore2->setText(Score(right2, asked2));
        setTurn(!isPlayer1sTurn());
    }
    if (asked1 + asked2 < questionTotal)
        btStart->setText(QStringLiteral("Frage"));
    else
        endQuiz();
}

void TfTL::endQuiz()
{
    QMessageBox::information(this, QStringLiteral("Ende dieses Quizes"),
                             QStringLiteral("Im Menü \"Quiz\" kann ein neuer Quiz gestartet werden"));
    SetMenuEnabled(mSettings, true);
    btStart->setEnabled(false);
}
