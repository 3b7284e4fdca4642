// The answer list's order must be exactly that of the exchange sort, also for texts equal but for case.
#include "AnswerList.h"
#include "BirdNames.h"
#include "ExchangeSort.h"

#include <QTest>

#include <random>

namespace {

std::vector<std::string> Sorted(std::vector<std::string> items, bool literal)
{
    if (literal)
        ExchangeSort(items);
    else
        SortAnswerItems(items, 1);
    return items;
}

} // namespace

class TestAnswerOrder : public QObject
{
    Q_OBJECT

private slots:
    void knownOrders_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("B b a") << QStringList{"-", "B", "b", "a"} << QStringList{"-", "a", "b", "B"};
        QTest::newRow("item 0 stays") << QStringList{"z", "b", "a"} << QStringList{"z", "a", "b"};
        QTest::newRow("one item") << QStringList{"-", "x"} << QStringList{"-", "x"};
        QTest::newRow("no items") << QStringList{"-"} << QStringList{"-"};
        QTest::newRow("umlaut after ASCII") << QStringList{"-", "Äsche", "Zeisig", "amsel"}
                                            << QStringList{"-", "amsel", "Zeisig", "Äsche"};
        QTest::newRow("prefix first") << QStringList{"-", "Meise", "Meis", "MEISE"}
                                      << QStringList{"-", "Meis", "Meise", "MEISE"};
    }
    void knownOrders()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, sorted);
        std::vector<std::string> texts;
        for (const QString &item : items)
            texts.push_back(item.toStdString());
        for (bool literal : {true, false}) {
            QStringList actual;
            for (const std::string &text : Sorted(texts, literal))
                actual << QString::fromStdString(text);
            QCOMPARE(actual, sorted);
        }
    }

    // Random lists drawn from a few spellings that differ only in case, so that ties abound.
    void sameAsExchangeSortOnRandomLists()
    {
        const std::vector<std::string> words{"a", "A", "b", "B", "ab", "Ab", "aB", "AB", "ä", "c"};
        std::mt19937 random(20261216);
        for (int round = 0; round < 3000; ++round) {
            std::uniform_int_distribution<std::size_t> length(1, round < 2000 ? 9 : 60);
            std::uniform_int_distribution<std::size_t> pick(0, round % 2 ? words.size() - 1 : 3);
            std::vector<std::string> items{"-"};
            for (std::size_t n = length(random); n > 0; --n)
                items.push_back(words[pick(random)]);
            const auto expected = Sorted(items, true);
            const auto actual = Sorted(items, false);
            if (actual != expected) {
                std::string shown;
                for (const std::string &item : items)
                    shown += item + " ";
                QFAIL(qPrintable(QString::fromStdString("differs for: " + shown)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestAnswerOrder)
#include "tst_answerorder.moc"
