// The settings of the menu "Einstellungen" and the players' names, kept from one run to the next.
#include "TfTL.h"

#include "KeptSettings.h"
#include "ui_TfTL.h"

#include <QCloseEvent>

namespace {

void ShowSettings(Ui::TfTL &ui, const KeptSettings &settings)
{
    ui.edName1->setText(settings.name1);
    ui.edName2->setText(settings.name2);
}

} // namespace

void TfTL::restoreSettings()
{
    // Runs before the players' memory is read, so that the names restored are the players.
    const KeptSettings kept = ReadKeptSettings();
    ShowSettings(*ui, kept);
    run([&] { ChooseSettings(session, kept); });
}

void TfTL::saveSettings()
{
    WriteKeptSettings(SettingsOf(session, ui->edName1->text(), ui->edName2->text()));
}

void TfTL::mSettingsResetClick()
{
    const KeptSettings first;
    run([&] {
        if (!session.resetSettings(first.name1.toStdString(), first.name2.toStdString()))
            return;
        ForgetKeptSettings();
        ShowSettings(*ui, first);
    });
}

void TfTL::closeEvent(QCloseEvent *event)
{
    saveSettings();
    QMainWindow::closeEvent(event);
}
