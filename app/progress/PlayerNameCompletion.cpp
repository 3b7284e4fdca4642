#include "PlayerNameCompletion.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStringListModel>

PlayerNameCompletion::PlayerNameCompletion(QObject *parent, std::initializer_list<QLineEdit *> boxes,
                                           std::function<QStringList()> names)
    : QObject(parent), names(std::move(names)), model(new QStringListModel(this))
{
    for (QLineEdit *box : boxes)
        box->installEventFilter(this);
}

void PlayerNameCompletion::complete(QLineEdit *box)
{
    auto *completer = new QCompleter(model, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // A child types "an" and finds "Anna" and "Jan": anywhere in the name, not only at its start.
    completer->setFilterMode(Qt::MatchContains);
    box->setCompleter(completer);
}

void PlayerNameCompletion::refresh()
{
    const QStringList now = names();
    if (now != model->stringList())
        model->setStringList(now);
}

bool PlayerNameCompletion::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::FocusIn && box) {
        // Made when a box is first entered rather than with the window: setting up the completers is a
        // noticeable share of the start-up, and nobody types a name before the window is on view.
        if (!box->completer())
            complete(box);
        refresh();
        // The list pops up as a window of its own, which the window's zoom does not reach: it takes the
        // box's font, so that on a projector the names offered are as large as the name typed.
        box->completer()->popup()->setFont(box->font());
    }
    return QObject::eventFilter(watched, event);
}
