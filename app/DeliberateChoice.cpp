#include "DeliberateChoice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

DeliberateChoice::DeliberateChoice(QComboBox *list, std::function<void(int)> chosen)
    : QObject(list), list(list), chosen(std::move(chosen))
{
    connect(list, &QComboBox::activated, this, [this](int index) { this->chosen(index); });
    list->installEventFilter(this);
}

bool DeliberateChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != list || event->type() != QEvent::KeyPress || list->isEditable() || list->view()->isVisible())
        return QObject::eventFilter(watched, event);
    const QString letter = static_cast<QKeyEvent *>(event)->text();
    if (letter.isEmpty() || !letter.at(0).isPrint())
        return QObject::eventFilter(watched, event);
    const bool goesOn =
        sinceLastLetter.isValid() && sinceLastLetter.elapsed() <= QApplication::keyboardInputInterval();
    typed = goesOn ? typed + letter : letter;
    sinceLastLetter.start();
    // The list searches for the letters (a letter typed again and again steps through the names it begins)
    // from the next row on, coming round to the row on view last. Where that row matches, the search lands
    // on it or on another row, which the list reports as activated itself.
    const bool sameLetter = typed.count(typed.back()) == typed.size();
    const QString sought = sameLetter ? typed.right(1) : typed;
    if (list->currentText().startsWith(sought, Qt::CaseInsensitive))
        chosen(list->currentIndex());
    return QObject::eventFilter(watched, event);
}
