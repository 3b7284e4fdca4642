#include "PdfSheet.h"

#include "SheetPainting.h"
#include "SheetTexts.h"

#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr int DotsPerInch = 300;
constexpr qreal HeadingPoints = 16;
constexpr qreal NamePoints = 12;
// Long names are set smaller down to this size, and wrapped only when even that does not fit.
constexpr qreal SmallestNamePoints = 8;
constexpr qreal FooterPoints = 9;
// The lines of a test's key on a page: two columns of 30.
constexpr int KeyColumns = 2;
constexpr int KeyRows = 30;
constexpr int KeyLinesPerPage = KeyColumns * KeyRows;
// The box of names to pick from: four columns, its lines at this size.
constexpr int ChoiceColumns = 4;
constexpr qreal ChoicePoints = 10;

// Where things go on a page, in device pixels of the printable area.
struct PageGeometry
{
    QRectF heading;
    QRectF form; // a test's "Name: … Datum: …"; no height on other sheets
    QRectF body; // the pictures, or the key
    QRectF footer;
};

PageGeometry Geometry(const QPdfWriter &writer, bool form)
{
    const qreal width = writer.width(), height = writer.height();
    const qreal band = height * 0.05;
    const QRectF heading(0, 0, width, band);
    const QRectF formLine(0, band, width, form ? band * 0.8 : 0);
    const QRectF footer(0, height - band * 0.7, width, band * 0.7);
    return {heading, formLine, QRectF(0, formLine.bottom(), width, footer.top() - formLine.bottom()), footer};
}

qreal LineHeight(qreal points)
{
    return points / 72 * DotsPerInch * 1.35;
}

// The box of names to pick from, its top at top of area, as high as its lines need.
QRectF ChoicesBox(const QStringList &choices, const QRectF &area, qreal top)
{
    const int lines = int((choices.size() + ChoiceColumns - 1) / ChoiceColumns);
    return QRectF(area.left(), top + area.height() * 0.01, area.width(),
                  (lines + 1.6) * LineHeight(ChoicePoints));
}

void DrawChoices(QPainter &painter, const QStringList &choices, const QRectF &box)
{
    painter.save();
    painter.setPen(QPen(Qt::black, DotsPerInch / 100.0));
    painter.drawRect(box);
    painter.restore();
    const qreal line = LineHeight(ChoicePoints);
    const QRectF inside = box.adjusted(line * 0.4, line * 0.3, -line * 0.4, -line * 0.3);
    DrawFittedText(painter, ChoicesTitle(), QRectF(inside.topLeft(), QSizeF(inside.width(), line)),
                   ChoicePoints, ChoicePoints, Qt::AlignLeft | Qt::AlignVCenter);
    const int rows = int((choices.size() + ChoiceColumns - 1) / ChoiceColumns);
    DrawColumns(painter, choices, inside.adjusted(0, line, 0, 0), ChoiceColumns, std::max(rows, 1),
                ChoicePoints);
}

void DrawCell(QPainter &painter, const SheetCell &cell, const QRectF &area, bool test)
{
    const qreal gap = area.width() * 0.05;
    const qreal nameHeight = std::max(area.height() * 0.16, LineHeight(NamePoints) * 1.2);
    const qreal side = std::min(area.width() - 2 * gap, area.height() - nameHeight - 2 * gap);
    const QRectF picture(area.center().x() - side / 2, area.top() + gap, side, side);
    DrawSheetPicture(painter, cell.picture, picture);
    const QRectF below(area.left() + gap / 2, picture.bottom() + gap / 2, area.width() - gap, nameHeight);
    if (test)
        DrawWritingLine(painter, cell.name, below.adjusted(0, 0, 0, -nameHeight * 0.3), NamePoints);
    else
        DrawFittedText(painter, cell.name, below, NamePoints, SmallestNamePoints,
                       Qt::AlignHCenter | Qt::AlignTop);
}

// Which cells go on which pupils' page: perPage on every page but the last.
std::vector<std::vector<std::size_t>> PageSlots(std::size_t cells, int perPage)
{
    std::vector<std::vector<std::size_t>> pages;
    for (std::size_t i = 0; i < cells; ++i) {
        if (i % std::size_t(perPage) == 0)
            pages.emplace_back();
        pages.back().push_back(i);
    }
    return pages;
}

void DrawHeading(QPainter &painter, const QString &text, const QRectF &area)
{
    QFont font = painter.font();
    font.setPointSizeF(HeadingPoints);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    font.setBold(false);
    painter.setFont(font);
}

