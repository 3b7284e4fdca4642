#pragma once

#include "CalendarDay.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rows of the progress window's table, one per bird of the level: picture, name, times asked, share
// right, last seen, next due and the bird most often named instead. Each cell gives under SortRole the value
// it sorts by, so that numbers sort as numbers and dates as dates. Pictures are loaded when a row is first
// drawn, so that a level of thousands of birds opens without reading thousands of files.
class ProgressTable : public QAbstractTableModel
{
public:
    enum Column { Picture, Name, Asked, Share, LastSeen, NextDue, NamedInstead, Columns };
    static constexpr int SortRole = Qt::UserRole;

    // One bird as listed.
    struct Row
    {
        int bird = 0; // its index in the level: the order of the picture column
        QString name; // as the quiz lists it now
        int asked = 0;
        int right = 0;
        std::int64_t lastSeenUtc = 0; // milliseconds since 1970 UTC; only when asked
        std::optional<CalendarDay> nextDue;
        QString namedInstead; // empty when never confused
        std::string picture;  // relative to the data folder
    };

    // Pictures are read from folder, shown thumbnailSize pixels large.
    ProgressTable(QObject *parent, std::string folder, int thumbnailSize);

    // Lists rows, with "heute" for a bird due by today and "neu" for one never asked.
    void setRows(std::vector<Row> shown, CalendarDay today);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant text(const Row &row, int column) const;
    QVariant sortKey(const Row &row, int column) const;
    QPixmap thumbnail(int row) const;

    std::string folder;
    int thumbnailSize;
    std::vector<Row> rows;
    CalendarDay today{};
    mutable QHash<int, QPixmap> thumbnails; // by bird
};
