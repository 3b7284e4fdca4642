#pragma once

#include <functional>

class QString;
class QWidget;

// Runs action; an exception that escapes it is shown in the program's error box (caption: the executable's
// name; the error's message, and beside it which file of dataFolder it concerns; buttons OK, the default, and
// "Programm beenden") and never reaches Qt. OK goes on; "Programm beenden" ends the program.
void RunGuarded(QWidget *parent, const QString &dataFolder, const std::function<void()> &action);
