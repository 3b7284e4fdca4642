// The start button and the quiz: the window hands the chosen answer to the rules and draws their verdict.
#include "TfTL.h"

#include "BirdFiles.h"
#include "BirdNames.h"
#include "BirdPicture.h"
#include "Colours.h"
#include "ErrorDetails.h"
#include "MenuItems.h"

#include <QLocale>
#include <QMessageBox>

namespace {

std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace

void TfTL::btStartClick()
{
    switch (phase) {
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
        stopSlideShow();
        break;
    }
}

void TfTL::drawTurn()
{
    SetBackground(edName1, quiz.player1sTurn() ? Aqua : QColor());
    SetBackground(edName2, quiz.player1sTurn() ? QColor() : Aqua);
}

void TfTL::startQuiz()
{
    if (catalogues.german.empty() && catalogues.english.empty()) {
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
    if (slideShow.on()) {
        slideShow.end();
        drawShowControls();
    }
    SetMenuEnabled(mSettings, false);
    quiz.start(BirdCount(levelBirds), settings.players);
    edScore1->clear();
    if (settings.players == 2)
        edScore2->clear();
    drawTurn();
    askQuestion();
}

// The picture is loaded before the question is counted: a picture that fails leaves heading, counters and
// turn as they were, so nobody's score holds a question never seen. Its bird stays passed over.
void TfTL::askQuestion()
{
    const std::optional<int> bird = quiz.drawBird(shown);
    if (!bird) {
        endQuiz();
        return;
    }
    showPicture(LoadBirdPicture(pictureFileName(*bird)));
    quiz.countQuestion();
    stQuiz->setText(QStringLiteral("QUIZ: Vogel %1 / %2").arg(quiz.questionNumber()).arg(quiz.questionTotal));
    edAnswer->clear();
    edAnswer2->clear();
    drawPhase(Phase::Answer);
    // Typing a name's first letters finds it, and Return answers.
    cobBirds->setFocus();
}

void TfTL::judgeAnswer()
{
    // The right name goes through the same UTF-8 decoding as the list's items, so bytes that are not valid
    // UTF-8 cannot tell them apart.
    const QString rightName =
        QString::fromUtf8(DisplayName(levelBirds, quiz.currentBird, settings.nameOptions()));
    if (quiz.judge(cobBirds->currentText().toStdString(), rightName.toStdString())) {
        edAnswer->setText(QStringLiteral("Diese Antwort ist richtig!"));
        SetTextColour(edAnswer, Lime);
    } else {
        edAnswer->setText(QStringLiteral("Diese Antwort ist falsch!"));
        SetTextColour(edAnswer, Red);
        edAnswer2->setText(QStringLiteral("Richtig: ") + rightName);
    }
    edScore1->setText(QString::fromStdString(quiz.score1(DecimalSeparator())));
    if (quiz.players == 2) {
        if (quiz.asked2 != 0)
            edScore2->setText(QString::fromStdString(quiz.score2(DecimalSeparator())));
        drawTurn();
    }
    if (quiz.over())
        endQuiz();
    else
        drawPhase(Phase::Question);
}

void TfTL::endQuiz()
{
    QMessageBox::information(this, QStringLiteral("Ende dieses Quizes"),
                             QStringLiteral("Im Menü \"Quiz\" kann ein neuer Quiz gestartet werden"));
    SetMenuEnabled(mSettings, true);
    btStart->setEnabled(false);
}
