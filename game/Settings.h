#pragma once

#include "NameOptions.h"

// The language the level's birds are taken in. Unset only after a start-up whose data files failed.
enum class Language { Unset, German, English };

// The settings of the menu "Einstellungen", one value each. Until a start-up completes, players, level and
// language hold no value while the menu marks the defaults (one player, level 2, German), as a start-up whose
// data files failed leaves them: the marks are derived from the values, the defaults standing in for none.
class Settings
{
public:
    // The values of a completed start-up: one player, level 2, German names.
    void setDefaults();

    // Chooses one or two players.
    void choosePlayers(int count) { players = count; }
    // Chooses a level code ('1' to '4', 'X'); false, changing nothing, when its item is already marked. Short
    // names are available at levels 1 and 2 only, and turned off elsewhere.
    bool chooseLevel(char code);
    // Chooses German or English names; false, changing nothing, when its item is already marked.
    bool chooseLanguage(bool german);
    void toggleShortNames() { shortNames = !shortNames; }
    void toggleSimplifiedEnglish() { simplifiedEnglish = !simplifiedEnglish; }
    // Chooses the slide-show interval in milliseconds.
    void chooseInterval(int milliseconds) { intervalMs = milliseconds; }
    // Chooses how many birds a quiz asks; 0 for every bird of the level.
    void chooseQuestionLimit(int count) { questionLimit = count; }

    // The items the menu marks.
    int playersMarked() const { return players == 0 ? 1 : players; }
    char levelMarked() const { return level == '\0' ? '2' : level; }
    bool germanMarked() const { return language != Language::English; }
    // "Vögel-Kurznamen" can be chosen at levels 1 and 2 only.
    bool shortNamesAvailable() const { return levelMarked() == '1' || levelMarked() == '2'; }

    // How names are written: the marked language and level decide, as the menu shows them.
    NameOptions nameOptions() const;
    // True when the level's birds come from the German catalogue: the language value decides, not the mark.
    bool germanCatalogue() const { return language == Language::German; }

    int players = 0;                     // 1 or 2; 0 before a completed start-up, which a quiz takes as 1
    char level = '\0';                   // '1' to '4', 'X'; '\0' before a completed start-up
    Language language = Language::Unset; // of the level's birds
    bool shortNames = true;              // German short names at levels 1 and 2
    bool simplifiedEnglish = true;       // English names without "common", "European" and the like
    int intervalMs = 1500;               // of the slide show
    int questionLimit = 0;               // birds a quiz asks; 0 for all
};
