// The handlers of the menus "Einstellungen" and "Hilfe".
#include "TfTL.h"

#include "Version.h"

#include <QMessageBox>
#include <QTimer>

namespace {

// Sets the mark of chosen and clears the others', in the order given.
void MarkOnly(QAction *chosen, std::initializer_list<QAction *> group)
{
    for (QAction *item : group)
        item->setChecked(item == chosen);
}

} // namespace

void TfTL::mSettingsPlayers1Click(QObject *)
{
    MarkOnly(mSettingsPlayers1, {mSettingsPlayers1, mSettingsPlayers2});
    edName2->setEnabled(false);
    edScore2->setEnabled(false);
    players = 1;
}

void TfTL::mSettingsPlayers2Click(QObject *)
{
    MarkOnly(mSettingsPlayers2, {mSettingsPlayers1, mSettingsPlayers2});
    edName2->setEnabled(true);
    edScore2->setEnabled(true);
    players = 2;
}

void TfTL::chooseLevel(QAction *item, char code, bool shortNamesAvailable)
{
    if (item->isChecked())
        return;
    MarkOnly(item, {mSettingsLevel1, mSettingsLevel2, mSettingsLevel3, mSettingsLevel4, mSettingsLevelX});
    if (!shortNamesAvailable)
        mSettingsShortNames->setChecked(false);
    mSettingsShortNames->setEnabled(shortNamesAvailable);
    level = code;
    // The field, not the marks, chooses the catalogue: after a failed start it is neither "ger" nor "eng".
    selectLevel(language == "ger" ? birdsGer : birdsEng);
}

void TfTL::mSettingsLevel1Click(QObject *)
{
    chooseLevel(mSettingsLevel1, '1', true);
}

void TfTL::mSettingsLevel2Click(QObject *)
{
    chooseLevel(mSettingsLevel2, '2', true);
}

void TfTL::mSettingsLevel3Click(QObject *)
{
    chooseLevel(mSettingsLevel3, '3', false);
}

void TfTL::mSettingsLevel4Click(QObject *)
{
    chooseLevel(mSettingsLevel4, '4', false);
}

void TfTL::mSettingsLevelXClick(QObject *)
{
    chooseLevel(mSettingsLevelX, 'X', false);
}

void TfTL::mSettingsLanguageGerClick(QObject *)
{
    if (mSettingsLanguageGer->isChecked())
        return;
    MarkOnly(mSettingsLanguageGer, {mSettingsLanguageGer, mSettingsLanguageEng});
    language = "ger";
    selectLevel(birdsGer);
}

void TfTL::mSettingsLanguageEngClick(QObject *)
{
    if (mSettingsLanguageEng->isChecked())
        return;
    MarkOnly(mSettingsLanguageEng, {mSettingsLanguageGer, mSettingsLanguageEng});
    language = "eng";
    selectLevel(birdsEng);
}

void TfTL::mSettingsShortNamesClick(QObject *)
{
    mSettingsShortNames->setChecked(!mSettingsShortNames->isChecked());
    fillAnswerList();
}

void TfTL::mSettingsShortNamesEngClick(QObject *)
{
    mSettingsShortNamesEng->setChecked(!mSettingsShortNamesEng->isChecked());
    fillAnswerList();
}

void TfTL::chooseInterval(QAction *item, int milliseconds)
{
    MarkOnly(item, {mSettingsSlideshow1, mSettingsSlideshow2, mSettingsSlideshow3, mSettingsSlideshow4});
    // QTimer restarts its countdown on every setInterval, even to the same value; only a new value may.
    if (tiTL->interval() != milliseconds)
        tiTL->setInterval(milliseconds);
}

void TfTL::mSettingsSlideshow1Click(QObject *)
{
    chooseInterval(mSettingsSlideshow1, 1000);
}

void TfTL::mSettingsSlideshow2Click(QObject *)
{
    chooseInterval(mSettingsSlideshow2, 1500);
}

void TfTL::mSettingsSlideshow3Click(QObject *)
{
    chooseInterval(mSettingsSlideshow3, 2000);
}

void TfTL::mSettingsSlideshow4Click(QObject *)
{
    chooseInterval(mSettingsSlideshow4, 3000);
}

void TfTL::mHelpHelpClick(QObject *)
{
    const QString text =
        QStringLiteral("Anzahl der Spieler, Spache (für die Vögelnamen) und Level wählen. "
                       "Mit \"Start\" resp. \"Frage\" wird der Vogel angezeigt. ") +
        QStringLiteral("Seinen Namen auswählen und \"Antwort\" drücken. Vögel-Kurznamen gelten "
                       "nur für Level 1 und 2. \"Neuer Quiz\" ") +
        QStringLiteral("macht die Einstellungen wieder verfügbar.");
    QMessageBox::information(this, QStringLiteral("\"Tirilo\" Hilfe"), text);
}

void TfTL::mHelpAboutClick(QObject *)
{
    const QString text = QStringLiteral("Tirilo für 2 Spieler.\r\n") +
                         QStringLiteral("Quiz mit 120 Vögelbildern; Vögelnamen auf Deutsch oder Englisch. "
                                        "Inklusive Diashow.\r\n\r\n") +
                         QStringLiteral("Version ") + QString::fromUtf8(TiriloVersion);
    QMessageBox::information(this, QStringLiteral("Über \"Tirilo\""), text);
}
