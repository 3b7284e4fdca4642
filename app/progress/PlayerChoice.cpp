/*
 * Two small modal questions: picking one name from a list, and a yes-or-no confirmation whose
 * default answer is no.
 */
#include "PlayerChoice.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

std::optional<QString> ChoosePlayer(QWidget *parent, const QString &title, const QString &label,
                                    const QStringList &players)
{
    // With no names the box would offer nothing to pick, so it is not shown at all.
    if (players.isEmpty())
        return std::nullopt;
    bool chosen = false;
    const QString player = QInputDialog::getItem(parent, title, label, players, 0, false, &chosen);
    // A cancel, or an empty entry in the list, counts as no choice.
    if (!chosen || player.isEmpty())
        return std::nullopt;
    return player;
}

bool ConfirmWithYes(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    // Named here: Qt's own German captions come only with its translations installed.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    // No is the default, so that Enter pressed by mistake does not agree.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
