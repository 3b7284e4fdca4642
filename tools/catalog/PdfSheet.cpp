#include "PdfSheet.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr int DotsPerInch = 300;
constexpr qreal NamePoints = 12;
// The lines of a test's key on a page: two columns of 30.
constexpr int KeyColumns = 2;
constexpr int KeyRows = 30;
constexpr int KeyLinesPerPage = KeyColumns * KeyRows;
// Long names are set smaller down to this size, and wrapped only when even that does not fit.
constexpr qreal SmallestNamePoints = 8;

// Where things go on a page, in device pixels of the printable area.
struct PageGeometry
{
    QRectF heading;
    QRectF footer;
    QSizeF cell;
    qreal top;
};

PageGeometry Geometry(const QPdfWriter &writer)
{
    const qreal width = writer.width(), height = writer.height();
    const qreal band = height * 0.05;
    return {QRectF(0, 0, width, band), QRectF(0, height - band * 0.7, width, band * 0.7),
            QSizeF(width / SheetColumns, (height - band * 1.7) / SheetRows), band};
}

// The picture, whole and undistorted, centred in area; a missing one as a framed "Bild fehlt".
void DrawPicture(QPainter &painter, const QImage &picture, const QRectF &area)
{
    if (picture.isNull()) {
        painter.save();
        painter.setPen(QPen(Qt::darkGray, area.width() / 100));
        painter.drawRect(area);
        QFont font = painter.font();
        font.setPointSize(14);
        painter.setFont(font);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Bild fehlt"));
        painter.restore();
        return;
    }
    QSizeF size = picture.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(area.center());
    painter.drawImage(target, picture);
}

// The name centred in area, in one line at the largest size that fits, wrapped only if none does.
void DrawName(QPainter &painter, const QString &name, const QRectF &area)
{
    QFont font = painter.font();
    qreal points = NamePoints;
    for (; points > SmallestNamePoints; points -= 0.5) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font, painter.device()).horizontalAdvance(name) <= area.width())
            break;
    }
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
}

// The lines of a key, top to bottom in two columns: the first column full before the second begins.
void DrawKey(QPainter &painter, const QStringList &lines, const PageGeometry &page)
{
    QFont font = painter.font();
    font.setPointSizeF(NamePoints);
    painter.setFont(font);
    const qreal width = page.cell.width() * SheetColumns / KeyColumns;
    const qreal height = page.cell.height() * SheetRows / KeyRows;
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF line(width * (i / KeyRows) + width * 0.05, page.top + height * (i % KeyRows),
                          width * 0.9, height);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}

void DrawCell(QPainter &painter, const SheetCell &cell, const QRectF &area)
{
    const qreal gap = area.width() * 0.05;
    const qreal nameHeight = area.height() * 0.16;
    const qreal side = std::min(area.width() - 2 * gap, area.height() - nameHeight - 2 * gap);
    const QRectF picture(area.center().x() - side / 2, area.top() + gap, side, side);
    DrawPicture(painter, cell.picture, picture);
    DrawName(painter, cell.name,
             QRectF(area.left() + gap / 2, picture.bottom() + gap / 2, area.width() - gap, nameHeight));
}

} // namespace

int WritePdfSheet(const std::vector<SheetCell> &cells, const QString &title, const QString &path,
                  const QStringList &key)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    writer.setResolution(DotsPerInch);
    writer.setTitle(QStringLiteral("Tirilo – ") + title);
    writer.setCreator(QStringLiteral("tirilo-catalog"));
    QPainter painter;
    if (!painter.begin(&writer))
        return 0;
    const PageGeometry page = Geometry(writer);
    const int picturePages =
        std::max<int>(1, int((cells.size() + CellsPerSheetPage - 1) / CellsPerSheetPage));
    const int keyPages = int((key.size() + KeyLinesPerPage - 1) / KeyLinesPerPage);
    const int pages = picturePages + keyPages;
    // Plain letters without ligatures, so that text copied from the sheet (and read back by tests) is the
    // name.
    QFont plain = painter.font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            writer.newPage();
        QFont heading = plain;
        heading.setPointSize(16);
        heading.setBold(true);
        painter.setFont(heading);
        const bool keyPage = p >= picturePages;
        painter.drawText(page.heading, Qt::AlignLeft | Qt::AlignVCenter,
                         keyPage ? QStringLiteral("Lösungen · ") + title : title);
        painter.setFont(plain);
        if (keyPage)
            DrawKey(painter, key.mid((p - picturePages) * KeyLinesPerPage, KeyLinesPerPage), page);
        for (int c = 0; c < CellsPerSheetPage && !keyPage; ++c) {
            const std::size_t index = std::size_t(p) * CellsPerSheetPage + std::size_t(c);
            if (index >= cells.size())
                break;
            const QPointF corner(page.cell.width() * (c % SheetColumns),
                                 page.top + page.cell.height() * (c / SheetColumns));
            painter.setFont(plain);
            DrawCell(painter, cells[index], QRectF(corner, page.cell));
        }
        QFont footer = plain;
        footer.setPointSize(9);
        painter.setFont(footer);
        painter.drawText(page.footer, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));
    }
    return painter.end() ? pages : 0;
}
