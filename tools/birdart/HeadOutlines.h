#pragma once

#include "BirdShape.h"

#include <QPainterPath>

// The outlines of marks on a head seen from its right side, in model units, placed by the head's landmarks
// so that a mark sits alike on every bird that wears it.

// The outline of line drawn width wide.
QPainterPath Stroke(const QPainterPath &line, double width, Qt::PenCapStyle cap = Qt::RoundCap);
// The line along the middle of the crown over the top of the head, from above the eye to the hind crown,
// far enough inside the outline that a stripe along it shows its borders on both sides; above a brow it runs
// higher, leaving the brow room between the stripe's lower border and the eye.
QPainterPath CrownLine(const BirdShape &s, bool aboveBrow);
// A small, neat bib hanging from the chin, right under the lower mandible; a larger bib is a dark throat.
QPainterPath Bib(const BirdShape &s);
// A brow above the eye in the course its shape names.
QPainterPath Brow(const BirdShape &s, BrowShape shape);
// A face round the bill's base: the forehead, the lores round the front of the eye to just behind it, and
// the chin.
QPainterPath Blaze(const BirdShape &s);
// A hummingbird's gorget: the whole throat from the bill's base down onto the upper breast.
QPainterPath Gorget(const BirdShape &s);
// A heron's band from above the eye back to the nape, narrow over the eye and broad at the nape.
QPainterPath NapeStripe(const BirdShape &s);
// A patch from behind the eye down the side of the neck, reaching forward to the throat at its foot.
QPainterPath EarPatch(const BirdShape &s);
// A patch on the lower cheek, below the eye at the side of the throat, clear of the bill.
QPainterPath CheekPatch(const BirdShape &s);
// A row of round spots across the throat below the bill, the last at the foot of the cheek patch.
QPainterPath ThroatSpots(const BirdShape &s);
// The part of the head behind and above the face: the crown behind the forehead, the hind head and nape.
QPainterPath HindHead(const BirdShape &s);
// A moustache in the course its shape names.
QPainterPath Moustache(const BirdShape &s, MoustacheShape shape);
// A small patch at the back of the crown, above the eye's level: a male great spotted woodpecker's red.
QPainterPath HindCrown(const BirdShape &s);
// A patch on the forehead and the front of the crown, from the bill's ridge up and back to above the eye.
QPainterPath Forehead(const BirdShape &s);
// A band on the hind neck below the nape, open towards the throat.
QPainterPath HalfCollar(const BirdShape &s);
// A frontal shield from the ridge at the bill's base up the forehead, its top rounded in front of the eye.
QPainterPath Shield(const BirdShape &s);
