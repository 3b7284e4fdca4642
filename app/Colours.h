#pragma once

#include <QColor>

class QLineEdit;

// The window's colours: aqua marks whose turn it is, green and red the verdict. Both verdict colours are
// dark enough to be read on white and on the look back's selection from the back of a room (a contrast of
// 4.5:1 at least): lime and pure red fade on a projector.
inline const QColor Aqua(0, 255, 255);
inline const QColor RightGreen(0, 110, 0);
inline const QColor WrongRed(192, 0, 0);

// Sets the background of an edit box; an invalid colour gives back the style's own.
void SetBackground(QLineEdit *box, const QColor &colour);
QColor Background(const QLineEdit *box);
void SetTextColour(QLineEdit *box, const QColor &colour);
