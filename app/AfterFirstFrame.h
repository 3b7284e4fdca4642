#pragma once

#include <functional>

class QWidget;

// Calls work once the window's first frame is on the screen, so that slow work at start-up does not delay
// it. A window that is not shown, or is already on view, gets the call from the event loop at once.
void AfterFirstFrame(QWidget *window, std::function<void()> work);
