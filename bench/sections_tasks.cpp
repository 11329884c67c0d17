// The Tasks section with a long list: 20,000 tasks of mixed lengths, priorities, due dates and states.
// Measures the first paint of a new pair, and Next Page and Previous Page deep in the list, where finding
// a pair's start means knowing every page before it.
#include "binder/draw_context.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "platform/gui/painter_surface.h"
#include "platform/settings.h"
#include "section_bench.h"
#include "sections/tasks/tasks_pair.h"
#include "sections/tasks/tasks_position.h"
#include "sections/tasks/tasks_section.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <random>

namespace {

constexpr int kTasks = 20000;

void FillTasks(CTessarineDoc& doc) {
    std::mt19937 random(1995);
    std::uniform_int_distribution<int> day(0, 3650);
    std::uniform_int_distribution<int> words(1, 60);
    std::uniform_int_distribution<int> priority(-2, 2);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::unique_ptr<CItem>> items;
    items.reserve(kTasks);
    for (int i = 0; i < kTasks; ++i) {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Task %1:").arg(i);
        for (int w = words(random); w > 0; --w)
            fields.description += QStringLiteral(" something");
        if (kind(random) < 7)
            fields.date = PlusDays(MakeTime(1, 1, 1992), day(random));
        fields.priority = static_cast<qint8>(priority(random));
        items.push_back(std::make_unique<CTask>(fields, kind(random) < 3));
    }
    doc.Tasks().InsertAll(std::move(items));
}

struct Planner {
    CTessarineDoc doc;
    TasksSection section{doc, SectionId::Tasks};
    QImage image{852, 630, QImage::Format_ARGB32_Premultiplied};
    ImageHost host{image};

    Planner() {
        FillTasks(doc);
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
    }
    // A new pair showing `index`, laid out and painted in full.
    std::unique_ptr<TasksPair> Open(int index) {
        return OpenPainted<TasksPair>(doc, host, section, image, TasksPosition(SectionId::Tasks, index));
    }
};

std::unique_ptr<Planner> g_planner;

Planner& SharedPlanner() {
    if (!g_planner)
        g_planner = std::make_unique<Planner>();
    return *g_planner;
}

// The section opened afresh: a new pair at the first task, filled and painted.
void BM_FirstPaint(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    for (auto _ : state) {
        auto pair = planner.Open(0);
        benchmark::DoNotOptimize(pair->EndIndex());
    }
}
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond);

// One Next Page and one Previous Page at a place in the list (a fraction of it, in thousandths), each
// filling and painting a pair. The pair was opened there before timing starts.
void BM_NextAndPreviousPage(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    auto pair = planner.Open(int(kTasks * state.range(0) / 1000));
    for (auto _ : state) {
        pair->TurnPage(TurnDirection::Forwards);
        pair->TurnPage(TurnDirection::Back);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["first_index"] = double(pair->FirstIndex());
}
BENCHMARK(BM_NextAndPreviousPage)->Arg(10)->Arg(500)->Arg(995)->Unit(benchmark::kMillisecond);

// Going to the last pair of a new pair: every page start is found once.
void BM_OpenAtTheEnd(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    for (auto _ : state) {
        auto pair = planner.Open(kTasks);
        benchmark::DoNotOptimize(pair->FirstIndex());
    }
}
BENCHMARK(BM_OpenAtTheEnd)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunSectionBenchmarks(argc, argv, [] { g_planner.reset(); });
}
