#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// The parts of a printed sheet, each drawn into the area it is given on a page of the painter.

// The picture, whole and undistorted, centred in area; a null one as a framed "Bild fehlt".
void DrawSheetPicture(QPainter &painter, const QImage &picture, const QRectF &area);

// text in one line of area at the largest size from largest down to smallest points that fits, wrapped
// only when even the smallest does not.
void DrawFittedText(QPainter &painter, const QString &text, const QRectF &area, qreal largest, qreal smallest,
                    Qt::Alignment alignment);

// A line to write on: lead (such as a test's number), then blanks to the right end of area.
void DrawWritingLine(QPainter &painter, const QString &lead, const QRectF &area, qreal points);

// The form's line at the top of a test's page: "Name: ______ Datum: ______" across area.
void DrawNameAndDate(QPainter &painter, const QRectF &area, qreal points);

// texts top to bottom in columns of rows lines each, the first column full before the next begins.
void DrawColumns(QPainter &painter, const QStringList &texts, const QRectF &area, int columns, int rows,
                 qreal points);

// A test's key: texts numbered from first, top to bottom in columns of rows lines each, the first column full
// before the next begins. In each column the numbers stand right-aligned in a space as wide as widest, the
// largest number of the whole key, and the names left-aligned beside them, so that both read as columns
// whether the numbers have one, two or three digits.
void DrawNumberedColumns(QPainter &painter, const QStringList &texts, int first, const QString &widest,
                         const QRectF &area, int columns, int rows, qreal points);
