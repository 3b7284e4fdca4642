#pragma once

#include <string>

// The progress store of this computer's user: "tirilo/fortschritt.sqlite" in the user's data folder
// (~/.local/share on Linux). It does not depend on the application's name, so that the window and
// "--export-progress", which runs before any QApplication exists, find the same file.
std::string DefaultProgressFile();
