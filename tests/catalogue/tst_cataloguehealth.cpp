// Whether a bird of the catalogues carries a level code at all: the sign of data files that are bird lists.
#include "CatalogueHealth.h"
#include "TestBirds.h"

#include <QTest>

#include <cstring>

// Registers TTLRecords with the meta-type system, which addColumn needs for a test data column.
Q_DECLARE_METATYPE(TTLRecords)

namespace {

// A catalogue as a file loads it: element 0 empty, then the records.
TTLRecords Catalogue(std::vector<TTLRecord> records)
{
    // An empty list stays empty, as a file too short for one record loads without element 0.
    if (records.empty())
        return {};
    records.insert(records.begin(), TTLRecord{});
    return records;
}

// A record of these bytes, as junk in a data file gives it.
TTLRecord RawRecord(const QByteArray &bytes)
{
    TTLRecord record{};
    // leftJustified with truncation pads with zero bytes or cuts to exactly 60, so each length
    // byte and field holds whatever the text has at that offset.
    std::memcpy(static_cast<void *>(&record), bytes.leftJustified(60, '\0', true).constData(), 60);
    return record;
}

} // namespace

class TestCatalogueHealth : public QObject
{
    Q_OBJECT

private slots:
    void noBirdHasALevel_data()
    {
        QTest::addColumn<TTLRecords>("german");
        QTest::addColumn<TTLRecords>("english");
        QTest::addColumn<bool>("noLevel");

        const TTLRecords amsel = Catalogue({MakeRecord("Amsel", "Amsel", "1234")});
        // X counts as a level code: a catalogue of only such birds is not flagged.
        const TTLRecords exotic = Catalogue({MakeRecord("Strauss", "Strauss", "X", "s")});
        QTest::newRow("birds with levels") << amsel << amsel << false;
        QTest::newRow("only exotic birds") << exotic << TTLRecords{} << false;
        // One catalogue with a level is enough, whichever file it came from.
        QTest::newRow("levels in the English file only") << TTLRecords{} << amsel << false;
        QTest::newRow("both files empty or cut before a record") << TTLRecords{} << TTLRecords{} << true;
        const TTLRecords zeros = Catalogue({TTLRecord{}, TTLRecord{}});
        // Zero bytes make every length byte 0, so no field holds anything.
        QTest::newRow("records of zero bytes") << zeros << zeros << true;
        const TTLRecords text = Catalogue(
            {RawRecord("Dies ist ein Brief an die Klasse, kein Vogel, und auch keine Liste von Voegeln."),
             RawRecord("Liebe Eltern, am Freitag gehen wir in den Wald und sehen uns Voegel an.")});
        QTest::newRow("a text file") << text << text << true;
        const TTLRecords wrongCodes =
            Catalogue({MakeRecord("Amsel", "Amsel", "5"), MakeRecord("Star", "Star", "x")});
        // 5 and lower-case x are no level codes, so these birds count as having none.
        QTest::newRow("only codes that are no level") << wrongCodes << wrongCodes << true;
        TTLRecord hidden = MakeRecord("Amsel", "Amsel", "2");
        // With length 0 the '2' still stored in the field is not read.
        hidden.Levels.length = 0;
        QTest::newRow("code behind the length byte only")
            << Catalogue({hidden}) << Catalogue({hidden}) << true;
        TTLRecord overlong = MakeRecord("Amsel", "Amsel", "2");
        // A length above the 5-byte field is clamped, not rejected, so the '2' within it is found.
        overlong.Levels.length = 200;
        QTest::newRow("length byte above capacity, code within")
            << Catalogue({overlong}) << TTLRecords{} << false;
    }
    void noBirdHasALevel()
    {
        QFETCH(TTLRecords, german);
        QFETCH(TTLRecords, english);
        QFETCH(bool, noLevel);
        // Both catalogues go in as one list, and a level in either makes the result false.
        QCOMPARE(NoBirdHasALevel({german, english}), noLevel);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueHealth)
#include "tst_cataloguehealth.moc"
