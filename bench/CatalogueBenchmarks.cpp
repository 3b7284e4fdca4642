// The catalogue at 11,000 birds, without any window: reading both files, selecting a level, the answer list.
#include "AnswerList.h"
#include "BirdFiles.h"
#include "GeneratedBirds.h"
#include "LevelSelection.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The catalogue size every benchmark here works on.
constexpr int Birds = 11000;

const GeneratedCatalogue &Catalogue()
{
    // Generated once on first use and shared by every benchmark and repetition, so generation
    // never falls inside a timed loop.
    static const GeneratedCatalogue birds = GenerateBirds(Birds);
    return birds;
}

TTLRecords Loaded(const std::vector<TTLRecord> &records)
{
    // One element more than the records: they are copied from index 1 on and element 0 stays as
    // constructed, which is why the bird count below subtracts one.
    TTLRecords catalogue(records.size() + 1);
    std::copy(records.begin(), records.end(), catalogue.begin() + 1);
    return catalogue;
}

void LoadBothFiles(benchmark::State &state)
{
    QTemporaryDir folder;
    // The picture bytes are not a picture; only the two data files are read here.
    if (!WriteBirdFolder(folder.path(), Catalogue(), QByteArray("not a picture"))) {
        state.SkipWithError("cannot write the data files");
        return;
    }
    TTLRecords german, english;
    for (auto _ : state) {
        LoadBirdFiles(german, english, folder.path().toStdString());
        benchmark::DoNotOptimize(german.data());
        benchmark::DoNotOptimize(english.data());
    }
    // One less than the size, leaving out the leading slot.
    state.counters["birds"] = double(german.size() - 1);
}

void SelectAllBirds(benchmark::State &state)
{
    const TTLRecords german = Loaded(Catalogue().german);
    TTLRecords levelBirds;
    TTLBooleans shown;
    for (auto _ : state) {
        // Every generated bird carries the levels 1234X, so level 2 selects all 11,000.
        SelectLevel(german, '2', levelBirds, shown);
        benchmark::DoNotOptimize(levelBirds.data());
    }
}

// Arguments: 0 German short names (sorted), 1 German full names (catalogue order), 2 English names (sorted).
void AnswerList(benchmark::State &state)
{
    // Argument 2 takes the English catalogue and English names; 0 and 1 the German one, 0 with
    // short names.
    const bool english = state.range(0) == 2;
    const TTLRecords birds = Loaded(english ? Catalogue().english : Catalogue().german);
    NameOptions options;
    options.german = !english;
    options.english = english;
    options.shortNames = state.range(0) == 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(AnswerListItems(birds, options));
}

} // namespace

BENCHMARK(LoadBothFiles)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SelectAllBirds)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AnswerList)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
