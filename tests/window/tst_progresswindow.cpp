// "Fortschritt …" in the real window: what a player's answers show there, per level, per day and per bird;
// another player chosen; the table sorted; the window at the projector's zoom; a store that failed.
#include "DayChart.h"
#include "ModalBoxes.h"
#include "ProgressStore.h"
#include "StageBars.h"
#include "TestBirds.h"
#include "TfTLProbe.h"
#include "WindowZoom.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>

namespace {

// The day the tests play on, whatever the computer's date: its noon, so that neither the answers of a test
// nor the days counted back from it cross a midnight.
const QDate Today(2026, 12, 11);
const std::int64_t Noon = QDateTime(Today, QTime(12, 0)).toMSecsSinceEpoch();

// A window on the garden birds (level 2: Amsel, Blaumeise, Grünfink, Kohlmeise) keeping progress in a store
// of its own, on a clock that starts at Noon and goes on a second at each reading.
struct ProgressSession
{
    explicit ProgressSession(const std::function<void(const QString &)> &prepareStore = {})
        : folder(GardenBirds()), store(storeFolder.filePath("fortschritt.sqlite")),
          window((prepare(prepareStore), folder.path()), store), p(window)
    {
        p.setClock([now = std::chrono::system_clock::time_point(std::chrono::milliseconds(Noon))]() mutable {
            return now += std::chrono::seconds(1);
        });
        window.show();
    }
    // Names the players as a user does, by leaving the name boxes.
    void name(const QString &first, const QString &second = "Spieler 2")
    {
        p.edit("edName1")->setText(first);
        p.edit("edName2")->setText(second);
        emit p.edit("edName1")->editingFinished();
    }
    void prepare(const std::function<void(const QString &)> &prepareStore)
    {
        if (prepareStore)
            prepareStore(store);
    }

