// The session's slide show: start, one step per timer expiry, pause and continue, stop.
#include "QuizSession.h"

void QuizSession::startShow()
{
    newQuiz();
    choicesEnabled = false;
    // An empty level counts -1 slides: its first step ends the show.
    show.start(static_cast<int>(level.size()) - 1);
    slideHeading.clear();
    slideName.clear();
    showControlsOn = true;
    next = Phase::Stop;
    startEnabled = true;
}

void QuizSession::pauseButton()
{
    show.togglePause();
}

void QuizSession::timerTick()
{
    if (!show.running())
        return;
    if (const std::optional<int> bird = show.step(BirdCount(level)))
        showSlide(*bird);
    else
        ask("Ende der Diashow", "Alle Vogelbilder (dieser Gruppe) wurden angezeigt",
            MessageView::After::ShowEnded);
}

void QuizSession::showSlide(int bird)
{
    slideHeading = "DIASHOW: Vogel " + std::to_string(bird) + " / " + std::to_string(show.total);
    slideName = displayName(bird);
    const std::string path = pictureFileName(bird);
    // A box per slide would pile up while the show runs on; the picture area says it instead, so no other
    // bird's picture stands under this bird's name.
    switch (pictures.tryLoad(path)) {
    case PicturePort::Outcome::Loaded:
        showPicture(PictureView::Kind::Loaded, path);
        break;
    case PicturePort::Outcome::Missing:
        showPicture(PictureView::Kind::Missing, path);
        break;
    case PicturePort::Outcome::Unreadable:
        showPicture(PictureView::Kind::Unreadable, path);
        break;
    }
}

void QuizSession::stopShow()
{
    show.end();
    ask("Ende der Diashow", "Die Diashow wurde vom Benutzer abgebrochen", MessageView::After::ShowStopped);
}
