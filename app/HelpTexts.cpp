#include "HelpTexts.h"

#include "Version.h"

#include <QString>

QString HelpText()
{
    return QStringLiteral("Anzahl der Spieler, Spache (für die Vögelnamen) und Level wählen. "
                          "Mit \"Start\" resp. \"Frage\" wird der Vogel angezeigt. ") +
           QStringLiteral("Seinen Namen auswählen und \"Antwort\" drücken. Vögel-Kurznamen gelten "
                          "nur für Level 1 und 2. \"Neuer Quiz\" ") +
           QStringLiteral("macht die Einstellungen wieder verfügbar.");
}

QString AboutText()
{
    return QStringLiteral("Tirilo für 2 Spieler.\r\n") +
           QStringLiteral("Quiz mit 120 Vögelbildern; Vögelnamen auf Deutsch oder Englisch. "
                          "Inklusive Diashow.\r\n\r\n") +
           QStringLiteral("Version ") + QString::fromUtf8(TiriloVersion);
}