    BirdFolder folder;
    QTemporaryDir storeFolder;
    QString store;
    TfTL window;
    TfTLProbe p;
};

QDialog *ProgressDialog(TfTL &window)
{
    return window.findChild<QDialog *>("progressWindow");
}

QTableView *List(TfTL &window)
{
    QDialog *dialog = ProgressDialog(window);
    return dialog ? dialog->findChild<QTableView *>("progressList") : nullptr;
}

QString Cell(QTableView *list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

// The row of the bird listed as name; -1 when none.
int RowOf(QTableView *list, const QString &name)
{
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (Cell(list, row, 1) == name)
            return row;
    return -1;
}

// The column's texts from top to bottom.
QStringList Column(QTableView *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << Cell(list, row, column);
    return texts;
}

constexpr std::int64_t Day = 86'400'000;

enum Column { Picture, Name, Asked, Share, LastSeen, NextDue, NamedInstead };

// Plays a quiz of the level to its end, the answer to the first question wrong. Returns the names asked.
QStringList PlayQuiz(TfTLProbe &p, ModalBoxes &boxes)
{
    QStringList asked;
    p.click("btStart");
    while (p.button("btStart")->isEnabled()) {
        if (p.button("btStart")->text() == "Antwort") {
            const QString right = p.rightAnswer();
            QString answer = right;
            if (asked.isEmpty())
                for (const QString &item : p.items().mid(1))
                    if (item != right) {
                        answer = item;
                        break;
                    }
            asked << right;
            p.answer(answer);
        }
        const std::size_t before = boxes.seen().size();
        p.click("btStart");
        if (boxes.seen().size() > before && boxes.seen().back().title == "Ende dieses Quizes")
            break;
    }
    return asked;
}

using Counts = std::vector<StageCounts>;

Counts StageCountsShown(TfTL &window)
{
    Counts counts;
    for (const StageBars::Level &level :
         ProgressDialog(window)->findChild<StageBars *>("progressStages")->levels())
        counts.push_back(level.counts);
    return counts;
}

AnswerRecord Answer(const std::string &player, const std::string &bird, bool right, std::int64_t when)
{
    AnswerRecord answer;
    answer.utcMillis = when;
    answer.player = player;
    answer.bird = bird;
    answer.answer = bird;
    answer.right = right;
    answer.level = '2';
    return answer;
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    // The chart names today, as "heute", and every seventh day back from it, however many days it shows.
    void dayChartNamesTodayAndEverySeventhDayBack_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("labels"); // oldest first; empty where no date is written
        const QString none;
        QTest::newRow("four weeks") << 28
                                    << (QStringList(6, none) + QStringList{"20.11."} + QStringList(6, none) +
                                        QStringList{"27.11."} + QStringList(6, none) + QStringList{"04.12."} +
                                        QStringList(6, none) + QStringList{"heute"});
        QTest::newRow("ten days") << 10 << (QStringList(2, none) + QStringList{"04.12."} + QStringList(6, none) +
                                            QStringList{"heute"});
    }
    void dayChartNamesTodayAndEverySeventhDayBack()
    {
        QFETCH(int, days);
        QFETCH(QStringList, labels);
        const CalendarDay today = std::chrono::year{2026} / std::chrono::December / 11;
        std::vector<DayCount> counts;
        for (int k = days - 1; k >= 0; --k)
            counts.push_back({today - std::chrono::days(k), 0, 0});
        DayChart chart;
        chart.setDays(counts);
        chart.resize(chart.sizeHint());
        const std::vector<DayChart::Tick> ticks = chart.ticks();
        QStringList dates;
        for (const DayChart::Tick &tick : ticks)
            dates << tick.date;
        QCOMPARE(dates, labels);
        // A tick under every day, left to right, inside the chart.
        for (std::size_t k = 1; k < ticks.size(); ++k)
            QVERIFY(ticks[k].x > ticks[k - 1].x);
        QVERIFY(ticks.front().x >= 0 && ticks.back().x < chart.width());
    }

    // After a quiz: every bird asked once, the one missed with the bird named instead; the stages of every
    // level; today's right answers in the chart.
    void showsTheAnswersPlayed()
    {
        ProgressSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        session.name("Anna");
        const QStringList asked = PlayQuiz(p, boxes);
        QCOMPARE(asked.size(), 4);
        QCOMPARE(p.action("mFileProgress")->shortcut(), QKeySequence("Ctrl+P"));

        p.choose("mFileProgress");
        QDialog *dialog = ProgressDialog(session.window);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->findChild<QComboBox *>("progressPlayer")->currentText(), QString("Anna"));
        QTableView *list = List(session.window);
        QCOMPARE(list->model()->rowCount(), 4);
        for (int k = 0; k < asked.size(); ++k) {
            const int row = RowOf(list, asked[k]);
            QVERIFY2(row >= 0, qPrintable(asked[k]));
            QCOMPARE(Cell(list, row, Asked), QString("1"));
            QCOMPARE(Cell(list, row, Share), k == 0 ? QString("0 %") : QString("100 %"));
            QCOMPARE(Cell(list, row, LastSeen), Today.toString("dd.MM.yyyy"));
            // Missed: due tomorrow; known: some days later.
            const QDate tomorrow = Today.addDays(1);
            const QDate due = QDate::fromString(Cell(list, row, NextDue), "dd.MM.yyyy");
            QVERIFY2(k == 0 ? due == tomorrow : due > tomorrow, qPrintable(Cell(list, row, NextDue)));
            QVERIFY(!list->model()->index(row, Picture).data(Qt::DecorationRole).value<QPixmap>().isNull());
            QCOMPARE(Cell(list, row, NamedInstead).isEmpty(), k != 0);
            if (k == 0)
                QVERIFY(asked.contains(Cell(list, row, NamedInstead)));
        }
        // Levels 1 to 4 and X; Amsel and Grünfink are in levels 1 to 4, Mauersegler in 3 and 4.
        QCOMPARE(StageCountsShown(session.window),
                 (Counts{{0, 2, 0}, {0, 4, 0}, {1, 2, 0}, {1, 2, 0}, {1, 0, 0}}));
        const std::vector<DayCount> &days = dialog->findChild<DayChart *>("progressChart")->days();
        QCOMPARE(days.size(), std::size_t(28));
        QCOMPARE(days.back().right, 3);
        QCOMPARE(days.back().asked, 4);

        // A second quiz, and the window opened again shows it.
        p.choose("mFileNew");
        PlayQuiz(p, boxes);
        p.choose("mFileProgress");
        QCOMPARE(session.window.findChildren<QDialog *>("progressWindow").size(), 1);
        QCOMPARE(Column(list, Asked), (QStringList{"2", "2", "2", "2"}));
        QCOMPARE(dialog->findChild<DayChart *>("progressChart")->days().back().right, 6);
    }

