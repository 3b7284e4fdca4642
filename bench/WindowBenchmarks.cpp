// Every handler of the window with a catalogue of 11,000 birds, each timed from the event to the repainted
// window; and the decoding of the bird picture alone, the baseline of a question.
#include "BirdPicture.h"
#include "GeneratedBirds.h"
#include "TfTLProbe.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int Birds = 11000;
TfTL *window = nullptr;

// Clicks away the modal box that the coming action opens, at the first event its loop handles: the box has
// been built and shown by then, and what the user's reading time would add is left out.
void CloseNextBox()
{
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
}

// Counts the paint events of one widget, so that a benchmark can show its picture was really drawn.
class PaintCount : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
PaintCount pictureShown;

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Untimed preparation, boxes closed and the window repainted before the measured part starts.
void Prepare(const std::function<void()> &steps)
{
    CloseNextBox();
    steps();
    Settle();
}

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Took
{
    double wall; // seconds from the event to the window repainted
    double cpu;  // of those, the seconds this thread ran: what other programs on the machine cannot stretch
};

// The handler, then the paint events it caused.
Took Timed(const std::function<void()> &action)
{
    CloseNextBox();
    const double cpuStart = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    action();
    Settle();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {wall, ThreadCpuSeconds() - cpuStart};
}

TfTLProbe Probe()
{
    return TfTLProbe(*window);
}

void Choose(const char *item)
{
    Probe().action(item)->trigger();
}

void SetMark(const char *item, bool marked)
{
    if (Probe().action(item)->isChecked() != marked)
        Choose(item);
}

// The marks a run starts with: level 2, German, both name options on, one player, no quiz or show running.
void Defaults()
{
    Prepare([] {
        if (Probe().button("btStart")->text() == QLatin1String("Stop") &&
            Probe().button("btStart")->isEnabled())
            Probe().button("btStart")->click();
        Choose("mFileNew");
        Probe().timer()->stop();
        Choose("mSettingsPlayers1");
        Choose("mSettingsLevel2");
        Choose("mSettingsLanguageGer");
        SetMark("mSettingsShortNames", true);
        SetMark("mSettingsShortNamesEng", true);
        Choose("mSettingsSlideshow2");
    });
}

void Click(const char *button)
{
    Probe().button(button)->click();
}

// A quiz waiting at caption, started afresh when it has run out or is not in either phase.
void QuizAt(const char *caption)
{
    Prepare([caption] {
        QPushButton *start = Probe().button("btStart");
        if (!start->isEnabled() ||
            (start->text() != QLatin1String("Frage") && start->text() != QLatin1String("Antwort"))) {
            Choose("mFileNew");
            start->click();
        }
        if (start->text() != QLatin1String(caption))
            start->click();
    });
}

void ShowRunning()
{
    Prepare([] {
        TfTLProbe p = Probe();
        if (p.button("btStart")->text() != QLatin1String("Stop") || !p.timer()->isActive() ||
            p.asked1() + 2 > p.questionTotal()) {
            Choose("mFileSlideshow");
        }
        p.timer()->stop(); // the steps are driven by the benchmark, not by the clock
    });
}

using Step = std::function<void()>;

void Add(const std::string &name, int iterations, const Step &setup, const Step &action,
         const Step &before = Defaults)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State &state) {
                                     before();
                                     // "Verlassen" closes the window: every other figure needs it in view.
                                     if (!window->isVisible()) {
                                         window->show();
                                         if (!QTest::qWaitForWindowExposed(window))
                                             state.SkipWithError("the window was not shown again");
                                     }
                                     double cpu = 0;
                                     for (auto _ : state) {
                                         setup();
                                         const Took took = Timed(action);
                                         state.SetIterationTime(took.wall);
                                         cpu += took.cpu;
                                     }
                                     state.counters["cpu_ms"] =
                                         benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
                                 })
        ->UseManualTime()
        ->Iterations(iterations)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

void Nothing() {}

