// The answer list's order must be exactly that of the exchange sort, also for texts equal but for case.
#include "AnswerList.h"
#include "BirdNames.h"
#include "ExchangeSort.h"
#include "NameOptions.h"

#include <QTest>

#include <algorithm>
#include <random>

namespace {

// Sorts a copy of items, either with ExchangeSort or with SortAnswerItems from index 1 on, so the
// row "item 0 stays" shows that both sorts leave place 0 where it is.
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
    // Bit i of mask upper-cases letter i, so "meise" yields 2^5 = 32 variants, mask 0 being the
    // word itself. The word must be short, because every one of the 2^size variants is built.
    for (int mask = 0; mask < 1 << word.size(); ++mask) {
        QString variant = word;
        for (int i = 0; i < word.size(); ++i)
            if (mask & (1 << i))
                variant[i] = variant[i].toUpper();
        variants << variant;
    }
    return variants;
}

// The words of text between '|', zero bytes included.
template <std::size_t N> QByteArrayList Words(const char (&text)[N])
{
    // N − 1 drops the literal's terminating zero, and zero bytes inside it survive because the
    // length is given rather than found by scanning, so "a|A\0b" yields "a" and "A\0b".
    return QByteArray(text, N - 1).split('|');
}

QByteArrayList Utf8(const QStringList &words)
{
    QByteArrayList bytes;
    for (const QString &word : words)
        bytes << word.toUtf8();
    return bytes;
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
        // Letters compare regardless of case first, and a tie puts the lowercase form first,
        // giving a, b, B.
        QTest::newRow("B b a") << QStringList{"-", "B", "b", "a"} << QStringList{"-", "a", "b", "B"};
        QTest::newRow("item 0 stays") << QStringList{"z", "b", "a"} << QStringList{"z", "a", "b"};
        QTest::newRow("one item") << QStringList{"-", "x"} << QStringList{"-", "x"};
        // A list holding only the placeholder comes back unchanged.
        QTest::newRow("no items") << QStringList{"-"} << QStringList{"-"};
        // amsel precedes Zeisig despite its lowercase start, and Äsche, whose first UTF-8 byte is
        // above 127, sorts after both.
        QTest::newRow("umlaut after ASCII")
            << QStringList{"-", "Äsche", "Zeisig", "amsel"} << QStringList{"-", "amsel", "Zeisig", "Äsche"};
        // A shorter prefix comes before its longer forms, and Meise precedes MEISE by the
        // lowercase tie-break.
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
        // Both sorts must give the same fixed order, so each row pins down ExchangeSort as well as
        // SortAnswerItems.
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
        QTest::addColumn<QByteArrayList>("words");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("rounds");
        QTest::newRow("two letters in both cases, short lists")
            << QByteArrayList{"a", "A", "b", "B"} << 9 << 1500;
        QTest::newRow("two letters in both cases, long lists")
            << QByteArrayList{"a", "A", "b", "B"} << 120 << 300;
        QTest::newRow("ten spellings, short lists")
            << Utf8({"a", "A", "b", "B", "ab", "Ab", "aB", "AB", "ä", "c"}) << 9 << 1500;
        QTest::newRow("ten spellings, long lists")
            << Utf8({"a", "A", "b", "B", "ab", "Ab", "aB", "AB", "ä", "c"}) << 60 << 1000;
        QTest::newRow("one word in all 32 casings, long lists") << Utf8(CaseVariants("meise")) << 200 << 200;
        QTest::newRow("one class and single smaller and larger items")
            << Utf8(CaseVariants("fink") + QStringList{"Amsel", "zeisig"}) << 150 << 300;
        QTest::newRow("prefixes, blanks and umlauts in several casings")
            << Utf8({"Meis", "meis", "Meise", "MEISE", "meise ", "Meise, blau", "meise, Blau", "Ämsel",
                     "ämsel", "Amsel", "amsel", ""})
            << 80 << 500;
        // Texts alike in their first 24 bytes and apart only behind them, or exactly 24 bytes long.
        QTest::newRow("long beginnings in common")
            << Words("Schwarzstirn-Wuergerfalke|schwarzstirn-wuergerfalke|Schwarzstirn-WuergerfalkE|"
                     "Schwarzstirn-Wuergerfalken|Schwarzstirn-Wuergerfalk|SCHWARZSTIRN-WUERGERFALK|"
                     "Schwarzstirn-Wuergerfal|Schwarzstirn-Wuergerfalke, Ost|schwarzstirn-wuergerfalke, ost")
            << 80 << 500;
        // Bytes above 127 (in UTF-8 letters and alone), zero bytes, and the characters beside A to Z.
        QTest::newRow("every kind of byte")
            << Words("a|A|a\0|A\0b|\xff|\x80\x61|\x7f|Z|z\xc3\xa4|\xc3\x84z|@|[|`|{|\0|\xff\x41") << 80
            << 500;
    }
    void sameAsExchangeSortOnRandomLists()
    {
        QFETCH(QByteArrayList, words);
        QFETCH(int, longest);
        QFETCH(int, rounds);
        std::vector<std::string> pool;
        for (const QByteArray &word : words)
            pool.push_back(word.toStdString());
        // The fixed seed makes every round's lists the same on each run, so a failing list can be
        // reproduced.
        std::mt19937 random(20261216);
        std::uniform_int_distribution<int> length(1, longest);
        for (int round = 0; round < rounds; ++round) {
            // Some rounds draw from part of the pool only, which makes the classes larger still.
            const std::size_t kinds =
                round % 3 == 0 ? std::max<std::size_t>(2, pool.size() / 2) : pool.size();
            std::uniform_int_distribution<std::size_t> pick(0, std::min(kinds, pool.size()) - 1);
            // Each list begins with "-" in place 0, which neither sort moves, followed by 1 to
            // longest drawn items.
            std::vector<std::string> items{"-"};
            for (int n = length(random); n > 0; --n)
                items.push_back(pool[pick(random)]);
            const auto expected = Sorted(items, true);
            const auto actual = Sorted(items, false);
            // On a mismatch the unsorted input is printed in quotes, so the case can be rebuilt.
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
        // birds starts with one empty record at index 0, so the 300 drawn birds sit at indexes 1
        // to 300, matching the loop that starts at 1.
        TTLRecords birds(1);
        for (int i = 0; i < 300; ++i) {
            TTLRecord bird{};
            bird.Name.assign(names[pick(random)].toStdString());
            bird.ShortName.assign(names[pick(random)].toStdString());
            // The code alternates between u and empty, so the same texts appear both with and
            // without the code.
            bird.Umlaut.assign(i % 2 ? "u" : "");
            birds.push_back(bird);
        }
        NameOptions options;
        options.german = !english;
        options.english = english;
        options.shortNames = shortNames;
        // The expected list starts with the language's no-answer text, then holds each bird's
        // DisplayName unsorted, and is then sorted by ExchangeSort. AnswerListItems must match it
        // item for item.
        std::vector<std::string> expected{english ? "-No answer-" : "-Keine Antwort-"};
        for (int i = 1; i < int(birds.size()); ++i)
            expected.push_back(DisplayName(birds, i, options));
        ExchangeSort(expected);
        QVERIFY(AnswerListItems(birds, options) == expected);
    }
};

QTEST_GUILESS_MAIN(TestAnswerOrder)
#include "tst_answerorder.moc"
