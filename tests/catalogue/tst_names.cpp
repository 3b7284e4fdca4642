// The name rules: German spelling, English simplification, short names, picture paths, answer list.
#include "AnswerList.h"
#include "BirdNames.h"
#include "LevelSelection.h"
#include "PicturePath.h"
#include "TestBirds.h"

#include <QTest>

namespace {

// Sets short names and level2 as given; every other field keeps the NameOptions default.
NameOptions German(bool shortNames, bool level2 = true)
{
    NameOptions options;
    options.shortNames = shortNames;
    options.level2 = level2;
    return options;
}

// Built on the German options, so level2 stays true; only the language flags and the
// simplification change.
NameOptions English(bool simplified, bool shortNames = false)
{
    NameOptions options = German(shortNames);
    options.german = false;
    options.english = true;
    options.simplifiedEnglish = simplified;
    return options;
}

TTLRecords Catalogue(std::initializer_list<TTLRecord> birds)
{
    // Element 0 is an empty record; the birds follow from index 1, and an empty list still yields
    // element 0.
    TTLRecords records{TTLRecord{}};
    records.insert(records.end(), birds);
    return records;
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("umlaut");
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("option"); // short names in German, simplification in English
        QTest::addColumn<QString>("shown");
        // With code u, lower-case ae, oe and ue become ä, ö and ü wherever they stand.
        QTest::newRow("u: ae oe ue anywhere") << "Gaensegeier Moewe Buechse"
                                              << ""
                                              << "u" << true << false << "Gänsegeier Möwe Büchse";
        // Only lower-case pairs change: Ae, Oe and Ue stay.
        QTest::newRow("u: capitals stay") << "Aeskulap Oel Ueber"
                                          << ""
                                          << "u" << true << false << "Aeskulap Oel Ueber";
        QTest::newRow("s: ss becomes sz") << "Strauss"
                                          << ""
                                          << "s" << true << false << "Strauß";
        // In S, s, s, x the capital S pairs with nothing, so the lower-case ss after it becomes ß,
        // giving Sßx.
        QTest::newRow("s: three s") << "Sssx"
                                    << ""
                                    << "s" << true << false << "Sßx";
        // Code s replaces only ss, so the ue stays.
        QTest::newRow("s leaves ue") << "Gruenschnabelstrauss"
                                     << ""
                                     << "s" << true << false << "Gruenschnabelstrauß";
        QTest::newRow("other code: as stored") << "Mauersegler"
                                               << ""
                                               << "x" << true << false << "Mauersegler";
        // With short names on and level2 set the short name is shown, and the umlaut code applies
        // to it as well.
        QTest::newRow("short name at level 2") << "Gruenfink"
                                               << "Gruenling"
                                               << "u" << true << true << "Grünling";
        // An empty short name is shown empty; the full name does not take its place.
        QTest::newRow("empty short name") << "Amsel"
                                          << ""
                                          << "" << true << true << "";
        // German names are shown untrimmed.
        QTest::newRow("blanks kept") << " Amsel  "
                                     << ""
                                     << "" << true << false << " Amsel  ";
        // Simplification removes lower-case common, Eurasian and Northern, each with the blank
        // after it.
        QTest::newRow("English: three words") << "common Eurasian Northern Tit"
                                              << ""
                                              << "u" << false << true << "Tit";
        QTest::newRow("English: the other two") << "European Western Gull"
                                                << ""
                                                << "" << false << true << "Gull";
        QTest::newRow("English: Western alone") << "Western Gull"
                                                << ""
                                                << "" << false << true << "Gull";
        // The removal takes the trailing blank: Northern and its blank go, leaving the comma and
        // the blank before it.
        QTest::newRow("English: Northern last") << "Wheatear, Northern "
                                                << ""
                                                << "" << false << true << "Wheatear, ";
        // Removing European leaves Western Gull, and Western is then removed too, so European is
        // searched before Western.
        QTest::newRow("English: a removal joins the next") << "WestEuropean ern Gull"
                                                           << ""
                                                           << "" << false << true << "Gull";
        // Each word is removed once, at its first occurrence.
        QTest::newRow("English: first occurrence only") << "European European Tit"
                                                        << ""
                                                        << "" << false << true << "European Tit";
        // Matching is case sensitive: only lower-case common is removed.
        QTest::newRow("English: capital Common stays") << "Common Swift"
                                                       << ""
                                                       << "" << false << true << "Common Swift";
        QTest::newRow("English: umlaut code ignored") << "Grey Goose"
                                                      << ""
                                                      << "u" << false << true << "Grey Goose";
        QTest::newRow("English unsimplified") << "Eurasian Jay"
                                              << ""
                                              << "" << false << false << "Eurasian Jay";
    }
    void displayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QFETCH(QString, umlaut);
        QFETCH(bool, german);
        QFETCH(bool, option);
        QFETCH(QString, shown);
        const TTLRecords birds =
            Catalogue({MakeRecord(name.toStdString(), shortName.toStdString(), "12", umlaut.toStdString())});
        const NameOptions options = german ? German(option) : English(option);
        // Index 1 is the single bird behind element 0.
        QCOMPARE(QString::fromStdString(DisplayName(birds, 1, options)), shown);
    }

    // Occurrences are replaced left to right and the search goes on behind the inserted text, whether the
    // replacement is as long as what it replaces (done in place) or not.
    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("none") << "Amsel"
                              << "ae"
                              << "ä"
                              << "Amsel";
        QTest::newRow("at both ends") << "aexae"
                                      << "ae"
                                      << "ä"
                                      << "äxä";
        // The first ss is replaced and the search resumes at the third s, so "ssss s" gives "ßß s"
        // with no overlapping match.
        QTest::newRow("no overlaps") << "ssss s"
                                     << "ss"
                                     << "ß"
                                     << "ßß s";
        // After ab at index 0 becomes xa the search resumes at index 2, so the ab formed by the
        // inserted a and the old b is left.
        QTest::newRow("same length, inserted text not searched") << "abb"
                                                                 << "ab"
                                                                 << "xa"
                                                                 << "xab";
        QTest::newRow("longer, inserted text not searched") << "abb"
                                                            << "ab"
                                                            << "xya"
                                                            << "xyab";
        // Each run of two blanks becomes one underscore, so "a  b  c" shrinks to "a_b_c".
        QTest::newRow("shorter") << "a  b  c"
                                 << "  "
                                 << "_"
                                 << "a_b_c";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, replaced);
        QCOMPARE(QString::fromStdString(ReplaceAll(text.toStdString(), from.toStdString(), to.toStdString())),
                 replaced);
    }

    void shortNamesOnlyAtLevelsOneAndTwo()
    {
        const TTLRecords birds = Catalogue({MakeRecord("Amsel", "Ams", "1234")});
        // Short names need level1 or level2; with both off the full name is shown.
        QCOMPARE(DisplayName(birds, 1, German(true, false)), std::string("Amsel"));
        NameOptions level1 = German(true, false);
        level1.level1 = true;
        QCOMPARE(DisplayName(birds, 1, level1), std::string("Ams"));
        // English(true, true) keeps level2 from the German options, so its short name is shown
        // too.
        QCOMPARE(DisplayName(birds, 1, English(true, true)), std::string("Ams"));
    }

    void pictureFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opened");
        // The path is ./pics/ plus the stored name plus .jpg.
        QTest::newRow("plain") << "Amsel"
                               << "./pics/Amsel.jpg" << true;
        // Surrounding whitespace is trimmed and each inner blank becomes an underscore, two blanks
        // giving two.
        QTest::newRow("trimmed, blanks as _") << " \tSchwarzes  Wasserhuhn \n"
                                              << "./pics/Schwarzes__Wasserhuhn.jpg" << true;
        // The umlaut code is not applied: the file carries the stored spelling.
        QTest::newRow("stored spelling, no umlauts") << "Gruenfink"
                                                     << "./pics/Gruenfink.jpg" << true;
        // Backslashes become slashes, so a name can lead into subfolders of pics.
        QTest::newRow("separators below pics") << "Meisen/Blau\\Meise"
                                               << "./pics/Meisen/Blau/Meise.jpg" << true;
        // Dots inside a name are kept and accepted; the rows below show .. segments climbing above
        // pics and a name starting with a separator being refused.
        QTest::newRow("dots inside a name") << "A..B"
                                            << "./pics/A..B.jpg" << true;
        QTest::newRow("climbing out") << "../../etc/passwd"
                                      << "./pics/../../etc/passwd.jpg" << false;
        QTest::newRow("climbing out with backslash") << "x\\..\\..\\y"
                                                     << "./pics/x/../../y.jpg" << false;
        QTest::newRow("leading separator") << "/etc/passwd"
                                           << "./pics//etc/passwd.jpg" << false;
        // An empty name still gives a path, and that path counts as staying in the folder.
        QTest::newRow("empty name") << ""
                                    << "./pics/.jpg" << true;
    }
    void pictureFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, opened);
        const TTLRecords birds = Catalogue({MakeRecord(name.toStdString(), "", "1", "u")});
        // The English catalogue passed is empty, and the German name still yields its picture.
        const std::string built = PictureFileName(birds, 1, German(true), birds, {});
        QCOMPARE(QString::fromStdString(built), path);
        // The builder returns climbing paths as they are; StaysInPictureFolder gives the opened
        // column.
        QCOMPARE(StaysInPictureFolder(built), opened);
    }

    void englishBirdsUseTheGermanPicture()
    {
        const TTLRecords german =
            Catalogue({MakeRecord(" Gruen fink ", "", "1"), MakeRecord("Amsel", "", "1"),
                       MakeRecord("Zweite Amsel", "", "1")});
        const TTLRecords english =
            Catalogue({MakeRecord("Greenfinch", "", "1"), MakeRecord("Blackbird ", "", "1"),
                       MakeRecord("Blackbird ", "", "1")});
        // English index 1 leads to German index 1, whose name " Gruen fink " is trimmed and joined
        // as Gruen_fink.
        QCOMPARE(PictureFileName(english, 1, English(true), german, english),
                 std::string("./pics/Gruen_fink.jpg"));
        // The English name is looked up as stored, blanks included; a twin maps to the first.
        QCOMPARE(PictureFileName(english, 3, English(true), german, english),
                 std::string("./pics/Amsel.jpg"));
        // Without the stored trailing blank the name matches nothing and an empty string comes
        // back.
        QCOMPARE(GermanNameFor("Blackbird", german, english), std::string());
        QCOMPARE(GermanNameFor("", german, english), std::string()); // element 0
        // A German file shorter than the English one: no read beyond it.
        QCOMPARE(GermanNameFor("Greenfinch", Catalogue({}), english), std::string());
    }

    void selectLevel()
    {
        const TTLRecords source = Catalogue({MakeRecord("A", "", "1234"), MakeRecord("B", "", "X"),
                                             MakeRecord("C", "", "34"), MakeRecord("D", "", "2X3")});
        TTLRecords level;
        TTLBooleans shown{true};
        // Level 3 picks A, C and D, whose codes contain 3, behind an empty element 0: four
        // elements, D last.
        SelectLevel(source, '3', level, shown);
        QCOMPARE(level.size(), std::size_t(4));
        QCOMPARE(level[0].Name.value(), std::string());
        QCOMPARE(level[3].Name.value(), std::string("D"));
        // shown is resized to the level's size and all set false, its old single true gone.
        QCOMPARE(shown, TTLBooleans(4, false));
        // No bird has code 9, so both outputs end up empty, without element 0.
        SelectLevel(source, '9', level, shown);
        QVERIFY(level.empty());
        QVERIFY(shown.empty());
    }

    void answerList_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("shortNames");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("German full names keep catalogue order")
            << true << false << QStringList{"-Keine Antwort-", "Zaunkönig", "Amsel", "äsche", "buchfink"};
        QTest::newRow("German short names sorted, case folded, umlaut last")
            << true << true << QStringList{"-Keine Antwort-", "ams", "Buch", "Zaun", "äsch"};
        QTest::newRow("English always sorted")
            << false << false
            << QStringList{"-No answer-", "chaffinch", "Common Blackbird", "Wren", "Youngling"};
    }
    void answerList()
    {
        QFETCH(bool, german);
        QFETCH(bool, shortNames);
        QFETCH(QStringList, items);
        const TTLRecords birds =
            german ? Catalogue({MakeRecord("Zaunkoenig", "Zaun", "2", "u"), MakeRecord("Amsel", "ams", "2"),
                                MakeRecord("aesche", "aesch", "2", "u"), MakeRecord("buchfink", "Buch", "2")})
                   : Catalogue({MakeRecord("Eurasian Wren", "", "2"), MakeRecord("Common Blackbird", "", "2"),
                                MakeRecord("Youngling", "", "2"), MakeRecord("common chaffinch", "", "2")});
        QStringList actual;
        // English rows ignore the shortNames column, since English(true) always leaves short names
        // off.
        for (const std::string &item : AnswerListItems(birds, german ? German(shortNames) : English(true)))
            actual << QString::fromStdString(item);
        QCOMPARE(actual, items);
    }

    void answerListOfEmptyLevel()
    {
        // An empty level still yields the no-answer entry alone.
        QCOMPARE(AnswerListItems({}, German(true)), std::vector<std::string>{"-Keine Antwort-"});
    }
};

// Runs the slots under a core application without a GUI.
QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
