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
        // Git keeps no empty folder: without it the findings would be skipped without a word.
        QVERIFY2(QDir(QStringLiteral(TIRILO_FUZZ_INPUTS "/regressions")).exists(),
                 "tests/fuzz/regressions is missing: the stored findings would not be replayed");
        for (const auto &[target, entry] : Targets()) {
            const QDir seeds(QStringLiteral(TIRILO_FUZZ_INPUTS "/corpus/") + target);
            QVERIFY2(!seeds.isEmpty(QDir::Files), qPrintable("no seeds for " + target));
            for (const QString &kind : {"corpus", "regressions"}) {
                const QDir folder(QStringLiteral(TIRILO_FUZZ_INPUTS "/") + kind + "/" + target);
                for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
                    QTest::newRow(qPrintable(kind + "/" + target + "/" + name))
                        << target << folder.filePath(name);
            }
        }
    }
    void storedInputs()
    {
        QFETCH(QString, target);
        QFETCH(QString, file);
        QFile input(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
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
};

QTEST_GUILESS_MAIN(TestFuzzInputs)
#include "tst_fuzzinputs.moc"
