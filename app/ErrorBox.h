#pragma once

#include <functional>

class QWidget;

// Runs action; an exception that escapes it is shown in the program's error box (caption: the executable's
// name, buttons OK and Abort, OK the default) and never reaches Qt. OK goes on; Abort ends the program.
void RunGuarded(QWidget *parent, const std::function<void()> &action);
