// The Diary of the dense planner (see dense_planner.h), read from its file as another program wrote it:
// the first paint of a new pair and one page turn forwards, in each of the five layouts, in the fullest
// weeks of the range (about 1,000 events a day), with animation off. "vs_empty" benchmarks do the same
// on an empty planner: the floor a dense week's turn is compared with.
#include "binder/draw_context.h"
#include "data/tessarine_doc.h"
#include "dense_planner.h"
#include "platform/gui/painter_surface.h"
#include "platform/settings.h"
#include "section_bench.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_section.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

namespace {

struct Planner {
    CTessarineDoc doc;
    DiarySection section{doc, SectionId::Diary};
    QImage image{852, 630, QImage::Format_ARGB32_Premultiplied};
    ImageHost host{image};

    explicit Planner(bool dense) {
        if (dense) {
            dense_planner::ReadInto(doc);
        }
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
    }
    // The layout (0 Day per Page .. 4, as "DefaultDiaryView" numbers them) that new pairs show.
    void SetLayout(int layout) {
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("DefaultDiaryView"), layout);
    }
    // A new pair showing `date`, laid out and painted in full.
    std::unique_ptr<DiaryPair> Open(TimeValue date) {
        return OpenPainted<DiaryPair>(doc, host, section, image, DiaryPosition(date));
    }
};

std::unique_ptr<Planner> g_planners[2];

Planner& SharedPlanner(bool dense) {
    std::unique_ptr<Planner>& planner = g_planners[dense ? 1 : 0];
    if (!planner)
        planner = std::make_unique<Planner>(dense);
    return *planner;
}

// Argument: the layout (0 Day per Page .. 4, as "DefaultDiaryView" numbers them).
void FirstPaint(benchmark::State& state, bool dense) {
    Planner& planner = SharedPlanner(dense);
    planner.SetLayout(int(state.range(0)));
    for (auto _ : state) {
        auto pair = planner.Open(dense_planner::DenseWeek());
        benchmark::DoNotOptimize(pair->ShownEvents().size());
        // Closing the section is not its first paint.
        state.PauseTiming();
        pair.reset();
        state.ResumeTiming();
    }
}

// Turns forwards through the last weeks of the range and back to their start now and then, so that
// every turn fills and paints pages not shown before.
void PageTurn(benchmark::State& state, bool dense) {
    Planner& planner = SharedPlanner(dense);
    planner.SetLayout(int(state.range(0)));
    auto pair = planner.Open(dense_planner::DenseWeek());
    int turns = 0;
    for (auto _ : state) {
        if (++turns % 8 == 0) {
            state.PauseTiming();
            pair->GoTo(DiaryPosition(dense_planner::DenseWeek()));
            state.ResumeTiming();
        }
        pair->TurnPage(TurnDirection::Forwards);
    }
    state.counters["events_shown"] = double(pair->ShownEvents().size());
}

void BM_DenseFirstPaint(benchmark::State& state) {
    FirstPaint(state, true);
}
void BM_DenseFirstPaint_vs_empty(benchmark::State& state) {
    FirstPaint(state, false);
}
void BM_DensePageTurn(benchmark::State& state) {
    PageTurn(state, true);
}
void BM_DensePageTurn_vs_empty(benchmark::State& state) {
    PageTurn(state, false);
}
BENCHMARK(BM_DenseFirstPaint)->DenseRange(0, 4)->ArgName("layout")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenseFirstPaint_vs_empty)->DenseRange(0, 4)->ArgName("layout")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensePageTurn)->DenseRange(0, 4)->ArgName("layout")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensePageTurn_vs_empty)->DenseRange(0, 4)->ArgName("layout")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunSectionBenchmarks(argc, argv, [] {
        for (auto& planner : g_planners)
            planner.reset();
    });
}
