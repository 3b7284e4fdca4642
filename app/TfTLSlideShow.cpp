// The slide show: start, one step per timer expiry, pause and continue, stop.
#include "TfTL.h"

#include "BirdNames.h"
#include "BirdPicture.h"
#include "MenuItems.h"

#include <QMessageBox>
#include <QTimer>

namespace {
const QString ShowEnded = QStringLiteral("Ende der Diashow");
}

void TfTL::mFileSlideshowClick()
{
    mFileNew->trigger();
    setShowLockedMenusEnabled(false);
    // An empty level counts -1 slides: its first step ends the show.
    slideShow.start(static_cast<int>(levelBirds.size()) - 1);
    stSlide->clear();
    edSlide->clear();
    drawPhase(Phase::Stop);
    btStart->setEnabled(true);
    drawShowControls();
}

// The show's heading, name and pause button are on view while it is on; its timer runs while it runs.
void TfTL::drawShowControls()
{
    stSlide->setVisible(slideShow.on());
    edSlide->setVisible(slideShow.on());
    btPause->setText(slideShow.paused() ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
    btPause->setVisible(slideShow.on());
    // A running timer keeps its countdown; a stopped one starts a full interval afresh.
    if (!slideShow.running())
        tiTL->stop();
    else if (!tiTL->isActive())
        tiTL->start();
}

void TfTL::tiTLTimer()
{
    const std::optional<int> bird = slideShow.step(BirdCount(levelBirds));
    if (bird)
        showSlide(*bird);
    else
        endSlideShow();
}

void TfTL::showSlide(int bird)
{
    stSlide->setText(QStringLiteral("DIASHOW: Vogel %1 / %2").arg(bird).arg(slideShow.total));
    edSlide->setText(QString::fromUtf8(DisplayName(levelBirds, bird, settings.nameOptions())));
    const std::string path = pictureFileName(bird);
    try {
        showPicture(LoadBirdPicture(path));
    } catch (const PictureError &error) {
        // A box per slide would pile up while the show runs on; the picture area says it instead, so no
        // other bird's picture stands under this bird's name.
        const bool missing = error.kind == PictureError::Kind::CannotOpen;
        imBird->setText((missing ? QStringLiteral("Bild fehlt:\n") : QStringLiteral("Bild nicht lesbar:\n")) +
                        QString::fromStdString(path));
    }
}

void TfTL::endSlideShow()
{
    tiTL->stop();
    QMessageBox::information(this, ShowEnded,
                             QStringLiteral("Alle Vogelbilder (dieser Gruppe) wurden angezeigt"));
    drawShowControls();
    btStart->setEnabled(false);
}

void TfTL::setShowLockedMenusEnabled(bool enabled)
{
    for (QMenu *menu : {mSettingsPlayers, mSettingsLevel, mSettingsLanguage})
        SetMenuEnabled(menu, enabled);
}

void TfTL::btPauseClick()
{
    slideShow.togglePause();
    drawShowControls();
}

void TfTL::stopSlideShow()
{
    slideShow.end();
    tiTL->stop();
    QMessageBox::information(this, ShowEnded, QStringLiteral("Die Diashow wurde vom Benutzer abgebrochen"));
    setShowLockedMenusEnabled(true);
    drawShowControls();
    btStart->setEnabled(false);
}
