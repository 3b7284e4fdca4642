#pragma once

#include "RunEvent.h"

class QLineEdit;
class QuizSession;
struct KeptSettings;

// Keeps the window's settings of the menu "Einstellungen" and the players' names from one run to the next:
// restored through the session's own operations, saved when the window closes, forgotten on a reset.
class SettingsKeeper
{
public:
    // name1 and name2 are the players' name boxes, which show the names kept.
    SettingsKeeper(QuizSession &session, QLineEdit *name1, QLineEdit *name2, RunEvent run);

    // What was kept, chosen as a user would; runs before the players' memory is read, so that the names
    // restored are the players.
    void restore();
    // The settings the session shows now, with the names typed, for the next start.
    void save() const;
    // "Einstellungen zurücksetzen": the settings of a first start, now and at the next start.
    void mSettingsResetClick();

private:
    void showNames(const KeptSettings &settings);

    QuizSession &session;
    QLineEdit *name1;
    QLineEdit *name2;
    RunEvent run;
};