    // The players at the screen come first, then every stored player; choosing one shows theirs.
    void choosesAPlayer()
    {
        ProgressSession session;
        TfTLProbe &p = session.p;
        ModalBoxes boxes;
        session.name("Anna");
        PlayQuiz(p, boxes);
        p.choose("mFileNew");
        p.choose("mSettingsPlayers2");
        session.name("Carla", "Ben");

        p.choose("mFileProgress");
        auto *player = ProgressDialog(session.window)->findChild<QComboBox *>("progressPlayer");
        QStringList listed;
        for (int k = 0; k < player->count(); ++k)
            listed << player->itemText(k);
        QCOMPARE(listed, (QStringList{"Carla", "Ben", "Anna"}));
        QTableView *list = List(session.window);
        QCOMPARE(Column(list, Asked), (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(StageCountsShown(session.window)[1], (StageCounts{4, 0, 0}));

        player->setCurrentText("Anna");
        QCOMPARE(Column(list, Asked), (QStringList{"1", "1", "1", "1"}));
        QCOMPARE(StageCountsShown(session.window)[1], (StageCounts{0, 4, 0}));
        QCOMPARE(ProgressDialog(session.window)->findChild<DayChart *>("progressChart")->days().back().right,
                 3);
    }

    // A click on a header sorts by that column, numbers as numbers; again, the other way.
    void sortsByAColumn()
    {
        ProgressSession session([](const QString &file) {
            ProgressStore store(file.toStdString());
            const std::vector<std::pair<std::string, int>> asked = {
                {"Amsel", 10}, {"Gruenfink", 9}, {"Kohlmeise", 2}};
            for (const auto &[bird, times] : asked)
                for (int k = 0; k < times; ++k)
                    store.record(Answer("Anna", bird, k % 3 != 0, Noon - 60'000 * (times - k)));
            // Seen long ago: due today.
            store.record(Answer("Anna", "Blaumeise", true, Noon - 40 * Day));
        });
        session.name("Anna");
        session.p.choose("mFileProgress");
        QTableView *list = List(session.window);
        QCOMPARE(Column(list, Name), (QStringList{"Amsel", "Meise, blau", "Grünling", "Meise, Kohl"}));
        QHeaderView *header = list->horizontalHeader();
        const auto clickHeader = [&](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2));
        };
        clickHeader(Asked);
        const QStringList ascending{"1", "2", "9", "10"};
        QStringList shown = Column(list, Asked);
        if (header->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(shown.begin(), shown.end());
        QCOMPARE(shown, ascending);
        const Qt::SortOrder first = header->sortIndicatorOrder();
        clickHeader(Asked);
        QVERIFY(header->sortIndicatorOrder() != first);
        QCOMPARE(Column(list, Asked).first(), first == Qt::AscendingOrder ? QString("10") : QString("1"));
        // Shares: 6 of 10, 6 of 9, 1 of 2, 1 of 1.
        list->sortByColumn(Share, Qt::AscendingOrder);
        QCOMPARE(Column(list, Share), (QStringList{"50 %", "60 %", "67 %", "100 %"}));
        const int seenLongAgo = RowOf(list, "Meise, blau");
        QCOMPARE(Cell(list, seenLongAgo, LastSeen), Today.addDays(-40).toString("dd.MM.yyyy"));
        QCOMPARE(Cell(list, seenLongAgo, NextDue), QString("heute"));
    }

    // At zoom 2 the window's texts, the table's and the charts' with them, are twice as large.
    void zoomedLikeTheMainWindow()
    {
        ProgressSession session;
        session.name("Anna");
        session.p.choose("mFileProgress");
        const qreal usual = List(session.window)->font().pointSizeF();
        const int usualIcon = List(session.window)->iconSize().width();
        ProgressDialog(session.window)->close();
        delete ProgressDialog(session.window);
        session.window.setZoom(2);
        // On the laptop's screen the main window gets the largest factor up to 2 that fits; the progress
        // window takes that one.
        const double factor = WindowZoom::factorOf(&session.window);
        QVERIFY(factor > 1);
        session.p.choose("mFileProgress");
        QDialog *dialog = ProgressDialog(session.window);
        QCOMPARE(List(session.window)->font().pointSizeF(), factor * usual);
        QCOMPARE(List(session.window)->iconSize().width(), qRound(factor * usualIcon));
        QCOMPARE(dialog->findChild<DayChart *>("progressChart")->font().pointSizeF(), factor * usual);
        QCOMPARE(dialog->findChild<StageBars *>("progressStages")->font().pointSizeF(), factor * usual);
        // Its parts scroll rather than grow the window: even at zoom 2 it can be as small as a screen of
        // 1024 × 768 with a title bar allows.
        QVERIFY(dialog->height() <= dialog->screen()->availableGeometry().height());
        QVERIFY2(dialog->minimumSizeHint().height() <= 700,
                 qPrintable(QString::number(dialog->minimumSizeHint().height())));
    }

    // The table's level is chosen in the window, first the level played whenever it opens; birds never asked
    // are "neu"; another level's birds are named as the quiz would name them there.
    void choosesALevel()
    {
        ProgressSession session([](const QString &file) {
            ProgressStore store(file.toStdString());
            store.record(Answer("Anna", "Amsel", true, Noon - 2 * Day));
            store.record(Answer("Anna", "Mauersegler", true, Noon - 2 * Day));
        });
        session.name("Anna");
        session.p.choose("mFileProgress");
        QDialog *dialog = ProgressDialog(session.window);
        auto *level = dialog->findChild<QComboBox *>("progressLevel");
        QVERIFY(level);
        QStringList levels;
        for (int k = 0; k < level->count(); ++k)
            levels << level->itemText(k);
        QCOMPARE(levels, (QStringList{"Level 1", "Level 2", "Level 3", "Level 4", "Exotik-Vögel"}));
        QCOMPARE(level->currentText(), QString("Level 2"));
        QTableView *list = List(session.window);
        QCOMPARE(Column(list, Name), (QStringList{"Amsel", "Meise, blau", "Grünling", "Meise, Kohl"}));
        QCOMPARE(Column(list, Asked), (QStringList{"1", "0", "0", "0"}));
        QCOMPARE(Column(list, NextDue).mid(1), (QStringList{"neu", "neu", "neu"}));
        QVERIFY(Cell(list, 0, NextDue) != "neu");

        level->setCurrentText("Level 3");
        QCOMPARE(Column(list, Name), (QStringList{"Amsel", "Grünfink", "Mauersegler"}));
        QCOMPARE(Column(list, Asked), (QStringList{"1", "0", "1"}));
        QCOMPARE(Cell(list, 1, NextDue), QString("neu"));
        QVERIFY(!list->model()->index(2, Picture).data(Qt::DecorationRole).value<QPixmap>().isNull());
        level->setCurrentText("Exotik-Vögel");
        QCOMPARE(Column(list, Name), QStringList{"Strauß"});

        // Opened again after a change of level in the menu: the table starts at the level now played.
        dialog->close();
        session.p.choose("mSettingsLevel4");
        session.p.choose("mFileProgress");
        QCOMPARE(level->currentText(), QString("Level 4"));
        QCOMPARE(Column(list, Name), (QStringList{"Amsel", "Grünfink", "Mauersegler"}));
    }

    // At zoom 1 the window's first size leaves room for at least eight birds in the table.
    void eightRowsAtFirstSize()
    {
        ProgressSession session;
        session.name("Anna");
        session.p.choose("mFileProgress");
        QDialog *dialog = ProgressDialog(session.window);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTableView *list = List(session.window);
        const int rows = list->viewport()->height() / list->verticalHeader()->defaultSectionSize();
        QVERIFY2(rows >= 8, qPrintable(QString("%1 rows in %2").arg(rows).arg(list->viewport()->height())));
    }

    // A file other than the usual store is named, so that nobody takes its progress for their own.
    void namesAnotherFile()
    {
        ProgressSession session;
        session.name("Anna");
        session.p.choose("mFileProgress");
        auto *file = ProgressDialog(session.window)->findChild<QLabel *>("progressFile");
        QVERIFY(file && file->isVisible());
        QVERIFY2(file->text().contains(session.store), qPrintable(file->text()));
    }

    // A store that cannot be opened: the window says so, and shows no empty figures.
    void saysWhenTheStoreFailed()
    {
        ProgressSession session([](const QString &file) {
            QFile junk(file);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, 'x'));
        });
        ModalBoxes boxes;
        session.name("Anna");
        session.p.choose("mFileProgress");
        QDialog *dialog = ProgressDialog(session.window);
        QVERIFY(dialog && dialog->isVisible());
        auto *message = dialog->findChild<QLabel *>("progressMessage");
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains("nicht gezeigt werden"), qPrintable(message->text()));
        QVERIFY(message->text().contains(session.store));
        QVERIFY(!List(session.window)->isVisible());
        QVERIFY(!dialog->findChild<DayChart *>("progressChart")->isVisible());
    }
};

// The window's first size is measured on a laptop's screen of 1366 × 768 pixels (the test's screen, set where
// the test is registered) rather than on the offscreen platform's 800 × 600, which no family's computer has.
QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
