// The teacher's table: every player's progress as CSV that a spreadsheet on a German system opens as columns,
// read back here as a spreadsheet would read it.
#include "CsvExport.h"
#include "ProgressError.h"
#include "ProgressStore.h"
#include "TestBirds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>

namespace {

using namespace std::chrono;

// 5 March 2024 at hour o'clock UTC (the tests run in UTC).
std::int64_t March5At(int hour)
{
    return duration_cast<milliseconds>(sys_days(year{2024} / March / 5).time_since_epoch() + hours(hour)).count();
}

AnswerRecord Answer(const std::string &player, const std::string &bird, bool right, const std::string &named, int hour)
{
    return {March5At(hour), player, bird, named, named, right, '1', "/daten", RoundKind::Quiz};
}

// The rows of a CSV text without its byte order mark, each split into its fields as RFC 4180 reads them
// with ";" between fields.
QList<QStringList> ReadCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"' && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == ';') {
            row << field;
            field.clear();
            fieldStarted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            fieldStarted = false;
            ++i;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    return rows;
}

// The rows of a CSV text that must start with the byte order mark; none without it.
QList<QStringList> ReadCsvWithMark(const std::string &csv)
{
    const QByteArray bytes = QByteArray::fromStdString(csv);
    return bytes.startsWith("\xEF\xBB\xBF") ? ReadCsv(QString::fromUtf8(bytes.mid(3))) : QList<QStringList>();
}

// A bird list as the data file holds it: the ASCII spelling with the code that turns it into umlauts.
TTLRecords BirdList()
{
    return {{},
            MakeRecord("Gruenfink", "Gruenfink", "12", "u"),
            MakeRecord("Eichelhaeher", "Haeher", "2", "u"),
            MakeRecord("Strauss", "Strauss", "X", "s"),
            MakeRecord("Amsel", "Amsel", "1"),
            MakeRecord("Blaumeise  ", "Meise", "2")};
}

} // namespace

class CsvExportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::string path(const char *name) const { return folder.filePath(name).toStdString(); }

