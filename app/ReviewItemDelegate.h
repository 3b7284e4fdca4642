#pragma once

#include <QStyledItemDelegate>

// Draws the look back's cells so that selecting a row hides nothing: a picture keeps its own colours rather
// than the selection's tint, and a text with its own colour (the verdict's green or red) keeps it.
class ReviewItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
