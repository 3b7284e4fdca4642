// "Fortschritt …" opened on a store of 100,000 answers, 10,000 of them the player's, at 11,000 birds: from
// the menu item to the window painted, its data read, summed up and listed. And on the same store, the birds
// due counted for the menu as every count does it: first asking whether another window changed the store.
#include "GeneratedBirds.h"
#include "ProgressStore.h"
#include "QuizSession.h"
#include "StoredProgress.h"
#include "TfTLProbe.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

constexpr int Birds = 11000;
constexpr int StoredAnswers = 100000;
constexpr int Players = 10; // the measured player has every tenth answer
const std::string Measured = "Schüler 0";

TfTL *window = nullptr;

// 100,000 answers over the last two months, each committed on its own as the quiz does.
void FillStore(const std::string &file, const GeneratedCatalogue &birds)
{
    ProgressStore store(file);
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const auto birdName = [&](int n) {
        std::string name = birds.german[std::size_t(1 + n % Birds)].Name.value();
        return name.substr(0, name.find_last_not_of(' ') + 1);
    };
    for (int n = 0; n < StoredAnswers; ++n) {
        AnswerRecord answer;
        answer.utcMillis = now - std::int64_t(StoredAnswers - n) * 50'000;
        answer.player = "Schüler " + std::to_string(n % Players);
        answer.bird = birdName(n * 7 / Players);
        answer.right = n % 4 != 0;
        answer.namedBird = answer.right ? "" : birdName(n / 3);
        answer.answer = answer.right ? answer.bird : answer.namedBird;
        answer.level = '2';
        store.record(answer);
    }
}

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void OpenProgressWindow(benchmark::State &state)
{
    TfTLProbe p(*window);
    double cpu = 0;
    for (auto _ : state) {
        // Each time a new window, built from nothing, as at its first opening.
        delete window->findChild<QDialog *>("progressWindow");
        QCoreApplication::processEvents();
        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        p.choose("mFileProgress");
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu += ThreadCpuSeconds() - cpuStart;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// Pictures the counting never shows.
class NoPictures : public PicturePort
{
public:
    void load(const std::string &) override {}
    Outcome tryLoad(const std::string &) override { return Outcome::Loaded; }
};

QuizSession *counting = nullptr;

// The store unchanged since the memory was read: the check finds nothing, and the count is of the memory
// in hand, the new birds of the round included.
void CountDueWithChangeCheck(benchmark::State &state)
{
    for (auto _ : state) {
        counting->countDue();
        benchmark::DoNotOptimize(counting->view().dueCaption);
    }
    state.SetLabel(counting->view().dueCaption);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    const GeneratedCatalogue birds = GenerateBirds(Birds);
    if (!WriteBirdFolder(folder.path(), birds, PhotoLikeJpeg()))
        qFatal("cannot write the bird folder in %s", qPrintable(folder.path()));
    const QString store = folder.filePath("fortschritt.sqlite");
    FillStore(store.toStdString(), birds);

    auto tirilo = std::make_unique<TfTL>(folder.path(), store);
    window = tirilo.get();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the window was never shown");
    TfTLProbe p(*window);
    p.edit("edName1")->setText(QString::fromStdString(Measured));
    emit p.edit("edName1")->editingFinished();

    // A session of its own on the store, as a second window has: its own connection, its own memory.
    NoPictures pictures;
    StoredProgress kept(store.toStdString());
    QuizSession session(pictures, ",", folder.path().toStdString(), &kept);
    session.create(1);
    session.namePlayers(Measured, "Spieler 2");
    counting = &session;

    benchmark::RegisterBenchmark("CountDueWithChangeCheck", CountDueWithChangeCheck)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenProgressWindow", OpenProgressWindow)
        ->UseManualTime()
        ->Iterations(10)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
