#pragma once

class QApplication;
class QCoreApplication;
class QIcon;

// Installs Qt's German translation, so that Qt's own texts (the buttons of message boxes, the context menus
// of edit boxes) speak German like the window. False when the translation is not installed.
bool LoadQtGerman(QCoreApplication &application);

// The program's icon in all its sizes, built into the program.
QIcon ApplicationIcon();

// Makes the program at home on the desktop: Qt's texts in German, the icon on every window (from just after
// the first window's first frame), and the name of its menu entry, by which the desktop ties the window to
// the entry.
void SetUpDesktop(QApplication &application);
