#pragma once

#include "RunEvent.h"
#include "TTLRecord.h"

#include <QObject>
#include <QStringList>

#include <string>

class ProgressStore;
class QuizSession;
class QWidget;
class StoredProgress;

// The menu "Datei"'s entries about the players' progress, handing each change to the session through the
// window's run: the round of the birds due and their count when the menu opens, the progress window, the
// tables written out, a store read in, a player's answers deleted, stored players renamed or merged; and,
// once, why progress is not kept.
class ProgressMenu : public QObject
{
    Q_OBJECT

public:
    // window: the main window, the parent of the menu's boxes and of the progress window.
    ProgressMenu(QWidget *window, QuizSession &session, StoredProgress &progress, RunEvent run);

    // "Fällige Vögel": a round of the birds due today for the player(s).
    void mFileDueClick();
    // The menu "Datei" opens: another window on the same store may have answered, so the birds due are
    // counted as they are now.
    void mFileAboutToShow();
    // "Fortschritt …": the window of the players' progress, the players at the screen first, drawn at zoom.
    void mFileProgressClick(const QStringList &playersAtScreen, double zoom);
    // "Fortschritt exportieren …" and "Übersicht exportieren …" (one row per player, for a parent or
    // teacher).
    void mFileProgressExportClick();
    void mFileSummaryExportClick();
    // "Fortschritt einlesen …": the answers of another store taken over.
    void mFileProgressImportClick();
    // "Fortschritt löschen …": the answers of one player, chosen among those at the screen and those stored.
    void mFileProgressDeleteClick(const QStringList &playersAtScreen);
    // "Spieler verwalten …": a stored player renamed or merged into another.
    void mFileProgressPlayersClick();
    // Says once, in a box, why progress is not kept.
    void tellComplaint();

signals:
    // The stored players changed (a store read in, a player deleted, renamed or merged).
    void playersChanged();
    // A stored player is now called to: where from is typed, the window writes to and names the players
    // again.
    void playerRenamed(const QString &from, const QString &to);

private:
    // Writes a table of the store made by table (names and levels from the bird list played) to a file the
    // user chooses, offering suggestedName, and says in a box titled title that it is written ("%1": the
    // file).
    void exportCsv(const QString &title, const QString &suggestedName, const QString &written,
                   std::string (*table)(ProgressStore &, const TTLRecords &));
    // The store changed beneath the session: the players' memory is read again.
    void storeChanged();

    QWidget *window;
    QuizSession &session;
    StoredProgress &progress;
    RunEvent run;
};
