// The answer list's order must be exactly that of the exchange sort, also for texts equal but for case.
#include "AnswerList.h"
#include "BirdNames.h"
#include "ExchangeSort.h"
#include "NameOptions.h"

#include <QTest>

#include <algorithm>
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

// Every spelling of word that differs from it only in the case of its letters.
QStringList CaseVariants(const QString &word)
{
    QStringList variants;
    for (int mask = 0; mask < 1 << word.size(); ++mask) {
        QString variant = word;
        for (int i = 0; i < word.size(); ++i)
            if (mask & (1 << i))
                variant[i] = variant[i].toUpper();
        variants << variant;
    }
    return variants;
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
        QTest::newRow("umlaut after ASCII")
            << QStringList{"-", "Äsche", "Zeisig", "amsel"} << QStringList{"-", "amsel", "Zeisig", "Äsche"};
        QTest::newRow("prefix first")
            << QStringList{"-", "Meise", "Meis", "MEISE"} << QStringList{"-", "Meis", "Meise", "MEISE"};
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

    // Random lists drawn from a few spellings, many of which differ only in case, so that ties abound.
    void sameAsExchangeSortOnRandomLists_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("rounds");
        QTest::newRow("two letters in both cases, short lists")
            << QStringList{"a", "A", "b", "B"} << 9 << 1500;
        QTest::newRow("two letters in both cases, long lists")
            << QStringList{"a", "A", "b", "B"} << 120 << 300;
        QTest::newRow("ten spellings, short lists")
            << QStringList{"a", "A", "b", "B", "ab", "Ab", "aB", "AB", "ä", "c"} << 9 << 1500;
        QTest::newRow("ten spellings, long lists")
            << QStringList{"a", "A", "b", "B", "ab", "Ab", "aB", "AB", "ä", "c"} << 60 << 1000;
        QTest::newRow("one word in all 32 casings, long lists") << CaseVariants("meise") << 200 << 200;
        QTest::newRow("one class and single smaller and larger items")
            << (CaseVariants("fink") + QStringList{"Amsel", "zeisig"}) << 150 << 300;
        QTest::newRow("prefixes, blanks and umlauts in several casings")
            << QStringList{"Meis",        "meis",  "Meise", "MEISE", "meise ", "Meise, blau",
                           "meise, Blau", "Ämsel", "ämsel", "Amsel", "amsel",  ""}
            << 80 << 500;
    }
    void sameAsExchangeSortOnRandomLists()
    {
        QFETCH(QStringList, words);
        QFETCH(int, longest);
        QFETCH(int, rounds);
        std::vector<std::string> pool;
        for (const QString &word : words)
            pool.push_back(word.toStdString());
        std::mt19937 random(20261216);
        std::uniform_int_distribution<int> length(1, longest);
        for (int round = 0; round < rounds; ++round) {
            // Some rounds draw from part of the pool only, which makes the classes larger still.
            const std::size_t kinds =
                round % 3 == 0 ? std::max<std::size_t>(2, pool.size() / 2) : pool.size();
            std::uniform_int_distribution<std::size_t> pick(0, std::min(kinds, pool.size()) - 1);
            std::vector<std::string> items{"-"};
            for (int n = length(random); n > 0; --n)
                items.push_back(pool[pick(random)]);
            const auto expected = Sorted(items, true);
            const auto actual = Sorted(items, false);
            if (actual != expected) {
                std::string shown;
                for (const std::string &item : items)
                    shown += "\"" + item + "\" ";
                QFAIL(qPrintable(QString::fromStdString("differs for: " + shown)));
            }
        }
    }

    // The whole answer list, built from records, against the exchange sort of its unsorted names.
    void answerListSortedLikeExchangeSort_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("shortNames");
        QTest::newRow("German short names") << false << true;
        QTest::newRow("English full names") << true << false;
        QTest::newRow("English short names") << true << true;
    }
    void answerListSortedLikeExchangeSort()
    {
        QFETCH(bool, english);
        QFETCH(bool, shortNames);
        const QStringList names =
            CaseVariants("ab") + QStringList{"common Ab", "Common ab", "Gruenfink", "gruenfink"};
        std::mt19937 random(8);
        std::uniform_int_distribution<qsizetype> pick(0, names.size() - 1);
        TTLRecords birds(1);
        for (int i = 0; i < 300; ++i) {
            TTLRecord bird{};
            bird.Name.assign(names[pick(random)].toStdString());
            bird.ShortName.assign(names[pick(random)].toStdString());
            bird.Umlaut.assign(i % 2 ? "u" : "");
            birds.push_back(bird);
        }
        NameOptions options;
        options.german = !english;
        options.english = english;
        options.shortNames = shortNames;
        std::vector<std::string> expected{english ? "-No answer-" : "-Keine Antwort-"};
        for (int i = 1; i < int(birds.size()); ++i)
            expected.push_back(DisplayName(birds, i, options));
        ExchangeSort(expected);
        QVERIFY(AnswerListItems(birds, options) == expected);
    }
};

QTEST_GUILESS_MAIN(TestAnswerOrder)
#include "tst_answerorder.moc"
