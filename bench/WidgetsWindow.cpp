// The fair baseline of the start-up comparison: a Qt window with the same kinds of widgets as Tirilo's
// window (a menu bar with submenus of checkable items, a bold heading, line edits, a drop-down list of a
// level's names, two buttons, an empty picture area) and none of its logic: no files read, no handlers.
#include "FirstFrame.h"
#include "GeneratedBirds.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// A submenu of mutually exclusive, checkable items, the first one checked.
void AddChoices(QMenu *parent, const QString &title, const QStringList &items)
{
    QMenu *menu = parent->addMenu(title);
    auto *group = new QActionGroup(menu);
    for (const QString &item : items) {
        QAction *action = menu->addAction(item);
        action->setCheckable(true);
        group->addAction(action);
    }
    menu->actions().constFirst()->setChecked(true);
}

void AddMenus(QMenuBar *bar)
{
    QMenu *file = bar->addMenu("Datei");
    file->addActions({new QAction("Neuer Quiz", file), new QAction("Vogel-Diashow", file)});
    file->addSeparator();
    file->addAction("Verlassen");
    QMenu *settings = bar->addMenu("Einstellungen");
    AddChoices(settings, "Anzahl der Spieler", {"1 Spieler", "2 Spieler"});
    AddChoices(settings, "Schwierigkeitsgrad", {"Level 1", "Level 2", "Level 3", "Level 4", "Exotik-Vögel"});
    AddChoices(settings, "Sprache für Vögelnamen", {"Deutsch", "Englisch"});
    for (const char *mark : {"Vögel-Kurznamen", "Vereinfachte engl. Namen"})
        settings->addAction(mark)->setCheckable(true);
    settings->addSeparator();
    AddChoices(settings, "Diashow Zeitintervall",
               {"1.0 Sekunden", "1.5 Sekunden", "2.0 Sekunden", "3.0 Sekunden"});
    QMenu *help = bar->addMenu("Hilfe");
    help->addAction("Hilfe");
    help->addAction("Über Tirilo");
}

template <typename Widget> Widget *Place(QWidget *parent, const QRect &geometry, const QString &text = {})
{
    auto *widget = new Widget(text, parent);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

int main(int argc, char *argv[])
{
    FirstFrameApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Tirilo");
    AddMenus(window.menuBar());
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    Place<QLabel>(client, {10, 10, 400, 400})->setAlignment(Qt::AlignCenter);
    QLabel *heading = Place<QLabel>(client, {424, 10, 225, 21}, "QUIZ");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    Place<QLineEdit>(client, {424, 56, 188, 31}, "Spieler 1");
    Place<QLineEdit>(client, {624, 56, 88, 31})->setReadOnly(true);
    Place<QLineEdit>(client, {424, 96, 188, 31}, "Spieler 2")->setEnabled(false);
    Place<QLineEdit>(client, {624, 96, 88, 31})->setEnabled(false);
    Place<QLineEdit>(client, {424, 200, 288, 31});
    Place<QLineEdit>(client, {424, 240, 288, 31});
    // As many names as Tirilo's list holds for the benchmark's 120 birds, made here instead of read from
    // files.
    auto *names = new QComboBox(client);
    names->setGeometry(424, 152, 288, 31);
    names->addItem("-Keine Antwort-");
    for (const TTLRecord &bird : GenerateBirds(120).german)
        if (bird.Name.length > 0)
            names->addItem(QString::fromStdString(bird.ShortName.value()));
    Place<QPushButton>(client, {512, 379, 94, 31}, "Pause")->setEnabled(false);
    Place<QPushButton>(client, {618, 379, 94, 31}, "Start");
    window.resize(723, 446);
    window.show();
    return application.exec();
}
