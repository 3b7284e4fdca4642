#pragma once

#include "TfTL.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// The tests' view of a window: its components by their names, and its state fields read-only.
struct TfTLProbe
{
    explicit TfTLProbe(TfTL &window) : w(window) {}

    template <typename T = QObject> T *get(const char *name) const
    {
        T *component = w.findChild<T *>(QString::fromLatin1(name));
        if (!component)
            qFatal("no component %s", name);
        return component;
    }
    QAction *action(const char *name) const { return get<QAction>(name); }
    QMenu *menu(const char *name) const { return get<QMenu>(name); }
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    QLabel *label(const char *name) const { return get<QLabel>(name); }
    QComboBox *list() const { return get<QComboBox>("cobBirds"); }
    QTimer *timer() const { return get<QTimer>("tiTL"); }

    // Sets the window's clock, by which answers are dated and today is told.
    void setClock(StoredProgress::Clock clock) const { w.progress.setClock(std::move(clock)); }

    // Chooses a menu item as a user would; an item in a disabled submenu cannot be chosen.
    void choose(const char *item) const { action(item)->trigger(); }
    void click(const char *buttonName) const;
    QStringList items() const;
    bool menuEnabled(const char *name) const { return menu(name)->menuAction()->isEnabled(); }
    bool player1sTurn() const;
    // The name the list shows for the bird of the current question.
    QString rightAnswer() const;
    // A bird's name of the list other than the right one: a wrong answer that names a bird.
    QString otherName() const;
    // Picks the item with this text in the answer list, as a user would.
    void answer(const QString &text) const;

    int players() const { return w.session.settings().players; }
    int questionTotal() const { return w.session.quiz().questionTotal; }
    int asked1() const { return w.session.quiz().asked1; }
    int asked2() const { return w.session.quiz().asked2; }
    int right1() const { return w.session.quiz().right1; }
    int right2() const { return w.session.quiz().right2; }
    int currentBird() const { return w.session.quiz().currentBird; }
    // The slide show's bird on view (past the last after its end) and its number of slides.
    int slide() const { return w.session.slideShow().position; }
    int slideTotal() const { return w.session.slideShow().total; }
    char level() const { return w.session.settings().level; }
    // "ger", "eng", or empty before a completed start-up.
    std::string language() const;
    const TTLRecords &birdsGer() const { return w.session.catalogues().german; }
    const TTLRecords &birdsEng() const { return w.session.catalogues().english; }
    const TTLRecords &levelBirds() const { return w.session.levelBirds(); }
    const TTLBooleans &shown() const { return w.session.shown(); }
    void seed(unsigned value) const { w.session.seed(value); }
    const QuizSession &session() const { return w.session; }

    TfTL &w;
};
