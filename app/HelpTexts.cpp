/*
 * Supplies the German texts of the help and about boxes, and renders the rows of functions and
 * keys as an HTML table.
 */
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
    // Lines are broken with "\r\n".
    return QStringLiteral("Tirilo für 2 Spieler.\r\n") +
           QStringLiteral("Quiz mit 120 Vögelbildern; Vögelnamen auf Deutsch oder Englisch. "
                          "Inklusive Diashow.\r\n\r\n") +
           QStringLiteral("Version ") + QString::fromUtf8(TiriloVersion);
}

QString FunctionsAndKeysText(const std::vector<FunctionAndKey> &rows)
{
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\">");
    for (const FunctionAndKey &row : rows)
        table += QStringLiteral("<tr><td><b>%1</b></td><td style=\"white-space:nowrap\">%2</td><td>%3</td></tr>")
                     .arg(row.function.toHtmlEscaped(), row.key.toHtmlEscaped(), row.what.toHtmlEscaped());
    return table + QStringLiteral("</table>");
}

QString GermanKeys(const QString &portableKeys)
{
    QString keys = portableKeys;
    // Only Ctrl and Shift are renamed: "Ctrl+Shift+S" becomes "Strg+Umschalt+S", while Alt or F11
    // stay as they are.
    keys.replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"));
    keys.replace(QStringLiteral("Shift+"), QStringLiteral("Umschalt+"));
    return keys;
}
