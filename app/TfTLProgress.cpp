// The window's menu items about the players' progress: its window, and the store written out, read in and
// cleared.
#include "TfTL.h"

#include "ProgressWindow.h"
#include "WindowZoom.h"
#include "ui_TfTL.h"

#include <QDateTime>

void TfTL::mFileProgressClick()
{
    auto *window = findChild<ProgressWindow *>("progressWindow", Qt::FindDirectChildrenOnly);
    if (!window)
        window = new ProgressWindow(this, session, zoom->zoom());
    QStringList players{ui->edName1->text()};
    if (session.settings().playersMarked() == 2)
        players << ui->edName2->text();
    window->open(progress.store(), QString::fromStdString(progress.path()), players,
                 localDay(QDateTime::currentMSecsSinceEpoch()));
    window->show();
    window->raise();
    window->activateWindow();
    tellProgressComplaint();
}

void TfTL::mFileProgressExportClick() {}

void TfTL::mFileProgressImportClick() {}

void TfTL::mFileProgressDeleteClick() {}
