// "--zoom FACTOR": the factors a teacher writes, and a plain German complaint for every other.
#include "CommandLine.h"

#include <QTest>

#include <sstream>

class TestZoomOption : public QObject
{
    Q_OBJECT

private slots:
    void factor_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no zoom") << QStringList{"birds"} << 1.0 << "birds";
        QTest::newRow("two") << QStringList{"--zoom", "2"} << 2.0 << "";
        QTest::newRow("decimal point") << QStringList{"--zoom", "1.5", "birds"} << 1.5 << "birds";
        QTest::newRow("German decimal comma") << QStringList{"--zoom", "1,5"} << 1.5 << "";
        QTest::newRow("with equals sign") << QStringList{"--zoom=2.5"} << 2.5 << "";
        QTest::newRow("smallest") << QStringList{"--zoom", "1"} << 1.0 << "";
        QTest::newRow("largest") << QStringList{"--zoom", "4"} << 4.0 << "";
        QTest::newRow("after the folder") << QStringList{"birds", "--zoom", "3"} << 3.0 << "birds";
        QTest::newRow("last one counts") << QStringList{"--zoom", "3", "--zoom", "2"} << 2.0 << "";
        QTest::newRow("folder named --zoom after --") << QStringList{"--", "--zoom"} << 1.0 << "--zoom";
    }
    void factor()
    {
        QFETCH(QStringList, args);
        QFETCH(double, zoom);
        QFETCH(QString, folder);
        const StartRequest request = ParseCommandLine(Strings(args));
        QCOMPARE(int(request.action), int(StartRequest::Action::Play));
        QCOMPARE(request.zoom, zoom);
        QCOMPARE(QString::fromStdString(request.folder), folder);
    }

    void badFactor_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("complaint");
        const QString allowed =
            " ist kein erlaubter Zoomfaktor: erlaubt ist eine Zahl von 1 bis 4, z. B. 1,5 oder 2.";
        QTest::newRow("missing") << QStringList{"--zoom"} << "--zoom braucht einen Faktor, z. B. „--zoom 2“.";
        QTest::newRow("empty") << QStringList{"--zoom="} << "„“" + allowed;
        QTest::newRow("word") << QStringList{"--zoom", "groß"} << "„groß“" + allowed;
        QTest::newRow("too small") << QStringList{"--zoom", "0.5"} << "„0.5“" + allowed;
        QTest::newRow("zero") << QStringList{"--zoom", "0"} << "„0“" + allowed;
        QTest::newRow("negative") << QStringList{"--zoom", "-2"} << "„-2“" + allowed;
        QTest::newRow("too large") << QStringList{"--zoom=4.01"} << "„4.01“" + allowed;
        QTest::newRow("trailing text") << QStringList{"--zoom", "2x"} << "„2x“" + allowed;
        QTest::newRow("percent") << QStringList{"--zoom", "150%"} << "„150%“" + allowed;
        QTest::newRow("exponent") << QStringList{"--zoom", "2e0"} << "„2e0“" + allowed;
        QTest::newRow("infinity") << QStringList{"--zoom", "inf"} << "„inf“" + allowed;
        QTest::newRow("not a number") << QStringList{"--zoom", "nan"} << "„nan“" + allowed;
        QTest::newRow("two commas") << QStringList{"--zoom", "1,5,"} << "„1,5,“" + allowed;
        QTest::newRow("an option instead") << QStringList{"--zoom", "--help"} << "„--help“" + allowed;
    }
    void badFactor()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, complaint);
        std::ostringstream out, err;
        QCOMPARE(PrepareStart(Strings(args), out, err), std::optional<int>(ExitWrongUsage));
        QCOMPARE(QString::fromStdString(out.str()), QString());
        QCOMPARE(QString::fromStdString(err.str()),
                 "tirilo: " + complaint + "\nAufruf: tirilo [ORDNER]\n„tirilo --help“ zeigt mehr.\n");
    }

    void helpNamesTheOption()
    {
        std::ostringstream out, err;
        QCOMPARE(PrepareStart(std::vector<std::string>{"--help"}, out, err), std::optional<int>(0));
        const QString help = QString::fromStdString(out.str());
        QVERIFY(help.contains("--zoom FAKTOR"));
        // And what a factor too large for the screen gives.
        QVERIFY(help.simplified().contains("größten Faktor in Schritten von 0,25, mit dem es passt"));
    }

private:
    static std::vector<std::string> Strings(const QStringList &args)
    {
        std::vector<std::string> strings;
        for (const QString &arg : args)
            strings.push_back(arg.toStdString());
        return strings;
    }
};

QTEST_GUILESS_MAIN(TestZoomOption)
#include "tst_zoomoption.moc"
