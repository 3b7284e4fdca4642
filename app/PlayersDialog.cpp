/*
 * A dialog that lists the store's players and lets the current one be renamed or merged into
 * another. Rename and merge each gather a target name. They then hand change a closure that writes
 * to the store. change runs it and shows a ProgressError in a box. Otherwise it refills the list
 * and calls changed(from, to). The buttons follow the current row: rename needs a row, and merge
 * also needs a second player.
 */
#include "PlayersDialog.h"

#include "InformationBox.h"
#include "PlayerChoice.h"
#include "ProgressError.h"
#include "ProgressStore.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PlayersDialog::PlayersDialog(QWidget *parent, ProgressStore &store,
                             std::function<void(const QString &, const QString &)> changed)
    : QDialog(parent), store(store), changed(std::move(changed)), players(new QListWidget(this)),
      renameButton(new QPushButton(QStringLiteral("Umbenennen …"), this)),
      mergeButton(new QPushButton(QStringLiteral("Zusammenführen …"), this))
{
    setObjectName("PlayersDialog");
    setWindowTitle(QStringLiteral("Spieler verwalten"));
    players->setObjectName("lsPlayers");
    renameButton->setObjectName("btRename");
    mergeButton->setObjectName("btMerge");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    buttons->addButton(renameButton, QDialogButtonBox::ActionRole);
    buttons->addButton(mergeButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(renameButton, &QPushButton::clicked, this, &PlayersDialog::rename);
    connect(mergeButton, &QPushButton::clicked, this, &PlayersDialog::merge);
    // A merge needs another player to go to, so it stays disabled while the list holds one name.
    connect(players, &QListWidget::currentRowChanged, this, [this](int row) {
        renameButton->setEnabled(row >= 0);
        mergeButton->setEnabled(row >= 0 && players->count() > 1);
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(players);
    layout->addWidget(buttons);
    fill();
}

void PlayersDialog::fill()
{
    players->clear();
    for (const std::string &name : store.players())
        players->addItem(QString::fromStdString(name));
    // The first row is made current after every refill. With an empty list no row is current and
    // both buttons are disabled.
    players->setCurrentRow(players->count() > 0 ? 0 : -1);
    renameButton->setEnabled(players->count() > 0);
    mergeButton->setEnabled(players->count() > 1);
}

void PlayersDialog::rename()
{
    // Relies on the button being enabled only while a row is current.
    const QString from = players->currentItem()->text();
    bool entered = false;
    const QString to = QInputDialog::getText(this, QStringLiteral("Umbenennen"),
                                             QStringLiteral("Neuer Name für „%1“:").arg(from), QLineEdit::Normal,
                                             from, &entered)
                           .trimmed();
    // Cancel, a blank name, or the same name after trimming changes nothing. For example, "  Anna
    // " for "Anna" is ignored.
    if (!entered || to.isEmpty() || to == from)
        return;
    // The closure captures by reference; change runs it before returning, while from and to still
    // exist.
    change(from, to, [&] { store.renamePlayer(from.toStdString(), to.toStdString()); });
}

void PlayersDialog::merge()
{
    const QString from = players->currentItem()->text();
    QStringList others;
    // Only the other players are offered, so a player cannot be merged into itself.
    for (int row = 0; row < players->count(); ++row)
        if (players->item(row)->text() != from)
            others << players->item(row)->text();
    const std::optional<QString> into = ChoosePlayer(
        this, QStringLiteral("Zusammenführen"), QStringLiteral("Die Antworten von „%1“ gehören zu:").arg(from),
        others);
    // Nothing is written unless ChoosePlayer returns a name and ConfirmWithYes returns true.
    if (!into || !ConfirmWithYes(this, QStringLiteral("Zusammenführen"),
                                 QStringLiteral("Alle Antworten von „%1“ zu „%2“ geben? „%1“ gibt es danach "
                                                "nicht mehr.")
                                     .arg(from, *into)))
        return;
    change(from, *into, [&] { store.mergePlayer(from.toStdString(), into->toStdString()); });
}

void PlayersDialog::change(const QString &from, const QString &to, const std::function<void()> &write)
{
    // A ProgressError leaves the list unchanged and skips changed, so the caller hears only of
    // changes the store took. Other exceptions are not caught here.
    try {
        write();
    } catch (const ProgressError &error) {
        ShowInformation(this, windowTitle(), QString::fromUtf8(error.what()), {});
        return;
    }
    // The list is refilled before changed runs, so it already shows the new names when the owner
    // reacts.
    fill();
    changed(from, to);
}
