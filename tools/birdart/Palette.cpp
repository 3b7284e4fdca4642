/*
 * Completes an entry's colours by falling back along a chain of neighbouring parts, so one or two
 * given colours paint the whole bird; each fallback reads a field set above it, so the order of
 * assignments matters.
 */
#include "Palette.h"

Palette Palette::of(const BirdMarks &m)
{
    Palette p;
    // Back falls back to the crown mark, so an entry that gives only a crown colours both crown
    // and back with it.
    p.back = m.colour("back", m.colour("crown", QColor("#8a7a62")));
    p.crown = m.colour("crown", p.back);
    p.face = m.colour("face", p.crown);
    p.throat = m.colour("throat", p.face);
    p.neck = m.colour("neck", p.throat);
    p.breast = m.colour("breast", p.throat);
    p.belly = m.colour("belly", p.breast);
    p.flank = m.colour("flank", p.belly);
    p.rump = m.colour("rump", p.belly);
    p.wings = m.colour("wings", p.back);
    p.primaries = m.colour("primaries", p.wings.darker(135));
    p.tail = m.first({"train", "longtail", "forktail", "tail"});
    if (!p.tail.isValid())
        p.tail = p.primaries;
    p.bill = m.colour("bill", QColor("#3a3530"));
    p.legs = m.colour("legs", QColor("#6e5e50"));
    p.eye = m.colour("eye", QColor("#1c1410"));
    return p;
}
