// Score texts: four significant digits, a 5 in the fifth digit rounding up, no trailing zeros.
#include "ScoreText.h"

#include <QTest>

class TestScoreText : public QObject
{
    Q_OBJECT

private slots:
    void score_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // 1/64 is 1.5625 %: the fifth digit is a bare 5, and it rounds the fourth up to give
        // 1,563.
        QTest::newRow("1 of 64 rounds the tie up") << 1 << 64 << ","
                                                   << "1,563 %";
        QTest::newRow("5 of 64") << 5 << 64 << ","
                                 << "7,813 %";
        QTest::newRow("2 of 3") << 2 << 3 << ","
                                << "66,67 %";
        // 1/3 is 33.333... %: the fifth digit 3 rounds down.
        QTest::newRow("1 of 3 rounds down") << 1 << 3 << ","
                                            << "33,33 %";
        QTest::newRow("1 of 12") << 1 << 12 << ","
                                 << "8,333 %";
        QTest::newRow("1 of 1 without decimals") << 1 << 1 << ","
                                                 << "100 %";
        QTest::newRow("1 of 2") << 1 << 2 << ","
                                << "50 %";
        QTest::newRow("0 of 5") << 0 << 5 << ","
                                << "0 %";
        QTest::newRow("1 of 8 trailing zero dropped") << 1 << 8 << ","
                                                      << "12,5 %";
        QTest::newRow("9999 of 10000 keeps four digits") << 9999 << 10000 << ","
                                                         << "99,99 %";
        // 19999/20000 is 99.995 %: rounding carries up to 100.0, and the trailing zeros are then
        // dropped.
        QTest::newRow("19999 of 20000 rounds to 100") << 19999 << 20000 << ","
                                                      << "100 %";
        // 1/30000 is 0.0033333 %: leading zeros do not count, so four significant digits still
        // show as 0,003333.
        QTest::newRow("1 of 30000 is small") << 1 << 30000 << ","
                                             << "0,003333 %";
        QTest::newRow("English separator") << 2 << 3 << "."
                                           << "66.67 %";
    }
    void score()
    {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        // The separator stands in place of the decimal point, and the text always ends in " %".
        QCOMPARE(QString::fromStdString(ScoreText(right, asked, separator.toStdString())), text);
    }
};

QTEST_GUILESS_MAIN(TestScoreText)
#include "tst_scoretext.moc"