void DrawFooter(QPainter &painter, const QString &note, const QString &number, const QRectF &area)
{
    DrawFittedText(painter, note, area, FooterPoints, FooterPoints, Qt::AlignLeft | Qt::AlignBottom);
    DrawFittedText(painter, number, area, FooterPoints, FooterPoints, Qt::AlignRight | Qt::AlignBottom);
}

} // namespace

std::optional<SheetGrid> SheetGridFor(int perPage)
{
    switch (perPage) {
    case 6:
        return SheetGrid{2, 3};
    case 12:
        return SheetGrid{3, 4};
    case 20:
        return SheetGrid{4, 5};
    default:
        return std::nullopt;
    }
}

int WritePdfSheet(const SheetPages &sheet, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    writer.setResolution(DotsPerInch);
    writer.setTitle(QStringLiteral("Tirilo – ") + sheet.heading);
    writer.setCreator(QStringLiteral("tirilo-catalog"));
    QPainter painter;
    if (!painter.begin(&writer))
        return 0;
    // Plain letters without ligatures, so that text copied from the sheet (and read back by tests) is the
    // name.
    QFont plain = painter.font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(plain);

    const PageGeometry page = Geometry(writer, sheet.test);
    const SheetGrid grid = sheet.grid;
    const QSizeF cell(page.body.width() / grid.columns, page.body.height() / grid.rows);
    const int perPage = grid.columns * grid.rows;
    const auto picturePages = PageSlots(sheet.cells.size(), perPage);
    // The box of names goes below the last row of pictures where the rest of that page holds it, else on a
    // page of its own: every page of pictures but the last holds as many as asked for.
    const std::size_t lastRows =
        picturePages.empty()
            ? 0
            : (picturePages.back().size() + std::size_t(grid.columns) - 1) / std::size_t(grid.columns);
    QRectF box = ChoicesBox(sheet.choices, page.body, page.body.top() + cell.height() * qreal(lastRows));
    const bool boxPage =
        !sheet.choices.isEmpty() && (picturePages.empty() || box.bottom() > page.body.bottom());
    if (boxPage)
        box = ChoicesBox(sheet.choices, page.body, page.body.top());
    const int pupilsPages = int(picturePages.size()) + (boxPage ? 1 : 0);
    for (int p = 0; p < pupilsPages; ++p) {
        if (p > 0)
            writer.newPage();
        DrawHeading(painter, sheet.heading, page.heading);
        if (sheet.test)
            DrawNameAndDate(painter, page.form, NamePoints);
        if (std::size_t(p) < picturePages.size()) {
            const std::vector<std::size_t> &cells = picturePages[std::size_t(p)];
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const QPointF corner(page.body.left() + cell.width() * qreal(c % std::size_t(grid.columns)),
                                     page.body.top() + cell.height() * qreal(c / std::size_t(grid.columns)));
                DrawCell(painter, sheet.cells[cells[c]], QRectF(corner, cell), sheet.test);
            }
        }
        if (!sheet.choices.isEmpty() && p == pupilsPages - 1)
            DrawChoices(painter, sheet.choices, box);
        DrawFooter(painter, sheet.footnote, PageNumber(p + 1, pupilsPages), page.footer);
    }
    const int keyPages = int((sheet.key.size() + KeyLinesPerPage - 1) / KeyLinesPerPage);
    const PageGeometry keyPage = Geometry(writer, false);
    const qreal keyLine = keyPage.body.height() / (KeyRows + 1);
    // Digits are equally wide in the fonts a sheet is set in: as many zeros as the last number has digits.
    const QString widestNumber(QString::number(sheet.key.size()).size(), QLatin1Char('0'));
    for (int p = 0; p < keyPages; ++p) {
        writer.newPage();
        DrawHeading(painter, sheet.keyHeading, keyPage.heading);
        DrawFittedText(painter, sheet.keyDetails,
                       QRectF(0, keyPage.body.top(), keyPage.body.width(), keyLine), NamePoints,
                       SmallestNamePoints, Qt::AlignLeft | Qt::AlignVCenter);
        DrawNumberedColumns(painter, sheet.key.mid(p * KeyLinesPerPage, KeyLinesPerPage),
                            p * KeyLinesPerPage + 1, widestNumber, keyPage.body.adjusted(0, keyLine, 0, 0),
                            KeyColumns, KeyRows, NamePoints);
        if (keyPages > 1)
            DrawFooter(painter, {}, KeyPageNumber(p + 1, keyPages), keyPage.footer);
    }
    return painter.end() ? pupilsPages + keyPages : 0;
}
