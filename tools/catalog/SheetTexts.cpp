/*
 * Builds the German texts that a sheet prints from a choice or a seed. HandoutHeading and
 * KeyDetails share NamesSetting, TestHeading feeds KeyHeading, and the remaining functions return
 * fixed labels or numbered page lines.
 */
#include "SheetTexts.h"

namespace {

QString LevelName(const SheetChoice &choice)
{
    // Level X goes by its menu name, the others by their code: '3' gives "Level 3".
    return choice.level == 'X' ? QStringLiteral("Exotik-Vögel")
                               : QStringLiteral("Level %1").arg(choice.level);
}

// As the menu marks say it: the language, and "Vögel-Kurznamen" where short names apply.
QString NamesSetting(const SheetChoice &choice)
{
    QString setting = choice.english ? QStringLiteral("Englisch") : QStringLiteral("Deutsch");
    // Short names are mentioned only where SheetNameMarks says they take effect, so at other
    // levels the setting stays "Deutsch" or "Englisch" even when short names are on.
    if (SheetNameMarks(choice).shortNamesApply())
        setting += QStringLiteral(" · Vögel-Kurznamen");
    return setting;
}

} // namespace

QString HandoutHeading(const SheetChoice &choice)
{
    return LevelName(choice) + QStringLiteral(" · ") + NamesSetting(choice);
}

QString TestHeading(const SheetChoice &choice)
{
    return QStringLiteral("Vogeltest · ") + LevelName(choice);
}

QString KeyHeading(const SheetChoice &choice)
{
    return QStringLiteral("Lösungen · ") + TestHeading(choice);
}

QString KeyDetails(const SheetChoice &choice, const QString &order)
{
    // Without a seed the line is only the names setting, with no trailing separator.
    return order.isEmpty() ? NamesSetting(choice) : NamesSetting(choice) + QStringLiteral(" · ") + order;
}

QString OrderNote(std::uint32_t seed)
{
    return QStringLiteral("Reihenfolge: --shuffle=%1").arg(seed);
}

QString NameLabel()
{
    return QStringLiteral("Name:");
}

QString DateLabel()
{
    return QStringLiteral("Datum:");
}

QString ChoicesTitle()
{
    return QStringLiteral("Zur Auswahl:");
}

QString PageNumber(int page, int pages)
{
    return QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
}

QString KeyPageNumber(int page, int pages)
{
    return QStringLiteral("Lösungen, Seite %1 von %2").arg(page).arg(pages);
}

QString MissingPicture()
{
    return QStringLiteral("Bild fehlt");
}
