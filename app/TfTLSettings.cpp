// The handlers of the menus "Einstellungen" and "Hilfe", and the check marks drawn from the settings.
#include "TfTL.h"

#include "Version.h"

#include <QMessageBox>
#include <QTimer>

// Every menu mark is set from the settings, so any marks left from an earlier choice are cleared.
// The second player's name and score boxes are usable only with two players.
void TfTL::drawSettings()
{
    mSettingsPlayers1->setChecked(settings.playersItem == 1);
    mSettingsPlayers2->setChecked(settings.playersItem == 2);
    // Each level item carries its level character in its data, and only the item whose character
    // equals levelItem is checked.
    for (QAction *item :
         {mSettingsLevel1, mSettingsLevel2, mSettingsLevel3, mSettingsLevel4, mSettingsLevelX})
        item->setChecked(item->data().toChar() == QLatin1Char(settings.levelItem));
    mSettingsLanguageGer->setChecked(settings.germanItem);
    mSettingsLanguageEng->setChecked(!settings.germanItem);
    mSettingsShortNames->setChecked(settings.shortNames);
    // Short names stay greyed out while the settings say they are not available.
    mSettingsShortNames->setEnabled(settings.shortNamesAvailable);
    mSettingsShortNamesEng->setChecked(settings.simplifiedEnglish);
    for (QAction *item : {mSettingsSlideshow1, mSettingsSlideshow2, mSettingsSlideshow3, mSettingsSlideshow4})
        item->setChecked(item->data().toInt() == settings.intervalMs);
    edName2->setEnabled(settings.playersItem == 2);
    edScore2->setEnabled(settings.playersItem == 2);
}

void TfTL::mSettingsPlayersClick(QAction *item)
{
    settings.choosePlayers(item->data().toInt());
}

void TfTL::mSettingsLevelClick(QAction *item)
{
    // The level's birds are chosen afresh only when chooseLevel returns true.
    if (settings.chooseLevel(item->data().toChar().toLatin1()))
        selectLevel();
}

void TfTL::mSettingsLanguageClick(QAction *item)
{
    // The language change likewise selects the level again only when chooseLanguage returns true.
    if (settings.chooseLanguage(item->data().toBool()))
        selectLevel();
}

void TfTL::mSettingsShortNamesClick()
{
    // The answer list is refilled so that its names appear in the newly chosen form.
    settings.toggleShortNames();
    fillAnswerList();
}

void TfTL::mSettingsShortNamesEngClick()
{
    settings.toggleSimplifiedEnglish();
    fillAnswerList();
}

void TfTL::mSettingsSlideshowClick(QAction *item)
{
    settings.chooseInterval(item->data().toInt());
    // QTimer restarts its countdown on every setInterval, even to the same value; only a new value may.
    if (tiTL->interval() != settings.intervalMs)
        tiTL->setInterval(settings.intervalMs);
}

void TfTL::mHelpHelpClick()
{
    const QString text =
        QStringLiteral("Anzahl der Spieler, Spache (für die Vögelnamen) und Level wählen. "
                       "Mit \"Start\" resp. \"Frage\" wird der Vogel angezeigt. ") +
        QStringLiteral("Seinen Namen auswählen und \"Antwort\" drücken. Vögel-Kurznamen gelten "
                       "nur für Level 1 und 2. \"Neuer Quiz\" ") +
        QStringLiteral("macht die Einstellungen wieder verfügbar.");
    QMessageBox::information(this, QStringLiteral("\"Tirilo\" Hilfe"), text);
}

void TfTL::mHelpAboutClick()
{
    // The version comes from the build's TIRILO_VERSION, decoded as UTF-8.
    const QString text = QStringLiteral("Tirilo für 2 Spieler.\r\n") +
                         QStringLiteral("Quiz mit 120 Vögelbildern; Vögelnamen auf Deutsch oder Englisch. "
                                        "Inklusive Diashow.\r\n\r\n") +
                         QStringLiteral("Version ") + QString::fromUtf8(TiriloVersion);
    QMessageBox::information(this, QStringLiteral("Über \"Tirilo\""), text);
}
