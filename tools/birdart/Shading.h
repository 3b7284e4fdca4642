#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

// Fills path with colour, lit from above: lighter at the top, darker at the bottom.
void FillShaded(QPainter &painter, const QPainterPath &path, const QColor &colour);
// Lays soft light over the top and shadow under the bottom of path, whatever its colours.
void ShadeVolume(QPainter &painter, const QPainterPath &path);
// Draws a thin outline a shade darker than colour, so that parts of one colour stay apart.
void Outline(QPainter &painter, const QPainterPath &path, const QColor &colour);
// A number from 0 to 1 that depends only on i and j: patterns look hand-made yet stay the same each run.
double Jitter(int i, int j);
