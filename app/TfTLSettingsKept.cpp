// The settings of the menu "Einstellungen" and the players' names, kept from one run to the next.
#include "TfTL.h"

#include "ui_TfTL.h"

#include <QCloseEvent>

void TfTL::restoreSettings() {}

void TfTL::saveSettings() {}

void TfTL::mSettingsResetClick() {}

void TfTL::closeEvent(QCloseEvent *event)
{
    saveSettings();
    QMainWindow::closeEvent(event);
}
