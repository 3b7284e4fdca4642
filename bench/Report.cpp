// Runs every benchmark of Tirilo and prints one table: each goal, the figure measured, its budget or
// baseline, and whether it is met.
#include "FitComparison.h"
#include "GeneratedBirds.h"
#include "ProgressStore.h"
#include "StartupRuns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <thread>

namespace {

// A median in milliseconds: wall-clock time, and the time the measured thread was on a processor.
struct Median
{
    double wall = -1;
    double cpu = -1;
    double p99Wall = -1; // of benchmarks that time each call themselves: the 99th percentile of a call
    double p99Cpu = -1;
};

// The medians by benchmark name, from Google Benchmark's JSON output.
std::map<QString, Median> RunSuite(const QString &program, const QString &outputFile)
{
    std::fprintf(stderr, "running %s ...\n", qPrintable(QFileInfo(program).fileName()));
    QProcess suite;
    suite.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    suite.setStandardOutputFile(QProcess::nullDevice());
    suite.start(program, {"--benchmark_out=" + outputFile, "--benchmark_out_format=json"});
    suite.waitForFinished(-1);
    std::map<QString, Median> medians;
    QFile output(outputFile);
    if (suite.exitCode() != 0 || !output.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return medians;
    }
    const QJsonArray results = QJsonDocument::fromJson(output.readAll())["benchmarks"].toArray();
    for (const QJsonValue &result : results) {
        if (result["aggregate_name"].toString() != "median")
            continue;
        const QString unit = result["time_unit"].toString();
        const double scale = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1.0;
        // "name/iterations:10/repeats:5/manual_time" and the like: the options are not part of the name.
        QStringList parts = result["run_name"].toString().split('/');
        while (parts.size() > 1 && (parts.last().contains(':') || parts.last() == "manual_time"))
            parts.removeLast();
        const QString name = parts.join('/');
        const QJsonValue cpu = result["cpu_ms"];
        medians[name] = {result["real_time"].toDouble() * scale,
                         cpu.isUndefined() ? result["cpu_time"].toDouble() * scale : cpu.toDouble(),
                         result["p99_ms"].toDouble(-1), result["p99_cpu_ms"].toDouble(-1)};
    }
    return medians;
}

struct Row
{
    QString goal;
    QString wall;
    QString cpu;
    QString budget;
    bool wallMet;
    bool cpuMet;
};

QString Ms(double value)
{
    return QString::number(value, 'f', value < 0.1 ? 3 : 2) + " ms";
}

QString Ratio(double value)
{
    return QString::number(value, 'f', 2) + " ×";
}

// A start-up program that Tirilo is measured against, and how the table names it.
struct Baseline
{
    StartupFigures figures;
    QString name;
};

// A progress store of a class of 25 pupils with 100,000 answers in all, 4,000 of them by "Spieler 1" (the
// name the window starts with), in dataHome where Tirilo looks for it.
void WriteFullStore(const QString &dataHome)
{
    QDir().mkpath(dataHome + "/tirilo");
    ProgressStore store((dataHome + "/tirilo/fortschritt.sqlite").toStdString());
    for (int n = 0; n < 100000; ++n) {
        AnswerRecord answer;
        answer.utcMillis = 1'700'000'000'000 + std::int64_t(n) * 60'000;
        answer.player = n % 25 == 0 ? "Spieler 1" : "Schüler " + std::to_string(n % 25);
        answer.bird = "Vogel " + std::to_string(n % 120);
        answer.answer = answer.bird;
        answer.right = n % 4 != 0;
        answer.level = '2';
        store.record(answer);
    }
}

// Start-up time and peak memory of a program against a baseline; with a budget (limit × the baseline's time
// and memory) or for reference.
void StartupRows(std::vector<Row> &rows, const QString &what, const StartupFigures &program,
                 const Baseline &baseline, bool budgeted, double limit = 1.25)
{
    const StartupFigures &base = baseline.figures;
    const double time = program.medianMs / base.medianMs, cpu = program.medianCpuMs / base.medianCpuMs;
    const double memory = program.medianMaxRssKiB / base.medianMaxRssKiB;
    const QString budget = budgeted ? "≤ " + QString::number(limit, 'f', 2) + " ×" : "";
    const QString against = ", " + what + ", vs " + baseline.name;
    const QString reference = budgeted ? "" : "  (for reference) ";
    rows.push_back({reference + "Start-up to first frame" + against,
                    QString("%1 vs %2 = %3").arg(Ms(program.medianMs), Ms(base.medianMs), Ratio(time)),
                    QString("%1 vs %2 = %3").arg(Ms(program.medianCpuMs), Ms(base.medianCpuMs), Ratio(cpu)),
                    budget, !budgeted || time <= limit, !budgeted || cpu <= limit});
    rows.push_back({reference + "Peak memory at start-up" + against,
                    QString("%1 vs %2 MiB = %3")
                        .arg(program.medianMaxRssKiB / 1024, 0, 'f', 1)
                        .arg(base.medianMaxRssKiB / 1024, 0, 'f', 1)
                        .arg(Ratio(memory)),
                    "", budget, !budgeted || memory <= limit, !budgeted || memory <= limit});
}

// The sample pictures the comparison of fit uses: a few birds of different plumage and background.
QStringList SamplePictures()
{
    QStringList pictures;
    for (const char *name : {"Amsel", "Blaumeise", "Gruenfink", "Eisvogel", "Rotmilan"}) {
        const QString path = QString(TIRILO_SAMPLE_PICTURES) + "/" + name + ".jpg";
        if (QFileInfo::exists(path))
            pictures << path;
    }
    return pictures;
}

// The table of fit beside vipsthumbnail and ImageMagick: sharpness, processor time and memory, and whether
// fit is as sharp as the better of the two (within 0.5 dB) and no slower than vipsthumbnail.
QString FitTable(const std::vector<FitFigures> &fitters, const FitSource &source, int samples, int rounds)
{
    QString text;
    QTextStream out(&text);
    out << "\nFitting " << samples << " sample " << (samples == 1 ? "picture" : "pictures")
        << ", enlarged to " << source.side << " × " << source.side << " ("
        << QString::number(source.side * source.side / 1e6, 'f', 1) << " megapixels) as " << source.format
        << ", back to 400 × 400 "
        << "(PSNR against the original; CPU time and peak memory for all of them, median of " << rounds
        << " rounds):\n\n"
        << "| Program | PSNR per bird | Mean PSNR | CPU time | Peak memory |\n|---|---|---|---|---|\n";
    const auto mean = [](const FitFigures &f) {
        double sum = 0;
        for (const double value : f.psnr)
            sum += value;
        return f.psnr.empty() ? 0.0 : sum / double(f.psnr.size());
    };
    for (const FitFigures &f : fitters) {
        if (!f.found) {
            out << "| " << f.name << " | not installed or failed; `make bench` installs libvips-tools and "
                << "imagemagick | | | |\n";
            continue;
        }
        QStringList each;
        for (const double value : f.psnr)
            each << QString::number(value, 'f', 2);
        out << "| " << f.name << " | " << each.join(", ") << " dB | " << QString::number(mean(f), 'f', 2)
            << " dB | " << Ms(f.cpuMs) << " | " << QString::number(f.maxRssKiB / 1024, 'f', 1) << " MiB |\n";
    }
    const FitFigures &fit = fitters.front();
    double better = -1;
    QString betterName;
    for (std::size_t i = 1; i < fitters.size(); ++i)
        if (fitters[i].found && mean(fitters[i]) > better) {
            better = mean(fitters[i]);
            betterName = fitters[i].name;
        }
    out << "\n";
    if (!fit.found)
        out << "fit failed: no comparison.\n";
    else if (better < 0)
        out << "Neither vipsthumbnail nor ImageMagick is installed: no comparison. (`make bench` installs "
               "them; they are needed by the benchmark only.)\n";
    else {
        const double gap = better - mean(fit);
        out << "Sharpness: fit " << QString::number(mean(fit), 'f', 2) << " dB, " << betterName << " "
            << QString::number(better, 'f', 2) << " dB: " << (gap <= 0.5 ? "met" : "GAP")
            << " (within 0.5 dB of the better).\n";
        for (std::size_t i = 1; i < fitters.size(); ++i)
            if (fitters[i].found)
                out << "CPU time of fit vs " << fitters[i].name << ": " << Ratio(fit.cpuMs / fitters[i].cpuMs)
                    << "; peak memory " << Ratio(fit.maxRssKiB / fitters[i].maxRssKiB) << ".\n";
        for (const FitFigures &f : fitters)
            if (f.found && f.name == "vipsthumbnail")
                out << "Speed: fit " << (fit.cpuMs <= f.cpuMs ? "met" : "GAP")
                    << " (no more CPU time than vipsthumbnail).\n";
    }
    out.flush();
    return text;
}

// fit beside vipsthumbnail and ImageMagick: the sample pictures as large JPEGs, as cameras write them, and
// one as a 24-megapixel PNG, as raw converters and screenshots write them.
QString FitTables(const QString &workFolder)
{
    std::fprintf(stderr, "fit beside vipsthumbnail and ImageMagick ...\n");
    const QStringList samples = SamplePictures();
    const int rounds = 5;
    const FitSource jpeg{"JPEG", 6000};
    const FitSource png{"PNG", 4899};
    return FitTable(CompareFit(TIRILO_CATALOG_TOOL, samples, workFolder + "/fit-jpeg", rounds, jpeg), jpeg,
                    int(samples.size()), rounds) +
           FitTable(CompareFit(TIRILO_CATALOG_TOOL, samples.mid(0, 1), workFolder + "/fit-png", rounds, png),
                    png, int(samples.mid(0, 1).size()), rounds);
}

QString Verdict(const Row &row)
{
    if (row.budget.isEmpty())
        return {};
    // The budgets are CPU time's: the other work on a shared machine stretches the wall clock, hardly the CPU.
    if (!row.cpuMet)
        return row.wallMet ? "GAP in CPU time" : "GAP";
    return row.wallMet ? "met" : "met on CPU time; wall-clock gap under load";
}

QString FirstLine(const QString &file, const QString &key)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray &line : input.readAll().split('\n'))
        if (line.startsWith(key.toLatin1()))
            return QString::fromLatin1(line.mid(line.indexOf(':') + 1)).simplified();
    return "?";
}

