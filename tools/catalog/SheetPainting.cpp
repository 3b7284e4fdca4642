/*
 * Drawing helpers for a sheet's page, each measuring with the painter's own font and device so
 * that widths match the output. SetPoints changes only the point size of the painter's font, which
 * keeps its other settings, and every helper sets the size it needs before measuring. They leave
 * the painter's font at the last size they set; only the missing-picture frame saves and restores
 * the painter.
 */
#include "SheetPainting.h"

#include "SheetTexts.h"

#include <QFontMetricsF>

namespace {

qreal Advance(const QPainter &painter, const QString &text)
{
    return QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
}

void SetPoints(QPainter &painter, qreal points)
{
    QFont font = painter.font();
    font.setPointSizeF(points);
    painter.setFont(font);
}

// lead followed by as many "_" as fit in width; text, not a drawn line, so that a copy of the sheet's text
// keeps the blanks too.
QString WithBlanks(const QPainter &painter, const QString &lead, qreal width)
{
    const qreal blank = Advance(painter, QStringLiteral("_"));
    // At least three blanks even when lead fills the width; int() rounds down, so the line never
    // runs past width: width 100, lead 40 and a blank of 6 give 10.
    const int count = std::max(3, int((width - Advance(painter, lead)) / blank));
    return lead + QString(count, QLatin1Char('_'));
}

// Line i of columns of rows lines each, width by height, the first column full before the next begins.
QRectF ColumnLine(const QRectF &area, int i, qreal width, qreal height, int rows)
{
    // i / rows picks the column and i % rows the row, and each line is inset by 4% of its column's
    // width and 92% wide, leaving a gap between columns. With rows 10, i = 13 falls in column 1,
    // row 3.
    return QRectF(area.left() + width * (i / rows) + width * 0.04, area.top() + height * (i % rows),
                  width * 0.92, height);
}

} // namespace

void DrawSheetPicture(QPainter &painter, const QImage &picture, const QRectF &area)
{
    if (picture.isNull()) {
        painter.save();
        // A pen a hundredth of the area's width keeps the frame alike at any grid size.
        painter.setPen(QPen(Qt::darkGray, area.width() / 100));
        painter.drawRect(area);
        SetPoints(painter, 14);
        painter.drawText(area, Qt::AlignCenter, MissingPicture());
        painter.restore();
        return;
    }
    QSizeF size = picture.size();
    // Scaled up or down to the largest size that fits while keeping the aspect ratio; centring
    // leaves equal margins on the two open sides.
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(area.center());
    painter.drawImage(target, picture);
}

void DrawFittedText(QPainter &painter, const QString &text, const QRectF &area, qreal largest, qreal smallest,
                    Qt::Alignment alignment)
{
    qreal points = largest;
    // Steps down half a point at a time, each size measured as one line, and stops at the first
    // that fits. When none above smallest fits, the text is drawn at the size the loop stopped on,
    // wrapped at words.
    for (; points > smallest; points -= 0.5) {
        SetPoints(painter, points);
        if (Advance(painter, text) <= area.width())
            break;
    }
    SetPoints(painter, points);
    painter.drawText(area, alignment | Qt::TextWordWrap, text);
}

void DrawWritingLine(QPainter &painter, const QString &lead, const QRectF &area, qreal points)
{
    SetPoints(painter, points);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom,
                     WithBlanks(painter, lead + QStringLiteral("  "), area.width()));
}

void DrawNameAndDate(QPainter &painter, const QRectF &area, qreal points)
{
    SetPoints(painter, points);
    // The name takes two thirds of the line, the date the rest.
    const qreal gap = Advance(painter, QStringLiteral("    "));
    // The gap keeps the two blank runs apart: width 300 and gap 20 give the name 186.67 and the
    // date 93.33.
    const qreal nameWidth = (area.width() - gap) * 2 / 3;
    const QString name = WithBlanks(painter, NameLabel() + QLatin1Char(' '), nameWidth);
    const QString date = WithBlanks(painter, DateLabel() + QLatin1Char(' '), area.width() - gap - nameWidth);
    // Both are drawn into the whole area, left- and right-aligned, so the gap ends up between
    // them.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, name);
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, date);
}

void DrawColumns(QPainter &painter, const QStringList &texts, const QRectF &area, int columns, int rows,
                 qreal points)
{
    const qreal width = area.width() / columns;
    const qreal height = area.height() / rows;
    for (int i = 0; i < texts.size(); ++i)
        DrawFittedText(painter, texts[i], ColumnLine(area, i, width, height, rows), points, points * 0.7,
                       Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawNumberedColumns(QPainter &painter, const QStringList &texts, int first, const QString &widest,
                         const QRectF &area, int columns, int rows, qreal points)
{
    const qreal width = area.width() / columns;
    const qreal height = area.height() / rows;
    SetPoints(painter, points);
    // Measured once at full size so that every number lines up against widest. The size is set
    // again in the loop because DrawFittedText may have shrunk the font.
    const qreal numberWidth = Advance(painter, widest);
    const qreal gap = Advance(painter, QStringLiteral("  "));
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF line = ColumnLine(area, i, width, height, rows);
        SetPoints(painter, points);
        painter.drawText(QRectF(line.left(), line.top(), numberWidth, height),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(first + i));
        // The name starts after the number's space and a two-space gap.
        DrawFittedText(painter, texts[i], line.adjusted(numberWidth + gap, 0, 0, 0), points, points * 0.7,
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
}
