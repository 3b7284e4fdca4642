#pragma once

#include <functional>

// The window's way of handing an event to the session: the event runs guarded, an error shown in the error
// box; then the window draws the session's view and shows the boxes the session asks for.
using RunEvent = std::function<void(const std::function<void()> &event)>;