QString Machine()
{
    const double gib = FirstLine("/proc/meminfo", "MemTotal").split(' ').value(0).toDouble() / 1024 / 1024;
    return QString("%1 cores (nproc), %2, %3 GiB memory")
        .arg(std::thread::hardware_concurrency())
        .arg(FirstLine("/proc/cpuinfo", "model name"))
        .arg(gib, 0, 'f', 1);
}

QString Platform()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return "Qt platform " + platform;
    return "X11 (xcb) on display " + qEnvironmentVariable("DISPLAY") + " (Xvfb under make bench)";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    QTemporaryDir work;
    // "--fit" runs only the comparison of fit, a minute instead of the whole report.
    if (application.arguments().contains("--fit")) {
        std::fputs(FitTables(work.path()).toUtf8().constData(), stdout);
        return 0;
    }
    const int rounds = 21;
    std::vector<Row> rows;

    // Start-up: the real program with the 120 birds of its about box, and with 11,000, beside two baselines:
    // the bare window, and a window of the same kinds of widgets without Tirilo's logic.
    QTemporaryDir usual, large;
    const QByteArray photo = PhotoLikeJpeg();
    if (!WriteBirdFolder(usual.path(), GenerateBirds(120), photo) ||
        !WriteBirdFolder(large.path(), GenerateBirds(11000), photo))
        qFatal("cannot write the bird folders");
    // Tirilo's progress store: an empty one for the ordinary runs, and one of 100,000 answers.
    QTemporaryDir emptyHome, fullHome;
    std::fprintf(stderr, "start-up: writing a progress store of 100,000 answers ...\n");
    WriteFullStore(fullHome.path());
    std::fprintf(stderr, "start-up: %d rounds of five programs ...\n", rounds);
    const StartupComparison startup =
        CompareStartups({{here + "/tirilo_bare_window", usual.path(), {}},
                         {here + "/tirilo_widgets_window", usual.path(), {}},
                         {here + "/tirilo_startup", usual.path(), emptyHome.path()},
                         {here + "/tirilo_startup", large.path(), emptyHome.path()},
                         {here + "/tirilo_startup", usual.path(), fullHome.path()}},
                        rounds);
    const Baseline bare{startup.figures[0], "bare Qt window"};
    const Baseline widgets{startup.figures[1], "window of the same widgets"};
    StartupRows(rows, "Tirilo with 120 birds", startup.figures[2], bare, true);
    // Against the window of the same widgets, the fair baseline, Tirilo's own work may add a twentieth.
    StartupRows(rows, "Tirilo with 120 birds", startup.figures[2], widgets, true, 1.05);
    StartupRows(rows, "Tirilo with 11,000 birds", startup.figures[3], bare, true);
    StartupRows(rows, "Tirilo with 11,000 birds", startup.figures[3], widgets, false);
    StartupRows(rows, "the window of the same widgets", widgets.figures, bare, false);
    StartupRows(rows, "Tirilo with 120 birds and a store of 100,000 answers",
                startup.figures[4], {startup.figures[2], "Tirilo with 120 birds and an empty store"}, true, 1.05);

    const auto catalogue = RunSuite(here + "/tirilo_bench_catalogue", work.filePath("catalogue.json"));
    const auto handlers = RunSuite(here + "/tirilo_bench_window", work.filePath("window.json"));
    const auto memory = RunSuite(here + "/tirilo_bench_memory", work.filePath("memory.json"));
    const auto progress = RunSuite(here + "/tirilo_bench_progress", work.filePath("progress.json"));
    const auto progressWindow =
        RunSuite(here + "/tirilo_bench_progress_window", work.filePath("progress-window.json"));
    auto figure = [](const std::map<QString, Median> &suite, const QString &name) {
        const auto found = suite.find(name);
        return found == suite.end() ? Median{} : found->second;
    };
    auto budgetRow = [&](const QString &goal, const Median &m, double budget) {
        rows.push_back({goal, Ms(m.wall), Ms(m.cpu), "< " + QString::number(budget) + " ms",
                        m.wall >= 0 && m.wall < budget, m.cpu >= 0 && m.cpu < budget});
    };

    const Median question = figure(handlers, "btStartClick Frage");
    const Median decode = figure(handlers, "DecodeJpeg 400x400");
    rows.push_back(
        {"Question: \"Frage\" to the picture in view, vs decoding the same 400 × 400 JPEG",
         QString("%1 vs %2 = %3").arg(Ms(question.wall), Ms(decode.wall), Ratio(question.wall / decode.wall)),
         QString("%1 vs %2 = %3").arg(Ms(question.cpu), Ms(decode.cpu), Ratio(question.cpu / decode.cpu)),
         "≤ 1.2 ×", question.wall / decode.wall <= 1.2, question.cpu / decode.cpu <= 1.2});
    budgetRow("Loading both files, 11,000 birds", figure(catalogue, "LoadBothFiles"), 5);
    rows.push_back({"  (for reference) selecting level 2 of 11,000 birds, no window",
                    Ms(figure(catalogue, "SelectAllBirds").wall), Ms(figure(catalogue, "SelectAllBirds").cpu),
                    "", true, true});
    for (const auto &[arg, kind] :
         {std::pair{"0", "German short names, sorted"}, std::pair{"1", "German full names, catalogue order"},
          std::pair{"2", "English names, sorted"}}) {
        const Median list = figure(catalogue, QString("AnswerList/") + arg);
        rows.push_back({QString("  (for reference) answer list of 11,000, ") + kind + ", no window",
                        Ms(list.wall), Ms(list.cpu), "", true, true});
    }
    budgetRow("Counting one player's birds due (\"Fällige Vögel\") among 11,000, memories given",
              figure(memory, "CountDueBirds"), 5);
    budgetRow("Counting \"Fällige Vögel\" with the check for another window's change, store of 100,000 answers "
              "unchanged, 11,000 birds",
              figure(progressWindow, "CountDueWithChangeCheck"), 5);
    rows.push_back({"  (for reference) planning one player's round of the birds due among 11,000",
                    Ms(figure(memory, "PlanDueRound").wall), Ms(figure(memory, "PlanDueRound").cpu), "", true,
                    true});
    const Median recording = figure(progress, "RecordAnswer");
    rows.push_back({"Recording one judged answer with its commit, store of 100,000 answers: p99 of 2,000",
                    Ms(recording.p99Wall), Ms(recording.p99Cpu), "< 2 ms",
                    recording.p99Wall >= 0 && recording.p99Wall < 2,
                    recording.p99Cpu >= 0 && recording.p99Cpu < 2});
    rows.push_back({"  (for reference) recording one answer, mean of 2,000", Ms(recording.wall),
                    Ms(recording.cpu), "", true, true});
    const Median reading = figure(progress, "ReadOnePlayer");
    rows.push_back({"  (for reference) reading one player's 4,000 answers, store of 100,000", Ms(reading.wall),
                    Ms(reading.cpu), "", true, true});
    budgetRow("Opening \"Fortschritt …\": 10,000 of 100,000 answers, 11,000 birds, to the window painted",
              figure(progressWindow, "OpenProgressWindow"), 150);
    QString slowestLevel;
    Median level;
    for (const auto &[name, m] : handlers)
        if (name.startsWith("mSettingsLevel") && m.cpu > level.cpu) {
            level = m;
            slowestLevel = name;
        }
    // A handler answers within half a frame at 60 Hz, repaint included, so that a frame is never missed.
    const double halfFrame = 8;
    budgetRow("Choosing a level, all 11,000 birds into the list (slowest: " + slowestLevel + ")", level,
              halfFrame);
    for (const auto &[name, m] : handlers)
        if (!name.startsWith("DecodeJpeg"))
            budgetRow("Handler " + name + ", 11,000 birds, to the repainted window", m, halfFrame);

    QString table;
    QTextStream out(&table);
    out << "| Goal | Wall-clock (median) | CPU time (median) | Budget or baseline | Result |\n"
        << "|---|---|---|---|---|\n";
    for (const Row &row : rows)
        out << "| " << row.goal << " | " << row.wall << " | " << row.cpu << " | " << row.budget << " | "
            << Verdict(row) << " |\n";
    out << "\nMachine: " << Machine() << ". Display: " << Platform() << ".\n"
        << "Start-up: " << rounds << " interleaved runs per program after " << StartupWarmUps
        << " warm-up runs each; medians. Benchmarks: medians of 5 repetitions. CPU time is the measured "
           "thread's\n"
        << "(for start-up, the child process's user and system time): other programs on a shared machine "
           "lengthen\n"
        << "the wall-clock figures, hardly the CPU ones.\n";
    out << FitTables(work.path());
    out.flush();
    std::fputs(table.toUtf8().constData(), stdout);
    QFile saved("performance.md");
    if (saved.open(QIODevice::WriteOnly | QIODevice::Truncate))
        saved.write(table.toUtf8());
    // A gap is reported in the table, not as a failure: the figures depend on the machine's load.
    return 0;
}
