#include "Settings.h"

void Settings::setDefaults()
{
    players = 1;
    level = '2';
    language = "ger";
}

void Settings::choosePlayers(int count)
{
    playersItem = count;
    players = count;
}

bool Settings::chooseLevel(char code)
{
    if (levelItem == code)
        return false;
    levelItem = code;
    shortNamesAvailable = code == '1' || code == '2';
    if (!shortNamesAvailable)
        shortNames = false;
    level = code;
    return true;
}

bool Settings::chooseLanguage(bool german)
{
    if (germanItem == german)
        return false;
    germanItem = german;
    language = german ? "ger" : "eng";
    return true;
}

NameOptions Settings::nameOptions() const
{
    NameOptions options;
    options.german = germanItem;
    options.english = !germanItem;
    options.shortNames = shortNames;
    options.level1 = levelItem == '1';
    options.level2 = levelItem == '2';
    options.simplifiedEnglish = simplifiedEnglish;
    return options;
}
