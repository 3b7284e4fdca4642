#pragma once

#include "NameOptions.h"

#include <string>

// The settings of the menu "Einstellungen": the chosen items, which the menu's check marks show, and the
// values the rules read. Before the defaults are set every value is zero or empty while the marks show the
// defaults, as a start-up whose data files fail leaves them.
class Settings
{
public:
    // The values of a start-up: one player, level 2, German names.
    void setDefaults();

    // Chooses one or two players.
    void choosePlayers(int count);
    // Chooses a level code ('1' to '4', 'X'); false, changing nothing, when it is already chosen. Short names
    // are available at levels 1 and 2 only, and off elsewhere.
    bool chooseLevel(char code);
    // Chooses German or English names; false, changing nothing, when already chosen.
    bool chooseLanguage(bool german);
    void toggleShortNames() { shortNames = !shortNames; }
    void toggleSimplifiedEnglish() { simplifiedEnglish = !simplifiedEnglish; }
    // Chooses the slide-show interval in milliseconds.
    void chooseInterval(int milliseconds) { intervalMs = milliseconds; }

    // How names are written under the chosen items.
    NameOptions nameOptions() const;
    // True when the level's birds come from the German catalogue: the language value decides, not the marks.
    bool germanCatalogue() const { return language == "ger"; }

    // The values the rules read.
    int players = 0;
    char level = '\0';
    std::string language;

    // The chosen items, as the check marks show them.
    int playersItem = 1;
    char levelItem = '2';
    bool germanItem = true;
    bool shortNames = true;
    bool shortNamesAvailable = true;
    bool simplifiedEnglish = true;
    int intervalMs = 1500;
};
