#pragma once

#include <QImage>

// The program's icon, a blue tit on a twig in a round patch of sky, drawn at size × size pixels on a
// transparent ground. The same picture at every size; only the outline's width is kept visible when small.
QImage PaintIcon(int size);
