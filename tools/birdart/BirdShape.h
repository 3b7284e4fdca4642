#pragma once

#include "Anatomy.h"

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

// The outlines of a bird in model units, facing right, and the points the painter needs.
struct BirdShape
{
    QTransform bodyFrame; // from body coordinates (x to the breast, y to the belly) to the model
    QPainterPath body, underparts, wing, tail, neck, bill, lowerBill, casque;
    QPainterPath billTip, knob; // the bill's tip and a knob on its base, drawn when marks colour them
    QPainterPath cere;          // the fleshy band over the upper mandible's base, drawn when marks colour it
    QPainterPath farWing;       // the far wing of a bird in flight, seen behind its body; empty otherwise
    QPainterPath tailEdges;     // the outer feathers' long edges, open lines
    QPainterPath streamers;     // a quetzal's plumes over the tail, hanging down; empty otherwise
    QPainterPath neckLine;      // a long neck's middle line from its base to the head; empty otherwise
    double neckWidth = 0;
    QPointF headCentre, eye, billBase, neckBase;
    // Where the head's marks are anchored, as the guides describe them: the forehead where the bill's ridge
    // meets the feathers, the gape where the mandibles meet, the chin just under the lower mandible's base,
    // and the nape at the back of the head, level with the eye.
    QPointF forehead, gape, chin, nape;
    QPointF tailRoot, tailTip; // the tail's middle line
    double headRadius = 0, eyeRadius = 0;
    QPointF hips;       // where the legs leave the body
    double footY = 0;   // where the feet stand; for swimmers the waterline
    QPointF footAnchor; // for clinging birds: where the feet hold the trunk
    QRectF bounds;      // everything drawn, legs and bill included
    bool swims = false; // sits on the water, which hides its lower body
};

// The outlines of a bird of the given proportions.
BirdShape ShapeOf(const Anatomy &anatomy);
