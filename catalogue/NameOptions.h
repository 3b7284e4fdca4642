#pragma once

// The menu's check marks that decide how a bird's name is written, read by the window at the moment of use.
struct NameOptions
{
    bool german = true;            // "Deutsch" marked
    bool english = false;          // "Englisch" marked
    bool shortNames = true;        // "Vögel-Kurznamen" marked
    bool level1 = false;           // "Level 1" marked
    bool level2 = true;            // "Level 2" marked
    bool simplifiedEnglish = true; // "Vereinfachte engl. Namen" marked

    // Short names count only at levels 1 and 2; the mark alone does nothing elsewhere.
    bool shortNamesApply() const { return shortNames && (level1 || level2); }
};
