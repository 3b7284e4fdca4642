#pragma once

#include <QString>

class QuizSession;

// The choices of the menu "Einstellungen" and the players' names, as kept from one run to the next (the zoom
// is not: the command line and the desktop entry give it). A default KeptSettings is a first start.
struct KeptSettings
{
    int players = 1;
    char level = '2';
    bool german = true;
    bool shortNames = true;
    bool simplifiedEnglish = true;
    int intervalMs = 1500;
    int questionLimit = 0;
    QString name1 = QStringLiteral("Spieler 1");
    QString name2 = QStringLiteral("Spieler 2");

    bool operator==(const KeptSettings &) const = default;
};

// What was kept; a value that is missing, or not one the menu offers, stays at its default.
KeptSettings ReadKeptSettings();
// Keeps settings for the next start.
void WriteKeptSettings(const KeptSettings &settings);
// Forgets what was kept: the next start is a first start.
void ForgetKeptSettings();

// The settings the session shows now, with the names typed.
KeptSettings SettingsOf(const QuizSession &session, const QString &name1, const QString &name2);
// Chooses settings through the session's own operations, as a user would in the menu (the names are the
// window's to set).
void ChooseSettings(QuizSession &session, const KeptSettings &settings);
