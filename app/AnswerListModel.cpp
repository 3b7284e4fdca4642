/*
 * Keeps the shared list of UTF-8 texts and turns each row into a QString only the first time a
 * view asks for it. The converted row is cached until the next setTexts.
 */
#include "AnswerListModel.h"

void AnswerListModel::setTexts(std::shared_ptr<const std::vector<std::string>> newTexts)
{
    beginResetModel();
    // A null pointer becomes an empty list, so rowCount and data can use texts without a check.
    texts = newTexts ? std::move(newTexts) : std::make_shared<const std::vector<std::string>>();
    converted.clear();
    endResetModel();
}

int AnswerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(texts->size());
}

QVariant AnswerListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(texts->size()) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The cache is sized here rather than in setTexts, so a reset costs nothing until a row is
    // shown; a null QString marks a row not yet converted.
    if (converted.empty())
        converted.resize(texts->size());
    QString &text = converted[std::size_t(index.row())];
    const std::string &item = (*texts)[std::size_t(index.row())];
    if (text.isNull())
        text = QString::fromUtf8(item.data(), qsizetype(item.size()));
    return text;
}
