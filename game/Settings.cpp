/*
 * Fills in the start-up defaults, changes level and language only when another item is marked, and
 * builds name options from the marks, so unset values read as the defaults.
 */
#include "Settings.h"

void Settings::setDefaults()
{
    players = 1;
    level = '2';
    language = Language::German;
}

bool Settings::chooseLevel(char code)
{
    if (levelMarked() == code)
        return false;
    level = code;
    // This reads the new level: choosing '3' turns short names off.
    if (!shortNamesAvailable())
        shortNames = false;
    return true;
}

bool Settings::chooseLanguage(bool german)
{
    if (germanMarked() == german)
        return false;
    language = german ? Language::German : Language::English;
    return true;
}

NameOptions Settings::nameOptions() const
{
    NameOptions options;
    options.german = germanMarked();
    options.english = !germanMarked();
    options.shortNames = shortNames;
    options.level1 = levelMarked() == '1';
    options.level2 = levelMarked() == '2';
    options.simplifiedEnglish = simplifiedEnglish;
    return options;
}
