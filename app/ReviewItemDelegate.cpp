#include "ReviewItemDelegate.h"

#include <QBrush>
#include <QPixmap>

void ReviewItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The style draws a selected icon from its selected picture, which it makes by tinting the normal one
    // unless the icon has one of its own.
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.canConvert<QPixmap>()) {
        const QPixmap picture = decoration.value<QPixmap>();
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected);
        option->icon = icon;
    }
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid())
        option->palette.setBrush(QPalette::HighlightedText, foreground.value<QBrush>());
}
