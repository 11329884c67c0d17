// Find on the large planner (100,000 diary events, 20,000 tasks, 20,000 addresses): a word many records
// hold, an accented one typed without its accent, and one no record holds. Each must take under 100 ms.
#include "core_bench_main.h"
#include "data/planner_search.h"
#include "large_planner.h"

#include <benchmark/benchmark.h>

namespace {

CTessarineDoc& Large() {
    static CTessarineDoc doc(true);
    static const bool made = (large_planner::MakeLargePlanner(doc), true);
    (void)made;
    return doc;
}

void BM_Find(benchmark::State& state, const char* query) {
    CTessarineDoc& doc = Large();
    const QString text = QString::fromUtf8(query);
    size_t found = 0;
    for (auto _ : state) {
        found = FindInPlanner(doc, text).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK_CAPTURE(BM_Find, common_word, "dentist")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Find, without_accent, "eclair 12")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Find, nothing, "xylophone")->Unit(benchmark::kMillisecond);

void BM_FoldForSearch(benchmark::State& state) {
    const QString text = QStringLiteral("Lunch with Éclair 123 at the Café Müller, Straße 9");
    for (auto _ : state)
        benchmark::DoNotOptimize(FoldForSearch(text));
}
BENCHMARK(BM_FoldForSearch);

} // namespace

int main(int argc, char** argv) {
    return RunCoreBenchmarks(argc, argv);
}
