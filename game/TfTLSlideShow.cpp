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

void TfTL::mFileSlideshowClick(QObject *)
{
    mFileNew->trigger();
    setShowLockedMenusEnabled(false);
    questionTotal = static_cast<std::int32_t>(levelBirds.size()) - 1;
    asked1 = 0;
    stSlide->clear();
    edSlide->clear();
    stSlide->show();
    edSlide->show();
    btStart->setText(QStringLiteral("Stop"));
    btStart->setEnabled(true);
    btPause->setText(QStringLiteral("Pause"));
    btPause->show();
    enableTimer();
}

void TfTL::enableTimer()
{
    // Enabling a running timer changes nothing; a stopped one starts a full interval afresh.
    if (!tiTL->isActive())
        tiTL->start();
}

void TfTL::tiTLTimer(QObject *)
{
    ++asked1;
    // The level may have changed under a show that goes on after "Neuer Quiz": never step past its birds.
    if (asked1 > questionTotal || asked1 > BirdCount(levelBirds)) {
        endSlideShow();
        return;
    }
    stSlide->setText(QStringLiteral("DIASHOW: Vogel %1 / %2").arg(asked1).arg(questionTotal));
    edSlide->setText(QString::fromUtf8(DisplayName(levelBirds, asked1, nameOptions())));
    const std::string path = pictureFileName(asked1);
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
    closeShowControls();
}

void TfTL::setShowLockedMenusEnabled(bool enabled)
{
    for (QMenu *menu : {mSettingsPlayers, mSettingsLevel, mSettingsLanguage})
        SetMenuEnabled(menu, enabled);
}

// Both ends of a show leave the same controls: its heading, name and pause button hidden, btStart disabled.
void TfTL::closeShowControls()
{
    endShowQuietly();
    btStart->setEnabled(false);
}

void TfTL::endShowQuietly()
{
    tiTL->stop();
    stSlide->hide();
    edSlide->hide();
    btPause->hide();
}

void TfTL::btPauseClick(QObject *)
{
    if (btPause->text() == QLatin1String("Pause")) {
        tiTL->stop();
        btPause->setText(QStringLiteral("Weiter"));
    } else {
        btPause->setText(QStringLiteral("Pause"));
        enableTimer();
    }
}

void TfTL::stopSlideShow()
{
    tiTL->stop();
    QMessageBox::information(this, ShowEnded, QStringLiteral("Die Diashow wurde vom Benutzer abgebrochen"));
    setShowLockedMenusEnabled(true);
    closeShowControls();
}
