/*
 * Carries out the progress entries of the menu "Datei" for the main window. Calls into the session
 * go through run. Work on the store goes through RunProgressTask, which shows an unusable store or
 * a ProgressError in a box. After a store is read in or a player is deleted, storeChanged reloads
 * the session's progress and emits playersChanged. Renames and merges from the players dialog emit
 * playerRenamed, then playersChanged.
 */
#include "ProgressMenu.h"

#include "CsvExport.h"
#include "FileChoice.h"
#include "InformationBox.h"
#include "PlayerChoice.h"
#include "PlayersDialog.h"
#include "ProgressStore.h"
#include "ProgressTask.h"
#include "ProgressWindow.h"
#include "QuizSession.h"
#include "StoredProgress.h"

#include <QDir>
#include <QFileInfo>

ProgressMenu::ProgressMenu(QWidget *window, QuizSession &session, StoredProgress &progress, RunEvent run)
    : QObject(window), window(window), session(session), progress(progress), run(std::move(run))
{
}

void ProgressMenu::mFileDueClick()
{
    run([this] { session.startDueRound(); });
}

void ProgressMenu::mFileAboutToShow()
{
    run([this] { session.countDue(); });
}

void ProgressMenu::mFileProgressClick(const QStringList &playersAtScreen, double zoom)
{
    run([this] { session.countDue(); });
    // One progress window is kept as a direct child of the main window. It is made on the first
    // call and reopened on later ones, so zoom takes effect only when it is made.
    auto *shown = window->findChild<ProgressWindow *>("progressWindow", Qt::FindDirectChildrenOnly);
    if (!shown)
        shown = new ProgressWindow(window, session, zoom);
    // Store, players and today's day are handed over on each call, so a reused window shows the
    // store as it is now.
    shown->open(progress.store(), QString::fromStdString(progress.path()), playersAtScreen,
                localDay(progress.now()));
    shown->show();
    shown->raise();
    shown->activateWindow();
    tellComplaint();
}

void ProgressMenu::mFileProgressExportClick()
{
    exportCsv(QStringLiteral("Fortschritt exportieren"), QStringLiteral("tirilo-fortschritt.csv"),
              QStringLiteral("Der Fortschritt aller Spieler steht jetzt in „%1“."), ProgressCsv);
}

void ProgressMenu::mFileSummaryExportClick()
{
    exportCsv(QStringLiteral("Übersicht exportieren"), QStringLiteral("tirilo-uebersicht.csv"),
              QStringLiteral("Die Übersicht aller Spieler steht jetzt in „%1“."), SummaryCsv);
}

// table is ProgressCsv or SummaryCsv here, always given the German catalogue of the session.
void ProgressMenu::exportCsv(const QString &title, const QString &suggestedName, const QString &written,
                             std::string (*table)(ProgressStore &, const TTLRecords &))
{
    RunProgressTask(window, progress, title, [&](ProgressStore &store) {
        // true asks for a file to save. The suggestion lies in the home folder, for example
        // "tirilo-fortschritt.csv" there.
        const QString file = ChooseFile(
            window, {true, title, QDir::home().filePath(suggestedName), QStringLiteral("Tabellen (*.csv)")});
        // An empty name means the user cancelled: nothing is written and no box is shown.
        if (file.isEmpty())
            return;
        WriteCsvFile(table(store, session.catalogues().german), QDir::toNativeSeparators(file).toStdString());
        ShowInformation(window, title, written.arg(file),
                        QStringLiteral("LibreOffice Calc und Excel öffnen die Datei als Tabelle."));
    });
}

void ProgressMenu::mFileProgressImportClick()
{
    const QString title = QStringLiteral("Fortschritt einlesen");
    RunProgressTask(window, progress, title, [&](ProgressStore &store) {
        const QString file =
            ChooseFile(window, {false, title, QDir::homePath(),
                                QStringLiteral("Fortschritt von Tirilo (*.sqlite);;Alle Dateien (*)")});
        if (file.isEmpty())
            return;
        // Canonical paths compare equal even through links or relative parts, so the store is not
        // read into itself.
        if (QFileInfo(file).canonicalFilePath() ==
            QFileInfo(QString::fromStdString(store.path())).canonicalFilePath()) {
            ShowInformation(window, title, QStringLiteral("„%1“ ist die eigene Fortschrittsdatei.").arg(file),
                            {});
            return;
        }
        const ImportResult result = store.importFrom(file.toStdString());
        // Reloaded before the box, so the session already holds the new answers when the user
        // reads the result.
        storeChanged();
        // Three wordings, for 0, 1 and more answers; 5, for example, reads "wurden 5 neue
        // Antworten übernommen".
        ShowInformation(
            window, title,
            result.newAnswers == 0
                ? QStringLiteral("Aus „%1“ kam keine neue Antwort: alle waren schon hier.").arg(file)
            : result.newAnswers == 1
                ? QStringLiteral("Aus „%1“ wurde eine neue Antwort übernommen.").arg(file)
                : QStringLiteral("Aus „%1“ wurden %2 neue Antworten übernommen.")
                      .arg(file)
                      .arg(result.newAnswers),
            {});
    });
}

void ProgressMenu::mFileProgressDeleteClick(const QStringList &playersAtScreen)
{
    const QString title = QStringLiteral("Fortschritt löschen");
    RunProgressTask(window, progress, title, [&](ProgressStore &store) {
        // Players at the screen come first, then stored ones. removeDuplicates keeps the first of
        // each, so a name that is both at the screen and stored is listed once.
        QStringList players = playersAtScreen;
        for (const std::string &stored : store.players())
            players << QString::fromStdString(stored);
        players.removeDuplicates();
        const std::optional<QString> player =
            ChoosePlayer(window, title, QStringLiteral("Wessen Antworten sollen gelöscht werden?"), players);
        if (!player ||
            !ConfirmWithYes(window, title,
                            QStringLiteral("Wirklich alle Antworten von „%1“ löschen?").arg(*player)))
            return;
        // The count can be 0, for a player at the screen with nothing stored.
        const std::int64_t deleted = store.deletePlayer(player->toStdString());
        storeChanged();
        ShowInformation(
            window, title,
            deleted == 0 ? QStringLiteral("Von „%1“ war keine Antwort gespeichert.").arg(*player)
            : deleted == 1
                ? QStringLiteral("Die eine Antwort von „%1“ ist gelöscht.").arg(*player)
                : QStringLiteral("Die %2 Antworten von „%1“ sind gelöscht.").arg(*player).arg(deleted),
            {});
    });
}

void ProgressMenu::mFileProgressPlayersClick()
{
    RunProgressTask(window, progress, QStringLiteral("Spieler verwalten"), [&](ProgressStore &store) {
        // The dialog lives only during exec inside the task, so the lambda it keeps does not
        // outlive this call.
        PlayersDialog dialog(window, store, [this](const QString &from, const QString &to) {
            emit playerRenamed(from, to);
            emit playersChanged();
        });
        dialog.exec();
    });
}

void ProgressMenu::storeChanged()
{
    // Through run, like every other call into the session here.
    run([this] { session.reloadProgress(); });
    emit playersChanged();
}

void ProgressMenu::tellComplaint()
{
    if (const std::optional<std::string> complaint = progress.takeComplaint())
        ShowInformation(window, QStringLiteral("Lernfortschritt"), QString::fromStdString(*complaint), {});
}
