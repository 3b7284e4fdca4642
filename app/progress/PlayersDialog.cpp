/*
 * Lists the stored players with their answers and last day played, and lets the user rename the
 * chosen one or merge it into another. fill() reads the list from the store and sets which buttons
 * work. rename() and merge() ask for the target name, then hand their store write to change().
 * change() shows a ProgressError in a box and stops; otherwise it fills the list anew and calls
 * changed(from, to). A refused change leaves the list as it was.
 */
#include "PlayersDialog.h"

#include "CalendarDay.h"
#include "DateText.h"
#include "InformationBox.h"
#include "PlayerChoice.h"
#include "ProgressError.h"
#include "ProgressStore.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QHeaderView>
#include <QTreeWidget>
#include <QPushButton>
#include <QVBoxLayout>

PlayersDialog::PlayersDialog(QWidget *parent, ProgressStore &store,
                             std::function<void(const QString &, const QString &)> changed)
    : QDialog(parent), store(store), changed(std::move(changed)), players(new QTreeWidget(this)),
      renameButton(new QPushButton(QStringLiteral("Umbenennen …"), this)),
      mergeButton(new QPushButton(QStringLiteral("Zusammenführen …"), this))
{
    setObjectName("PlayersDialog");
    setWindowTitle(QStringLiteral("Spieler verwalten"));
    players->setObjectName("lsPlayers");
    players->setRootIsDecorated(false);
    players->setHeaderLabels({QStringLiteral("Spieler"), QStringLiteral("Antworten"),
                              QStringLiteral("zuletzt gespielt")});
    players->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    renameButton->setObjectName("btRename");
    mergeButton->setObjectName("btMerge");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    buttons->addButton(renameButton, QDialogButtonBox::ActionRole);
    buttons->addButton(mergeButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(renameButton, &QPushButton::clicked, this, &PlayersDialog::rename);
    connect(mergeButton, &QPushButton::clicked, this, &PlayersDialog::merge);
    // Renaming needs a chosen player; merging also needs at least one other player to merge into.
    connect(players, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        renameButton->setEnabled(item);
        mergeButton->setEnabled(item && players->topLevelItemCount() > 1);
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(players);
    layout->addWidget(buttons);
    fill();
}

void PlayersDialog::fill()
{
    players->clear();
    for (const StoredPlayer &player : store.playersPlayed()) {
        // A player without answers gets an empty third cell rather than a date made from
        // lastUtcMillis.
        auto *item = new QTreeWidgetItem(
            players, {QString::fromStdString(player.name), QString::number(player.answers),
                      player.answers > 0 ? DateText(localDay(player.lastUtcMillis)) : QString()});
        // Column 1 holds the count of answers, set to the right like a number.
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    const int count = players->topLevelItemCount();
    // topLevelItem(0) is null for an empty list, so nothing is chosen then. The buttons are set
    // here because clear() already left no current item, and setting null again need not emit
    // currentItemChanged.
    players->setCurrentItem(players->topLevelItem(0));
    renameButton->setEnabled(count > 0);
    mergeButton->setEnabled(count > 1);
}

QString PlayersDialog::chosen() const
{
    return players->currentItem() ? players->currentItem()->text(0) : QString();
}

void PlayersDialog::rename()
{
    const QString from = chosen();
    bool entered = false;
    const QString to = QInputDialog::getText(this, QStringLiteral("Umbenennen"),
                                             QStringLiteral("Neuer Name für „%1“:").arg(from), QLineEdit::Normal,
                                             from, &entered)
                           .trimmed();
    // Cancelled, blank after trimming, or unchanged: nothing is written. For example, "Anna "
    // typed for "Anna" trims to "Anna" and is dropped.
    if (!entered || to.isEmpty() || to == from)
        return;
    // The lambda captures by reference; this is sound because change() runs it at once, while from
    // and to still exist.
    change(from, to, [&] { store.renamePlayer(from.toStdString(), to.toStdString()); });
}

void PlayersDialog::merge()
{
    const QString from = chosen();
    QStringList others;
    // Every listed player except the chosen one may receive its answers.
    for (int row = 0; row < players->topLevelItemCount(); ++row)
        if (players->topLevelItem(row)->text(0) != from)
            others << players->topLevelItem(row)->text(0);
    const std::optional<QString> into = ChoosePlayer(
        this, QStringLiteral("Zusammenführen"), QStringLiteral("Die Antworten von „%1“ gehören zu:").arg(from),
        others);
    // A cancelled choice skips the confirmation through the short-circuit of ||.
    if (!into || !ConfirmWithYes(this, QStringLiteral("Zusammenführen"),
                                 QStringLiteral("Alle Antworten von „%1“ zu „%2“ geben? „%1“ gibt es danach "
                                                "nicht mehr.")
                                     .arg(from, *into)))
        return;
    change(from, *into, [&] { store.mergePlayer(from.toStdString(), into->toStdString()); });
}

void PlayersDialog::change(const QString &from, const QString &to, const std::function<void()> &write)
{
    try {
        write();
    } catch (const ProgressError &error) {
        ShowInformation(this, windowTitle(), QString::fromUtf8(error.what()), {});
        return;
    }
    // The list is read again only after a write that went through; then changed lets the caller
    // follow the new name.
    fill();
    changed(from, to);
}
