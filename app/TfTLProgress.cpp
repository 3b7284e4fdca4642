// The window's menu items about the players' progress: its window, and the store written out, read in and
// cleared.
#include "TfTL.h"

#include "CsvExport.h"
#include "FileChoice.h"
#include "InformationBox.h"
#include "PlayerChoice.h"
#include "PlayerNameCompletion.h"
#include "PlayersDialog.h"
#include "ProgressStore.h"
#include "ProgressTask.h"
#include "ProgressWindow.h"
#include "WindowZoom.h"
#include "ui_TfTL.h"

#include <QDir>
#include <QFileInfo>

// A progress window made earlier is looked up among the direct children by the name
// "progressWindow" and reused, so repeated clicks bring up that one window again. A new one is
// made only when none is found, at the zoom factor in force.
void TfTL::mFileProgressClick()
{
    run([this] { session.checkProgress(); });
    auto *window = findChild<ProgressWindow *>("progressWindow", Qt::FindDirectChildrenOnly);
    if (!window)
        window = new ProgressWindow(this, session, zoom->zoom());
    // The first name box always counts as a player, and the second only when two players are
    // marked. With one player marked, the list holds just edName1's text, even if edName2 still
    // holds a name.
    QStringList players{ui->edName1->text()};
    if (session.settings().playersMarked() == 2)
        players << ui->edName2->text();
    // The window gets the store, its file path, the players and today's local day taken from the
    // progress clock.
    window->open(progress.store(), QString::fromStdString(progress.path()), players,
                 localDay(progress.now()));
    window->show();
    window->raise();
    window->activateWindow();
    tellProgressComplaint();
}

// Both exports share exportCsv and differ only in title, suggested file name, message and the
// table function.
void TfTL::mFileProgressExportClick()
{
    exportCsv(QStringLiteral("Fortschritt exportieren"), QStringLiteral("tirilo-fortschritt.csv"),
               QStringLiteral("Der Fortschritt aller Spieler steht jetzt in „%1“."), ProgressCsv);
}

void TfTL::mFileSummaryExportClick()
{
    exportCsv(QStringLiteral("Übersicht exportieren"), QStringLiteral("tirilo-uebersicht.csv"),
               QStringLiteral("Die Übersicht aller Spieler steht jetzt in „%1“."), SummaryCsv);
}

// Runs inside RunProgressTask on its store. The save dialog starts in the home folder with the
// suggested name, and the table is built from the store and the German catalogue. The path is
// written with native separators, and the message's %1 gets the chosen file.
void TfTL::exportCsv(const QString &title, const QString &suggestedName, const QString &written,
                     std::string (*table)(ProgressStore &, const TTLRecords &))
{
    RunProgressTask(this, progress, title, [&](ProgressStore &store) {
        const QString file =
            ChooseFile(this, {true, title, QDir::home().filePath(suggestedName), QStringLiteral("Tabellen (*.csv)")});
        // An empty name means the dialog was cancelled, so nothing is written and no message
        // appears.
        if (file.isEmpty())
            return;
        WriteCsvFile(table(store, session.catalogues().german), QDir::toNativeSeparators(file).toStdString());
        ShowInformation(this, title, written.arg(file),
                        QStringLiteral("LibreOffice Calc und Excel öffnen die Datei als Tabelle."));
    });
}

void TfTL::mFileProgressImportClick()
{
    const QString title = QStringLiteral("Fortschritt einlesen");
    RunProgressTask(this, progress, title, [&](ProgressStore &store) {
        const QString file =
            ChooseFile(this, {false, title, QDir::homePath(),
                              QStringLiteral("Fortschritt von Tirilo (*.sqlite);;Alle Dateien (*)")});
        if (file.isEmpty())
            return;
        // Canonical paths resolve links and relative parts, so the store's own file is refused
        // even when it is reached under another name.
        if (QFileInfo(file).canonicalFilePath() == QFileInfo(QString::fromStdString(store.path())).canonicalFilePath()) {
            ShowInformation(this, title, QStringLiteral("„%1“ ist die eigene Fortschrittsdatei.").arg(file), {});
            return;
        }
        const ImportResult result = store.importFrom(file.toStdString());
        // The import may bring answers and players that the session and the name completion do not
        // hold yet, so both are reloaded before the message.
        run([this] { session.reloadProgress(); });
        refreshPlayerNames();
        // The wording follows the count: 0 gives "keine", 1 gives "eine", and 5 gives "wurden 5
        // neue Antworten".
        ShowInformation(this, title,
                        result.newAnswers == 0   ? QStringLiteral("Aus „%1“ kam keine neue Antwort: alle waren schon hier.").arg(file)
                        : result.newAnswers == 1 ? QStringLiteral("Aus „%1“ wurde eine neue Antwort übernommen.").arg(file)
                                                 : QStringLiteral("Aus „%1“ wurden %2 neue Antworten übernommen.")
                                                       .arg(file)
                                                       .arg(result.newAnswers),
                        {});
    });
}

void TfTL::mFileProgressDeleteClick()
{
    const QString title = QStringLiteral("Fortschritt löschen");
    RunProgressTask(this, progress, title, [&](ProgressStore &store) {
        // The candidates are the typed names followed by the stored players. removeDuplicates
        // keeps the first occurrence, so typed "Anna" plus stored {"Anna", "Ben"} gives ["Anna",
        // "Ben"]. A typed name with no stored answers can still be chosen and leads to the "keine
        // Antwort" message.
        QStringList players{ui->edName1->text()};
        if (session.settings().playersMarked() == 2)
            players << ui->edName2->text();
        for (const std::string &stored : store.players())
            players << QString::fromStdString(stored);
        players.removeDuplicates();
        const std::optional<QString> player =
            ChoosePlayer(this, title, QStringLiteral("Wessen Antworten sollen gelöscht werden?"), players);
        // Nothing is deleted unless a player is chosen and the question is answered with yes.
        if (!player ||
            !ConfirmWithYes(this, title, QStringLiteral("Wirklich alle Antworten von „%1“ löschen?").arg(*player)))
            return;
        // deletePlayer returns how many answers it removed, and that number selects the message
        // below.
        const std::int64_t deleted = store.deletePlayer(player->toStdString());
        run([this] { session.reloadProgress(); });
        refreshPlayerNames();
        ShowInformation(this, title,
                        deleted == 0   ? QStringLiteral("Von „%1“ war keine Antwort gespeichert.").arg(*player)
                        : deleted == 1 ? QStringLiteral("Die eine Antwort von „%1“ ist gelöscht.").arg(*player)
                                       : QStringLiteral("Die %2 Antworten von „%1“ sind gelöscht.")
                                             .arg(*player)
                                             .arg(deleted),
                        {});
    });
}

void TfTL::mFileProgressPlayersClick()
{
    RunProgressTask(this, progress, QStringLiteral("Spieler verwalten"), [&](ProgressStore &store) {
        // After a rename, the boxes are corrected first. The session is then renamed from the
        // boxes' new texts and reloaded, and the completion is refreshed last.
        PlayersDialog dialog(this, store, [this](const QString &from, const QString &to) {
            // A name corrected in the store is corrected where it is typed, too.
            for (QLineEdit *box : {ui->edName1, ui->edName2})
                if (box->text() == from)
                    box->setText(to);
            run([this] {
                session.namePlayers(ui->edName1->text().toStdString(), ui->edName2->text().toStdString());
                session.reloadProgress();
            });
            refreshPlayerNames();
        });
        dialog.exec();
    });
}

void TfTL::refreshPlayerNames()
{
    playerNames->refresh();
}