void AddMenuHandlers()
{
    Add("FormCreate", 10, Defaults, [] { window->FormCreate(); });
    Add(
        "mFileNewClick", 50, [] { QuizAt("Antwort"); }, [] { Choose("mFileNew"); });
    Add("mFileSlideshowClick", 30, Defaults, [] { Choose("mFileSlideshow"); });
    Add(
        "mFileExitClick", 20, [] { Prepare([] { window->show(); }); }, [] { Choose("mFileExit"); });
    Add(
        "mSettingsPlayers1Click", 50, [] { Prepare([] { Choose("mSettingsPlayers2"); }); },
        [] { Choose("mSettingsPlayers1"); });
    Add(
        "mSettingsPlayers2Click", 50, [] { Prepare([] { Choose("mSettingsPlayers1"); }); },
        [] { Choose("mSettingsPlayers2"); });
    for (const char *level : {"1", "2", "3", "4", "X"}) {
        const std::string item = std::string("mSettingsLevel") + level;
        const char *other = std::string(level) == "1" ? "mSettingsLevel3" : "mSettingsLevel1";
        Add(
            item + "Click", 10, [other] { Prepare([other] { Choose(other); }); },
            [item] { Choose(item.c_str()); });
        Add(
            item + "Click English", 10, [other] { Prepare([other] { Choose(other); }); },
            [item] { Choose(item.c_str()); },
            [] {
                Defaults();
                Prepare([] { Choose("mSettingsLanguageEng"); });
            });
    }
    Add(
        "mSettingsLanguageGerClick", 10, [] { Prepare([] { Choose("mSettingsLanguageEng"); }); },
        [] { Choose("mSettingsLanguageGer"); });
    Add(
        "mSettingsLanguageEngClick", 10, [] { Prepare([] { Choose("mSettingsLanguageGer"); }); },
        [] { Choose("mSettingsLanguageEng"); });
    Add("mSettingsShortNamesClick", 20, Nothing, [] { Choose("mSettingsShortNames"); });
    Add(
        "mSettingsShortNamesEngClick", 20, Nothing, [] { Choose("mSettingsShortNamesEng"); },
        [] {
            Defaults();
            Prepare([] { Choose("mSettingsLanguageEng"); });
        });
    for (const char *interval : {"1", "2", "3", "4"}) {
        const std::string item = std::string("mSettingsSlideshow") + interval;
        const char *other = std::string(interval) == "1" ? "mSettingsSlideshow2" : "mSettingsSlideshow1";
        Add(
            item + "Click", 50, [other] { Prepare([other] { Choose(other); }); },
            [item] { Choose(item.c_str()); });
    }
    Add("mHelpHelpClick", 20, Nothing, [] { Choose("mHelpHelp"); });
    Add("mHelpAboutClick", 20, Nothing, [] { Choose("mHelpAbout"); });
}

void AddQuizAndShowHandlers()
{
    Add(
        "btStartClick Start", 30, [] { Prepare([] { Choose("mFileNew"); }); }, [] { Click("btStart"); });
    Add(
        "btStartClick Frage", 60, [] { QuizAt("Frage"); }, [] { Click("btStart"); });
    Add(
        "btStartClick Antwort", 60,
        [] {
            QuizAt("Antwort");
            Probe().list()->setCurrentIndex(Probe().currentBird() % Probe().list()->count());
        },
        [] { Click("btStart"); });
    Add(
        "btStartClick Stop", 20, [] { Prepare([] { Choose("mFileSlideshow"); }); }, [] { Click("btStart"); });
    Add("btPauseClick", 50, ShowRunning, [] { Click("btPause"); });
    Add("tiTLTimer", 60, ShowRunning, [] { window->tiTLTimer(); });
}

void DecodePicture(benchmark::State &state)
{
    // The photograph every bird of the window's folder shows.
    const QByteArray bytes = PhotoLikeJpeg();
    for (auto _ : state) {
        QImage image =
            DecodeJpeg(reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size()));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    if (!WriteBirdFolder(folder.path(), GenerateBirds(Birds), PhotoLikeJpeg()))
        qFatal("cannot write the bird folder in %s", qPrintable(folder.path()));
    auto tirilo = std::make_unique<TfTL>(folder.path());
    window = tirilo.get();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the window was never shown");

    Probe().label("imBird")->installEventFilter(&pictureShown);
    benchmark::RegisterBenchmark("DecodeJpeg 400x400", DecodePicture)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    AddMenuHandlers();
    AddQuizAndShowHandlers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
