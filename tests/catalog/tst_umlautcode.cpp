/*
 * Checks, row by row, how StoreGermanNames turns a bird's German full and short name into two
 * stored spellings and one umlaut code, and that GermanSpelling turns each stored spelling and
 * that code back into the name as written. The data function gives the expected stored pair and
 * code for each case. The test function stores the pair, compares all three results, and then
 * spells both names back. Rows with an empty code expect the names to be stored exactly as given.
 */
#include "AsciiSpelling.h"
#include "BirdNames.h"

#include <QTest>

// How the catalogue tool stores a bird's German names: the ASCII spelling with a code, or UTF-8 without one.
class TestUmlautCode : public QObject
{
    Q_OBJECT

private slots:
    void storedNamesComeBack_data();
    void storedNamesComeBack();
};

void TestUmlautCode::storedNamesComeBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storedShort");
    QTest::addColumn<QString>("code");

    // Plain ASCII names need no code, so both are stored unchanged and the code is empty.
    QTest::newRow("neither umlaut nor eszett") << "Amsel"
                                               << "Amsel"
                                               << "Amsel"
                                               << "Amsel"
                                               << "";
    // Haussperling keeps its ss and gets an empty code, so the round trip below needs the empty
    // code to leave an ss alone.
    QTest::newRow("ss that is no eszett") << "Haussperling"
                                          << "Spatz"
                                          << "Haussperling"
                                          << "Spatz"
                                          << "";
    // Mauersegler holds a ue that is no umlaut, and it is stored unchanged without a code.
    QTest::newRow("false ue") << "Mauersegler"
                              << "Segler"
                              << "Mauersegler"
                              << "Segler"
                              << "";
    // Code u: each ö and ü becomes oe and ue in both names, so Mönchsgrasmücke is stored as
    // Moenchsgrasmuecke.
    QTest::newRow("umlauts") << "Mönchsgrasmücke"
                             << "Mönchsgrasmücke"
                             << "Moenchsgrasmuecke"
                             << "Moenchsgrasmuecke"
                             << "u";
    // Both Rabenkrähe and Krähe carry an ä, and both are converted under the one code u.
    QTest::newRow("umlaut in the short name only") << "Rabenkrähe"
                                                   << "Krähe"
                                                   << "Rabenkraehe"
                                                   << "Kraehe"
                                                   << "u";
    // Under code u the ä of Blässhuhn becomes ae while its ss stays, so spelling it back must
    // restore only the ae.
    QTest::newRow("umlaut beside ss") << "Blässhuhn"
                                      << "Blässhuhn"
                                      << "Blaesshuhn"
                                      << "Blaesshuhn"
                                      << "u";
    // Code s: ß becomes ss, so Weißstorch is stored as Weissstorch, and Storch is stored unchanged
    // under the same code.
    QTest::newRow("eszett") << "Weißstorch"
                            << "Storch"
                            << "Weissstorch"
                            << "Storch"
                            << "s";
    // Where no code gives a name back, both names are stored as written, in UTF-8, without a code.
    QTest::newRow("umlaut beside false ue") << "Trauerschnäpper"
                                            << "Schnäpper"
                                            << "Trauerschnäpper"
                                            << "Schnäpper"
                                            << "";
    // Mauerläufer already holds a ue in Mauer, so this row expects the UTF-8 name and no code.
    QTest::newRow("false ue in the short name") << "Mauerläufer"
                                                << "Mauerläufer"
                                                << "Mauerläufer"
                                                << "Mauerläufer"
                                                << "";
    // A name with both ß and ö is expected in UTF-8, unconverted.
    QTest::newRow("umlaut beside eszett") << "Weißkopfmöwe"
                                          << "Möwe"
                                          << "Weißkopfmöwe"
                                          << "Möwe"
                                          << "";
    // Großessen has a ß and also an ss, so this row expects it stored as written.
    QTest::newRow("eszett beside ss") << "Großessen"
                                      << "Essen"
                                      << "Großessen"
                                      << "Essen"
                                      << "";
    // A capital Ö leaves the name in UTF-8 with no code.
    QTest::newRow("capital umlaut") << "Ölspecht"
                                    << "Specht"
                                    << "Ölspecht"
                                    << "Specht"
                                    << "";
    // Weißstorch alone would take code s and Störchlein alone code u, but StoredGermanNames holds
    // a single code for both, so the pair stays in UTF-8.
    QTest::newRow("names need different codes") << "Weißstorch"
                                                << "Störchlein"
                                                << "Weißstorch"
                                                << "Störchlein"
                                                << "";
}

// Stores each pair, compares the stored spellings and code with the row, and then spells both
// stored names back with their shared code.
void TestUmlautCode::storedNamesComeBack()
{
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QFETCH(QString, stored);
    QFETCH(QString, storedShort);
    QFETCH(QString, code);

    const StoredGermanNames names = StoreGermanNames(name.toStdString(), shortName.toStdString());
    QCOMPARE(QString::fromStdString(names.name), stored);
    QCOMPARE(QString::fromStdString(names.shortName), storedShort);
    QCOMPARE(QString::fromStdString(names.umlaut), code);
    // The German display shows exactly the names as written.
    QCOMPARE(QString::fromStdString(GermanSpelling(names.name, names.umlaut)), name);
    // The short name is spelled with the full name's code, so a code that suits only one of the
    // two names would fail here.
    QCOMPARE(QString::fromStdString(GermanSpelling(names.shortName, names.umlaut)), shortName);
}

QTEST_GUILESS_MAIN(TestUmlautCode)
#include "tst_umlautcode.moc"
