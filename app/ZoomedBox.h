#pragma once

class QMessageBox;

// Draws a message box at the factor of the window it was opened from (its parent), as that window is drawn
// for a projector: its texts, buttons and icon; unchanged at the designed size.
void ZoomBox(QMessageBox &box);
