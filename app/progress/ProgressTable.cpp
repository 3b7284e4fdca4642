/*
 * A Qt table model over a list of rows, given all at once by setRows. setRows resets the model,
 * stores today's day and empties the thumbnail cache. data() answers each role from one row:
 * DisplayRole through text(), SortRole through sortKey() for a sorting proxy, and DecorationRole
 * through thumbnail(). thumbnail() loads, scales and caches a picture by bird the first time it is
 * asked for.
 */
#include "ProgressTable.h"

#include "BirdPicture.h"
#include "DateText.h"

#include <limits>

ProgressTable::ProgressTable(QObject *parent, std::string folder, int thumbnailSize)
    : QAbstractTableModel(parent), folder(std::move(folder)), thumbnailSize(thumbnailSize)
{
}

void ProgressTable::setRows(std::vector<Row> shown, CalendarDay day)
{
    // Between beginResetModel and endResetModel, views drop their indexes, so no cell is read
    // while rows and thumbnails change.
    beginResetModel();
    rows = std::move(shown);
    today = day;
    // A new list may carry other pictures under the same bird index, so the cache starts empty.
    thumbnails.clear();
    endResetModel();
}

int ProgressTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(rows.size());
}

int ProgressTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ProgressTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const captions[Columns] = {
        "Bild", "Vogel", "Gefragt", "Richtig", "Zuletzt", "Wieder fällig", "Meist verwechselt mit"};
    return section >= 0 && section < Columns ? QString::fromUtf8(captions[section]) : QVariant();
}

QVariant ProgressTable::data(const QModelIndex &index, int role) const
{
    // A row past the end answers nothing rather than reading out of range.
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const Row &row = rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case SortRole:
        return sortKey(row, index.column());
    case Qt::DecorationRole:
        return index.column() == Picture ? QVariant(thumbnail(index.row())) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == Asked || index.column() == Share
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ProgressTable::text(const Row &row, int column) const
{
    switch (column) {
    case Name:
        return row.name;
    case Asked:
        return row.asked;
    case Share:
        // Rounded per cent: 2 right of 3 asked is 66.67, shown as "67 %".
        return row.asked == 0 ? QString() : QString::number(qRound(100.0 * row.right / row.asked)) + " %";
    case LastSeen:
        return row.asked == 0 ? QString() : DateText(localDay(row.lastSeenUtc));
    case NextDue:
        // A bird never asked is neither due nor not: it is new, and a round of the birds due brings it.
        if (row.asked == 0)
            return QStringLiteral("neu");
        if (!row.nextDue)
            return QString();
        // A due day of today or earlier reads "heute".
        return *row.nextDue <= today ? QStringLiteral("heute") : DateText(*row.nextDue);
    case NamedInstead:
        return row.namedInstead;
    default:
        return {};
    }
}

QVariant ProgressTable::sortKey(const Row &row, int column) const
{
    // Birds never asked come first when ascending: below every share, date and count there is.
    constexpr qint64 Never = std::numeric_limits<qint64>::min();
    switch (column) {
    case Picture:
        return row.bird;
    case Name:
        return row.name;
    case Asked:
        return row.asked;
    case Share:
        // -1 sorts never-asked birds below a share of 0, such as 0 right of 4 asked.
        return row.asked == 0 ? -1.0 : double(row.right) / row.asked;
    case LastSeen:
        return row.asked == 0 ? Never : qint64(row.lastSeenUtc);
    case NextDue:
        // Every bird due by today is due today, as the cell says.
        return row.nextDue ? qint64(std::max(*row.nextDue, today).time_since_epoch().count()) : Never;
    case NamedInstead:
        return row.namedInstead;
    default:
        return {};
    }
}

QPixmap ProgressTable::thumbnail(int index) const
{
    const Row &row = rows[std::size_t(index)];
    // Keyed by bird, so a bird's picture is read and scaled at most once until setRows empties the
    // cache.
    if (const auto known = thumbnails.constFind(row.bird); known != thumbnails.constEnd())
        return *known;
    QPixmap scaled;
    try {
        scaled = QPixmap::fromImage(
            LoadBirdPicture(row.picture, folder)
                .scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const PictureError &) {
        // A bird without its picture keeps an empty cell; its name says which it is.
    }
    // An empty pixmap from a missing picture is cached too, so the file is not tried again on each
    // repaint.
    thumbnails.insert(row.bird, scaled);
    return scaled;
}
