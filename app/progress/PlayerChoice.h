#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Asks, in a small modal box, which of players to take; none when the user cancels or there is none.
std::optional<QString> ChoosePlayer(QWidget *parent, const QString &title, const QString &label,
                                    const QStringList &players);

// Asks whether to go on, with the buttons "Ja" and "Nein" (the default); true for "Ja".
bool ConfirmWithYes(QWidget *parent, const QString &title, const QString &question);
