#pragma once

class QMainWindow;
namespace Ui {
class TfTL;
}

// Gives the window the controls' text font while Ui::TfTL::setupUi makes them, so that they are made in it; the
// drop-down list of names gets it that way only (see ApplyFixedLayout). Called right before setupUi.
void PrepareTextFont(QMainWindow &window);

// Gives the window and its controls their fixed places, sizes and fonts, the separator, the keyboard
// shortcuts and the tab order: the layout as designed, which enlarging the window never moves.
void ApplyFixedLayout(Ui::TfTL &ui, QMainWindow &window);
