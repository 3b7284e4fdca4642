#pragma once

#include "BirdShape.h"
#include "Palette.h"

#include <QPainter>

// Each paints one part of a bird seen from its side, in model units, over what is already there.

// The tail with its band and pale outer feathers.
void PaintTail(QPainter &painter, const BirdShape &shape, const BirdMarks &marks, const Palette &colours);
// Both legs with toes; the far one in shadow.
void PaintLegs(QPainter &painter, const BirdShape &shape, const Anatomy &anatomy, const Palette &colours);
// Back, underparts, their patterns and the body's shading.
void PaintBody(QPainter &painter, const BirdShape &shape, const BirdMarks &marks, const Palette &colours);
// The folded wing with its dark tips, bars and patch.
void PaintWing(QPainter &painter, const BirdShape &shape, const BirdMarks &marks, const Palette &colours);
// Neck, head with cap, face, throat, stripe, cheek, collar and crest, then bill and eye.
void PaintHead(QPainter &painter, const BirdShape &shape, const BirdMarks &marks, const Palette &colours);
// An eye of the given radius: iris, pupil and a highlight.
void PaintEye(QPainter &painter, QPointF centre, double radius, const QColor &iris);
// The coverts that show below a cocked tail, over the wing's tip, when marks gives them.
void PaintUndertail(QPainter &painter, const BirdShape &shape, const BirdMarks &marks);
// The far wing of a bird in flight, in shadow behind its body; nothing for other birds.
void PaintFarWing(QPainter &painter, const BirdShape &shape, const Palette &colours);
// The kinds of pattern: "streaks" (along the body), "spots", "bars" and bold "bands" (across the body).
const std::vector<std::string> &PatternKinds();
// Marks of one kind in colour over area, in a grid turned by angle degrees, the body's axis; scale shrinks
// the marks and their spacing alike, for a small area such as the cap.
void PaintPattern(QPainter &painter, const QPainterPath &area, const std::string &kind, const QColor &colour,
                  double angle, double scale = 1);
// Every pattern marks gives for region ("breast", "flank" or "back") over area.
void PaintPatterns(QPainter &painter, const QPainterPath &area, const BirdMarks &marks,
                   const std::string &region, double angle, double scale = 1);
// A crane's grey lower neck and a heron's streaks down the front of the neck, when marks gives them.
void PaintNeckMarks(QPainter &painter, const BirdShape &shape, const BirdMarks &marks);
// Streaks on the cap, dark lores and a band bordering the head, inside the head's outline.
void PaintFaceMarks(QPainter &painter, const BirdShape &shape, const BirdMarks &marks,
                    const QPainterPath &cap);
// A grebe's tippets, framing the face from behind and below, when marks gives them.
void PaintTippets(QPainter &painter, const BirdShape &shape, const BirdMarks &marks);
