#pragma once

#include <QString>

#include <vector>

// The text of the help box: what to choose, and how a question is asked and answered.
QString HelpText();
// The text of the about box: the program, its birds, and the version.
QString AboutText();

// One row of "Funktionen und Tasten": what there is, how to reach it, and what it does.
struct FunctionAndKey
{
    QString function;
    QString key;
    QString what;
};
// The text of the box "Funktionen und Tasten": the rows as a table.
QString FunctionsAndKeysText(const std::vector<FunctionAndKey> &rows);
// A key combination as a German keyboard names it: "Strg+Umschalt+N".
QString GermanKeys(const QString &portableKeys);
