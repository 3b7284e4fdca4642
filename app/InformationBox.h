#pragma once

class QString;
class QWidget;

// Shows a modal information box with one OK button and returns when it is closed. A box that appears while
// the player is still typing must be read: for half a second the keys that would press OK do nothing.
void ShowInformation(QWidget *parent, const QString &title, const QString &text, const QString &informative);
