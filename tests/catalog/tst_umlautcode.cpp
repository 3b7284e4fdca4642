#include "AsciiSpelling.h"
#include "BirdNames.h"

#include <QTest>

// The spelling code that the catalogue tool stores for a bird's German names.
class TestUmlautCode : public QObject
{
    Q_OBJECT

private slots:
    void codeGivesBackTheNames_data();
    void codeGivesBackTheNames();
};

void TestUmlautCode::codeGivesBackTheNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code"); // "none" when no code gives the names back

    QTest::newRow("neither umlaut nor eszett") << "Amsel"
                                               << "Amsel"
                                               << "Amsel"
                                               << "";
    QTest::newRow("ss that is no eszett") << "Haussperling"
                                          << "Spatz"
                                          << "Haussperling"
                                          << "";
    QTest::newRow("false ue") << "Mauersegler"
                              << "Segler"
                              << "Mauersegler"
                              << "";
    QTest::newRow("umlauts") << "Mönchsgrasmücke"
                             << "Mönchsgrasmücke"
                             << "Moenchsgrasmuecke"
                             << "u";
    QTest::newRow("umlaut in the short name only") << "Rabenkrähe"
                                                   << "Krähe"
                                                   << "Rabenkraehe"
                                                   << "u";
    QTest::newRow("umlaut beside ss") << "Blässhuhn"
                                      << "Blässhuhn"
                                      << "Blaesshuhn"
                                      << "u";
    QTest::newRow("eszett") << "Weißstorch"
                            << "Storch"
                            << "Weissstorch"
                            << "s";
    QTest::newRow("umlaut beside false ue") << "Mauerläufer"
                                            << "Läufer"
                                            << "Mauerlaeufer"
                                            << "none";
    QTest::newRow("umlaut beside eszett") << "Bläßhuhn"
                                          << "Huhn"
                                          << "Blaesshuhn"
                                          << "none";
    QTest::newRow("eszett beside ss") << "Großessen"
                                      << "Essen"
                                      << "Grossessen"
                                      << "none";
    QTest::newRow("capital umlaut") << "Ölspecht"
                                    << "Specht"
                                    << "Oelspecht"
                                    << "none";
    QTest::newRow("names need different codes") << "Weißstorch"
                                                << "Störchlein"
                                                << "Weissstorch"
                                                << "none";
}

void TestUmlautCode::codeGivesBackTheNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QFETCH(QString, stored);
    QFETCH(QString, code);

    QCOMPARE(QString::fromStdString(AsciiSpelling(name.toStdString())), stored);
    const auto chosen = UmlautCodeFor({name.toStdString(), shortName.toStdString()});
    QCOMPARE(chosen ? QString::fromStdString(*chosen) : QStringLiteral("none"), code);
    if (chosen)
        QCOMPARE(QString::fromStdString(GermanSpelling(stored.toStdString(), *chosen)), name);
}

QTEST_GUILESS_MAIN(TestUmlautCode)
#include "tst_umlautcode.moc"
