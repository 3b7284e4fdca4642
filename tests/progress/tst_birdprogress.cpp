// What a player's answers add up to per bird and per day, as the progress window and the export show it.
#include "BirdProgress.h"

#include <QScopeGuard>
#include <QTest>

#include <cstdlib>
#include <ctime>

// Registers the vector as a metatype so that it can be a QTest data column.
Q_DECLARE_METATYPE(std::vector<AnswerRecord>)

namespace {

using namespace std::chrono;

constexpr CalendarDay Day1 = year{2024} / March / 5;

// An answer on the day days after Day1, at hour o'clock UTC (the tests run in UTC).
AnswerRecord At(int days, int hour, const std::string &bird, bool right, const std::string &named = {})
{
    AnswerRecord answer;
    answer.player = "Anna";
    answer.bird = bird;
    // A right answer names the bird itself; for a wrong one, the given name is kept, and it may be
    // empty.
    answer.namedBird = right ? bird : named;
    answer.right = right;
    // The parameter days hides the std::chrono::days type, hence the qualified name. For example,
    // At(0, 19, …) is 19:00 UTC on 5 March 2024.
    answer.utcMillis = duration_cast<milliseconds>((Day1 + days * std::chrono::days(1)).time_since_epoch() +
                                                   hours(hour))
                           .count();
    return answer;
}

} // namespace

class BirdProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sets the process time zone to UTC, so local days, as the code under test reads them,
        // match At's UTC hours.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void summary_data()
    {
        QTest::addColumn<std::vector<AnswerRecord>>("answers");
        QTest::addColumn<QString>("bird");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("lastSeenDay"); // days after Day1
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("nextDueDay"); // days after Day1
        QTest::addColumn<QString>("namedInstead");
        // A wrong answer leaves the bird in Learning, due exactly the day after it was last seen.
        QTest::newRow("missed in the evening: due the next day")
            << std::vector{At(0, 19, "Amsel", false, "Star")} << "Amsel" << 1 << 0 << 0
            << int(fsrs::Stage::Learning) << 1 << "Star";
        QTest::newRow("known: due later than tomorrow")
            << std::vector{At(0, 9, "Amsel", true)} << "Amsel" << 1 << 1 << 0 << int(fsrs::Stage::Learning) << 2
            << "";
        QTest::newRow("known, missed the same evening: due the next day, as counted")
            << std::vector{At(0, 9, "Amsel", true), At(3, 9, "Amsel", true), At(3, 19, "Amsel", false, "Star")}
            << "Amsel" << 3 << 2 << 3 << int(fsrs::Stage::Learning) << 1 << "Star";
        // Given in the order days 3, 0, 1, but the last seen day is 3, and the due date must be
        // day 4 or later.
        QTest::newRow("answers out of order: the last seen is the latest")
            << std::vector{At(3, 8, "Amsel", true), At(0, 8, "Amsel", false, "Star"), At(1, 8, "Amsel", true)}
            << "Amsel" << 3 << 2 << 3 << int(fsrs::Stage::Learning) << 4 << "Star";
        // Star is named three times and Drossel twice, so Star wins.
        QTest::newRow("the bird named most often")
            << std::vector{At(0, 8, "Amsel", false, "Star"), At(0, 9, "Amsel", false, "Drossel"),
                           At(0, 10, "Amsel", false, "Star"), At(0, 11, "Amsel", false, "Drossel"),
                           At(0, 12, "Amsel", false, "Star")}
            << "Amsel" << 5 << 0 << 0 << int(fsrs::Stage::Learning) << 1 << "Star";
        // Each is named once. Drossel is expected although Star was named first in time; Drossel
        // also sorts before Star.
        QTest::newRow("a tie goes to the first name")
            << std::vector{At(0, 8, "Amsel", false, "Star"), At(0, 9, "Amsel", false, "Drossel")} << "Amsel" << 2
            << 0 << 0 << int(fsrs::Stage::Learning) << 1 << "Drossel";
        // An empty name and the bird's own name are both skipped, so no confusion is reported.
        QTest::newRow("no answer or the bird itself named is no confusion")
            << std::vector{At(0, 8, "Amsel", false, ""), At(0, 9, "Amsel", false, "Amsel")} << "Amsel" << 2 << 0
            << 0 << int(fsrs::Stage::Learning) << 1 << "";
    }
    void summary()
    {
        QFETCH(std::vector<AnswerRecord>, answers);
        QFETCH(QString, bird);
        QFETCH(int, asked);
        QFETCH(int, right);
        QFETCH(int, lastSeenDay);
        QFETCH(int, stage);
        QFETCH(int, nextDueDay);
        QFETCH(QString, namedInstead);
        const std::vector<BirdProgress> summary = SummarizeBirds(answers);
        QCOMPARE(summary.size(), std::size_t(1));
        const BirdProgress &progress = summary.front();
        QCOMPARE(QString::fromStdString(progress.bird), bird);
        QCOMPARE(progress.asked, asked);
        QCOMPARE(progress.right, right);
        // localDay turns the stored UTC milliseconds into a calendar day in the process's time
        // zone.
        QCOMPARE(localDay(progress.lastSeenUtc), Day1 + days(lastSeenDay));
        QCOMPARE(int(progress.stage), stage);
        QVERIFY(progress.nextDue.has_value());
        // A nextDueDay of 1 means exactly the day after the last one seen; any other value is a
        // lower bound counted from Day1.
        if (nextDueDay == 1)
            QCOMPARE(*progress.nextDue, Day1 + days(lastSeenDay + 1));
        else
            QVERIFY(*progress.nextDue >= Day1 + days(nextDueDay));
        QCOMPARE(QString::fromStdString(progress.mostOftenNamedInstead), namedInstead);
    }

    void birdsApartAndSorted()
    {
        // Star comes first in the input but last in the result: the birds are sorted by name, not
        // by first appearance.
        const std::vector<BirdProgress> summary = SummarizeBirds(
            {At(0, 8, "Star", true), At(0, 9, "Amsel", false, "Star"), At(1, 8, "Star", true), At(1, 9, "Meise", true)});
        QCOMPARE(summary.size(), std::size_t(3));
        QCOMPARE(summary[0].bird, std::string("Amsel"));
        QCOMPARE(summary[1].bird, std::string("Meise"));
        QCOMPARE(summary[2].bird, std::string("Star"));
        QCOMPARE(summary[2].asked, 2);
        QCOMPARE(summary[2].right, 2);
        QVERIFY(SummarizeBirds({}).empty());
    }

    void perDay_data()
    {
        QTest::addColumn<std::vector<AnswerRecord>>("answers");
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("asked"); // oldest first
        QTest::addColumn<QList<int>>("right");
        // Matches the today of perDay: ten days after Day1.
        const int today = 10;
        QTest::newRow("no days") << std::vector{At(today, 8, "Amsel", true)} << 0 << QList<int>{} << QList<int>{};
        // With 3 days, the slots are today-2, today-1 and today. The 23:00 answer stays on
        // today-1, giving asked 0, 1, 2 and right 0, 1, 1.
        QTest::newRow("today and the day before")
            << std::vector{At(today, 8, "Amsel", true), At(today, 9, "Star", false), At(today - 1, 23, "Star", true)}
            << 3 << QList<int>{0, 1, 2} << QList<int>{0, 1, 1};
        // today-3 falls outside the three days shown; today-2 fills the oldest slot.
        QTest::newRow("older than the days shown: left out")
            << std::vector{At(today - 3, 8, "Amsel", true), At(today - 2, 8, "Amsel", true)} << 3
            << QList<int>{1, 0, 0} << QList<int>{1, 0, 0};
        // An answer 400 days ahead counts in today's slot.
        QTest::newRow("in the future: counted as today")
            << std::vector{At(today + 400, 8, "Amsel", true)} << 2 << QList<int>{0, 1} << QList<int>{0, 1};
    }
    void perDay()
    {
        QFETCH(std::vector<AnswerRecord>, answers);
        QFETCH(int, days);
        QFETCH(QList<int>, asked);
        QFETCH(QList<int>, right);
        const CalendarDay today = Day1 + std::chrono::days(10);
        const std::vector<DayCount> counts = AnswersPerDay(answers, today, days);
        QCOMPARE(qsizetype(counts.size()), asked.size());
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Slot i is today minus (size - 1 - i) days, so the last slot is today.
            QCOMPARE(counts[i].day, today - std::chrono::days(counts.size() - 1 - i));
            QCOMPARE(counts[i].asked, asked[qsizetype(i)]);
            QCOMPARE(counts[i].right, right[qsizetype(i)]);
        }
    }

    // A day is the players' own: an answer at half past midnight in Germany, still the evening before in
    // UTC, counts on the German day.
    void perDayIsTheLocalDay()
    {
        // Berlin is UTC+1 in early March, so 23:30 UTC on 5 March is 00:30 on 6 March there.
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        // The guard restores UTC even when a failed QCOMPARE returns early, so later tests keep
        // UTC days.
        const auto backToUtc = qScopeGuard([] {
            setenv("TZ", "UTC", 1);
            tzset();
        });
        AnswerRecord answer = At(0, 23, "Amsel", true);
        answer.utcMillis += duration_cast<milliseconds>(minutes(30)).count(); // 00:30 on 6 March in Berlin
        // Two days ending on 6 March: slot 0 is 5 March and slot 1 is 6 March, where the answer
        // must land.
        const std::vector<DayCount> counts = AnswersPerDay({answer}, Day1 + std::chrono::days(1), 2);
        QCOMPARE(counts.size(), std::size_t(2));
        QCOMPARE(counts[0].asked, 0);
        QCOMPARE(counts[1].asked, 1);
    }
};

// Generates a main() that runs the slots without a GUI.
QTEST_GUILESS_MAIN(BirdProgressTest)
#include "tst_birdprogress.moc"
