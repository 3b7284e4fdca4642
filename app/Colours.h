#pragma once

#include <QColor>

class QLineEdit;

// The window's colours: aqua marks whose turn it is, lime and red the verdict.
inline const QColor Aqua(0, 255, 255);
inline const QColor Lime(0, 255, 0);
inline const QColor Red(255, 0, 0);

// Sets the background of an edit box; an invalid colour gives back the style's own.
void SetBackground(QLineEdit *box, const QColor &colour);
QColor Background(const QLineEdit *box);
void SetTextColour(QLineEdit *box, const QColor &colour);
