#pragma once

#include <QAbstractListModel>

#include <memory>
#include <string>
#include <vector>

// The answer list as cobBirds shows it: the session's own texts, each made a QString only when the list asks
// for it. Thousands of names converted and copied into a string list at every level switch took longer than
// a frame, while the closed list shows one of them.
class AnswerListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows texts (UTF-8) from now on; nothing is converted yet.
    void setTexts(std::shared_ptr<const std::vector<std::string>> texts);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const std::vector<std::string>> texts =
        std::make_shared<const std::vector<std::string>>();
    mutable std::vector<QString> converted; // by row, filled as rows are asked for
};
