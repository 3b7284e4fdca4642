#pragma once

#include "BirdShape.h"

#include <QPainterPath>

// The outlines of marks on a head seen from its right side, in model units, placed by the head's landmarks
// so that a mark sits alike on every bird that wears it.

// The outline of line drawn width wide.
QPainterPath Stroke(const QPainterPath &line, double width, Qt::PenCapStyle cap = Qt::RoundCap);
// The line along the middle of the crown over the top of the head, from above the eye to the hind crown,
// far enough inside the outline that a stripe along it shows its borders on both sides.
QPainterPath CrownLine(const BirdShape &s);
// A bib hanging from the chin, right under the lower mandible.
QPainterPath Bib(const BirdShape &s);
// A moustache in the course its shape names.
QPainterPath Moustache(const BirdShape &s, MoustacheShape shape);
// A patch on the forehead and the front of the crown, from the bill's ridge up and back to above the eye.
QPainterPath Forehead(const BirdShape &s);
// A band on the hind neck below the nape, open towards the throat.
QPainterPath HalfCollar(const BirdShape &s);
// A frontal shield from the ridge at the bill's base up the forehead, its top rounded in front of the eye.
QPainterPath Shield(const BirdShape &s);