private slots:
    void initTestCase()
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void aRowPerPlayerAndBird()
    {
        ProgressStore store(path("rows.sqlite"));
        store.record(Answer("Anna", "Amsel", true, "Amsel", 9));
        store.record(Answer("Anna", "Amsel", false, "Star", 19));
        store.record(Answer("Anna", "Blaumeise", true, "Blaumeise", 10));
        store.record(Answer("Ben", "Amsel", true, "Amsel", 11));
        store.record(Answer("Ben", "Amsel", true, "Amsel", 12));
        store.record(Answer("Ben", "Amsel", true, "Amsel", 13));
        store.record(Answer("Ben", "Amsel", false, "", 14));
        WriteCsvFile(ProgressCsv(store, {}), path("rows.csv"));

        QFile file(QString::fromStdString(path("rows.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = ReadCsv(QString::fromUtf8(bytes.mid(3)));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{"Spieler", "Vogel", "gefragt", "richtig", "Anteil richtig", "zuletzt gefragt",
                                       "nächste Fälligkeit", "Stand", "am häufigsten verwechselt mit"}));
        // Missed in the evening of 5 March: due on the 6th, mistaken for the starling.
        QCOMPARE(rows[1], (QStringList{"Anna", "Amsel", "2", "1", "50 %", "05.03.2024", "06.03.2024", "am Lernen", "Star"}));
        QCOMPARE(rows[2].mid(0, 6), (QStringList{"Anna", "Blaumeise", "1", "1", "100 %", "05.03.2024"}));
        QCOMPARE(rows[2][8], QString());
        QCOMPARE(rows[3].mid(0, 5), (QStringList{"Ben", "Amsel", "4", "3", "75 %"}));
    }

    // A name of any content stays in its own cell, and no cell starts what a spreadsheet would run.
    void cellsStayCells_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("written"); // the cell as it stands in the file
        QTest::addColumn<QString>("read");    // what a spreadsheet reads from it
        QTest::newRow("plain") << "Anna" << "Anna" << "Anna";
        QTest::newRow("semicolon") << "Müller; Max" << "\"Müller; Max\"" << "Müller; Max";
        QTest::newRow("quote") << "Max \"der Große\"" << "\"Max \"\"der Große\"\"\"" << "Max \"der Große\"";
        QTest::newRow("line break") << "Anna\nBen" << "\"Anna\nBen\"" << "Anna\nBen";
        QTest::newRow("formula =") << "=HYPERLINK(\"http://x\")" << "\"'=HYPERLINK(\"\"http://x\"\")\""
                                   << "'=HYPERLINK(\"http://x\")";
        QTest::newRow("formula +") << "+1+1" << "'+1+1" << "'+1+1";
        QTest::newRow("formula -") << "-2+3" << "'-2+3" << "'-2+3";
        QTest::newRow("formula @") << "@SUM(1)" << "'@SUM(1)" << "'@SUM(1)";
        QTest::newRow("formula after a tab") << "\t=1+1" << "'\t=1+1" << "'\t=1+1";
        QTest::newRow("formula after a carriage return") << "\r=1+1" << "\"'\r=1+1\"" << "'\r=1+1";
        QTest::newRow("a sign inside is harmless") << "Anna-Lena" << "Anna-Lena" << "Anna-Lena";
    }
    void cellsStayCells()
    {
        QFETCH(QString, player);
        QFETCH(QString, written);
        QFETCH(QString, read);
        QTemporaryDir own;
        ProgressStore store(own.filePath("cells.sqlite").toStdString());
        store.record(Answer(player.toStdString(), "Amsel", true, "Amsel", 9));
        const QString text = QString::fromStdString(ProgressCsv(store, {})).mid(1); // without the byte order mark
        QVERIFY2(text.contains("\r\n" + written + ";Amsel;1;1;100 %;"), qPrintable(text));
        const QList<QStringList> rows = ReadCsv(text);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].size(), 9);
        QCOMPARE(rows[1][0], read);
    }

    // The store keeps the data file's spelling; the table shows the names as German readers write them, by
    // the bird list's codes, and a bird the list does not know as it is stored.
    void birdsAreSpeltAsTheListSpellsThem()
    {
        ProgressStore store(path("spelling.sqlite"));
        store.record(Answer("Anna", "Gruenfink", false, "Eichelhaeher", 9));
        store.record(Answer("Anna", "Strauss", true, "Strauss", 10));
        store.record(Answer("Anna", "Blaumeise", false, "Rotkehlchen", 11));
        store.record(Answer("Anna", "Schneeeule", false, "Gruenfink", 12));
        const QList<QStringList> rows = ReadCsvWithMark(ProgressCsv(store, BirdList()));
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[1][1], "Blaumeise");
        QCOMPARE(rows[1][8], "Rotkehlchen"); // not in the list: as stored
        QCOMPARE(rows[2][1], "Grünfink");
        QCOMPARE(rows[2][8], "Eichelhäher");
        QCOMPARE(rows[3][1], "Schneeeule");
        QCOMPARE(rows[3][8], "Grünfink");
        QCOMPARE(rows[4][1], "Strauß");
        // Without a bird list every name stands as stored.
        QVERIFY(ReadCsvWithMark(ProgressCsv(store, {}))[2][1] == "Gruenfink");
    }

    // One row per player, read back as a spreadsheet reads it: the share, the stages of each level of the
    // bird list (levels it does not have get no columns), the first and the last day.
    void aSummaryRowPerPlayer()
    {
        ProgressStore store(path("summary.sqlite"));
        store.record(Answer("Anna", "Gruenfink", true, "Gruenfink", 9));
        store.record(Answer("Anna", "Amsel", false, "Gruenfink", 10));
        AnswerRecord later = Answer("Anna", "Amsel", true, "Amsel", 11);
        later.utcMillis += 2 * 86400000LL; // 7 March
        store.record(later);
        store.record(Answer("Ben", "Eichelhaeher", true, "Eichelhaeher", 12));
        const QList<QStringList> rows = ReadCsvWithMark(SummaryCsv(store, BirdList()));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], (QStringList{"Spieler", "Antworten", "Anteil richtig",
                                       "Level 1 sicher", "Level 1 am Lernen", "Level 1 neu",
                                       "Level 2 sicher", "Level 2 am Lernen", "Level 2 neu",
                                       "Level X sicher", "Level X am Lernen", "Level X neu",
                                       "erster Tag", "letzter Tag"}));
        QCOMPARE(rows[1], (QStringList{"Anna", "3", "67 %", "0", "2", "0", "0", "1", "2", "0", "0", "1",
                                       "05.03.2024", "07.03.2024"}));
        QCOMPARE(rows[2], (QStringList{"Ben", "1", "100 %", "0", "0", "2", "0", "1", "2", "0", "0", "1",
                                       "05.03.2024", "05.03.2024"}));
    }

    // The share right as the window shows it: rounded to whole per cent, not cut off.
    void shareIsRounded_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("share");
        QTest::newRow("2 of 3") << 3 << 2 << "67 %";
        QTest::newRow("1 of 6") << 6 << 1 << "17 %";
    }
    void shareIsRounded()
    {
        QFETCH(int, asked);
        QFETCH(int, right);
        QFETCH(QString, share);
        QTemporaryDir own;
        ProgressStore store(own.filePath("share.sqlite").toStdString());
        for (int i = 0; i < asked; ++i)
            store.record(Answer("Anna", "Amsel", i < right, i < right ? "Amsel" : "Star", 9 + i));
        const QList<QStringList> rows = ReadCsvWithMark(ProgressCsv(store, {}));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1][4], share);
    }

    void anUnwritableFileIsNamed()
    {
        ProgressStore store(path("unwritable.sqlite"));
        const std::string target = folder.path().toStdString(); // a folder where the file should be
        try {
            WriteCsvFile(ProgressCsv(store, {}), target);
            QFAIL("no error");
        } catch (const ProgressError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(QString::fromStdString("„" + target + "“")), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(CsvExportTest)
#include "tst_csvexport.moc"
