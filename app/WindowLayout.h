#pragma once

class QMainWindow;
namespace Ui {
class TfTL;
}

// Gives the window and its controls their fixed places, sizes and fonts, the separator, the keyboard
// shortcuts and the tab order: the layout as designed, which enlarging the window never moves.
void ApplyFixedLayout(Ui::TfTL &ui, QMainWindow &window);
