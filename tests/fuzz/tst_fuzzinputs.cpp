// Every stored input of the fuzz targets, seeds and findings alike, runs through the same entry functions in
// the ordinary test run, so a fixed finding stays fixed without clang or libFuzzer.
#include "BirdPicture.h"
#include "FuzzEntries.h"
#include "Memory.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <map>

namespace {

using Entry = int (*)(const std::uint8_t *, std::size_t);

const std::map<QString, Entry> &Targets()
{
    static const std::map<QString, Entry> targets{
        {"datafiles", FuzzDataFiles}, {"names", FuzzNames}, {"picture", FuzzPicture}};
    return targets;
}

// The stored findings of each target, by name: a finding deleted, or its file lost, fails the replay by its
// name instead of leaving a folder that replays nothing. A new finding is stored and listed here.
const std::map<QString, QStringList> &Findings()
{
    static const std::map<QString, QStringList> findings{
        {"datafiles", {"tirilo-dat-holds-nothing"}},
        {"names", {}},
        {"picture", {"progressive-4096x4096-full-colour.jpg"}},
    };
    return findings;
}

// What one input may add to the process's resident memory: the decoder's own 64 MB, a picture at the pixel
// limit (4 bytes a pixel) and 16 MB of room. A progressive picture at the limit in full colour resolution
// would take libjpeg alone to 96 MB.
constexpr long InputMemoryBoundKiB = 64 * 1024 + long(MaxPicturePixels) * 4 / 1024 + 16 * 1024;

} // namespace

class TestFuzzInputs : public QObject
{
    Q_OBJECT

private slots:
    void storedInputs_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("file");
        for (const auto &[target, entry] : Targets()) {
            const QDir seeds(QStringLiteral(TIRILO_FUZZ_INPUTS "/corpus/") + target);
            QVERIFY2(!seeds.isEmpty(QDir::Files), qPrintable("no seeds for " + target));
            for (const QString &name : seeds.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable("corpus/" + target + "/" + name)) << target << seeds.filePath(name);
            const QDir findings(QStringLiteral(TIRILO_FUZZ_INPUTS "/regressions/") + target);
            for (const QString &name : Findings().at(target))
                QTest::newRow(qPrintable("regressions/" + target + "/" + name))
                    << target << findings.filePath(name);
        }
    }
    void storedInputs()
    {
        QFETCH(QString, target);
        QFETCH(QString, file);
        QFile input(file);
        QVERIFY2(input.open(QIODevice::ReadOnly), qPrintable(file + " is missing"));
        const QByteArray bytes = input.readAll();
        const bool measured = MemoryFiguresHold && ResetPeakResident();
        const long before = ResidentKiB();
        // The entry aborts with the broken promise when the input still finds a fault.
        Targets().at(target)(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                             std::size_t(bytes.size()));
        if (measured)
            QVERIFY2(PeakResidentKiB() - before < InputMemoryBoundKiB,
                     qPrintable(QString("%1 KiB more at the peak").arg(PeakResidentKiB() - before)));
    }

    // A finding stored without its name in the list would be replayed only until it was lost.
    void everyStoredFindingIsListed()
    {
        for (const auto &[target, names] : Findings()) {
            const QDir findings(QStringLiteral(TIRILO_FUZZ_INPUTS "/regressions/") + target);
            for (const QString &name : findings.entryList(QDir::Files, QDir::Name))
                QVERIFY2(names.contains(name), qPrintable("regressions/" + target + "/" + name +
                                                          " is not in the list of findings"));
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzzInputs)
#include "tst_fuzzinputs.moc"
