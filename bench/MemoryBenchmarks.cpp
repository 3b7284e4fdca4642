// The memory rules at 11,000 birds, without a store or a window: counting a player's birds due for the menu,
// and planning the round of them.
#include "DueRound.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace std::chrono;

constexpr int Birds = 11000;
constexpr sys_days Today = 2026y / June / 10;

// A player of a few months: four birds in five met, each answered one to twelve times over the last 120
// days, right about four times in five; the memories are the ones those answers leave.
const std::vector<fsrs::Candidate> &PlayersBirds()
{
    static const std::vector<fsrs::Candidate> birds = [] {
        std::mt19937 chance(11000);
        std::vector<fsrs::Candidate> all;
        all.reserve(Birds);
        for (int bird = 0; bird < Birds; ++bird) {
            std::optional<fsrs::MemoryState> memory;
            if (chance() % 5 != 0) {
                sys_days day = Today - days{chance() % 120};
                for (unsigned answers = 1 + chance() % 12; answers > 0 && day <= Today; --answers) {
                    const auto grade = chance() % 5 == 0 ? fsrs::Grade::Again : fsrs::Grade::Good;
                    memory = memory ? fsrs::next(*memory, grade, day) : fsrs::first(grade, day);
                    day += days{chance() % 15};
                }
            }
            all.push_back({bird, memory});
        }
        return all;
    }();
    return birds;
}

void CountDueBirds(benchmark::State &state)
{
    const std::vector<fsrs::Candidate> &birds = PlayersBirds();
    int due = 0;
    for (auto _ : state) {
        due = fsrs::dueCount(birds, Today);
        benchmark::DoNotOptimize(due);
    }
    state.counters["due"] = due;
}

void PlanDueRound(benchmark::State &state)
{
    const std::vector<fsrs::Candidate> &birds = PlayersBirds();
    for (auto _ : state)
        benchmark::DoNotOptimize(fsrs::dueRound(birds, Today, {}));
}

} // namespace

BENCHMARK(CountDueBirds)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlanDueRound)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
