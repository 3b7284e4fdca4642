// The progress store at 100,000 answers, without any window: recording one answer with its commit (the p99
// of single recordings, as a judgement waits for each), and reading one player's answers.
#include "ProgressStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int StoredAnswers = 100000;
constexpr int Players = 25; // a class: 4,000 answers each

AnswerRecord Answer(int n)
{
    return {1'700'000'000'000 + std::int64_t(n) * 60'000,
            "Schüler " + std::to_string(n % Players),
            "Vogel " + std::to_string(n % 400),
            n % 4 == 0 ? "Vogel 7" : "",
            "Vogel " + std::to_string(n % 400),
            n % 4 != 0,
            char('1' + n % 3),
            "/home/schule/vögel",
            RoundKind::Quiz};
}

// A folder of this run, removed at its end.
struct Scratch
{
    fs::path folder = fs::temp_directory_path() / ("tirilo-bench-progress-" + std::to_string(::getpid()));
    ~Scratch() { fs::remove_all(folder); }
};

// A store of 100,000 answers, made once per run, each answer committed on its own as the quiz does.
const std::string &FullStore()
{
    static Scratch scratch;
    static const std::string path = [] {
        const std::string file = (scratch.folder / "fortschritt.sqlite").string();
        ProgressStore store(file);
        for (int n = 0; n < StoredAnswers; ++n)
            store.record(Answer(n));
        return file;
    }();
    return path;
}

// Milliseconds of processor time this thread has had.
double ThreadCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The value that 99 % of values stay at or below.
double P99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[std::size_t(0.99 * double(values.size() - 1))];
}

void RecordAnswer(benchmark::State &state)
{
    ProgressStore store(FullStore());
    std::vector<double> wall, cpu;
    int n = StoredAnswers;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadCpuMs();
        store.record(Answer(n++));
        cpu.push_back(ThreadCpuMs() - startCpu);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Wall-clock and processor time each: other programs on a shared machine lengthen the first, hardly the
    // second.
    state.counters["p99_ms"] = P99(wall);
    state.counters["p99_cpu_ms"] = P99(cpu);
}

void ReadOnePlayer(benchmark::State &state)
{
    ProgressStore store(FullStore());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.answersOf("Schüler 7"));
    state.counters["answers"] = double(store.answersOf("Schüler 7").size());
}

} // namespace

BENCHMARK(RecordAnswer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(ReadOnePlayer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
