// The Calendar with events shown on a large planner: 100,000 diary events from 1980 to 2030, 10,000 of
// them repeating (daily, weekly, monthly and yearly, half of them for good) and 2,000 holiday entries.
// Measures the first paint of a pair of 24 months (the store's index by date built afresh) and turning
// to the next pair, with animation off.
#include "binder/draw_context.h"
#include "data/tessarine_doc.h"
#include "large_planner.h"
#include "platform/gui/painter_surface.h"
#include "platform/settings.h"
#include "section_bench.h"
#include "sections/calendar/calendar_pair.h"
#include "sections/calendar/calendar_section.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

struct Planner {
    CTessarineDoc doc;
    CalendarSection section{doc, SectionId::Calendar};
    QImage image{1400, 900, QImage::Format_ARGB32_Premultiplied};
    ImageHost host{image};

    Planner() {
        // 1980 to 2030, a start on the hour from 7:00 to 20:00.
        large_planner::FillBusyDiary(doc, {.first = kEarliestDate,
                                           .firstDay = 1,
                                           .lastDay = (kLatestDate - kEarliestDate) / kSecondsPerDay,
                                           .firstSlot = 7,
                                           .lastSlot = 20,
                                           .slotMinutes = 60,
                                           .longestSeries = 2000,
                                           .halfForGood = true});
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("CalendarShowEvents"), 1);
    }
    // A pair of twelve months a page, laid out, filled and painted.
    std::unique_ptr<CalendarPagePair> Paint(TimeValue date) {
        return OpenPainted<CalendarPagePair>(doc, host, section, image, date, Rect(26, 11, 1374, 880));
    }
    // Any change to the store makes the next query build the index again.
    void TouchStore() {
        DiaryEventFields fields;
        fields.date = MakeTime(1, 1, 1990);
        doc.Diary().Take(doc.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr)));
    }
};

// Held by pointer so that main can free it before the application and its fonts go.
std::unique_ptr<Planner> g_planner;

Planner& SharedPlanner() {
    if (!g_planner)
        g_planner = std::make_unique<Planner>();
    return *g_planner;
}

void BM_FirstPaintOf24Months(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    int pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Touching the store is not timed, but the rebuilding it causes is, since that waits for
        // the first query inside Paint().
        planner.TouchStore();
        // Steps two years a pass, the length of a pair: 1982, 1984 and on to 2028, then 1982 again
        // after 24 passes.
        const TimeValue date = MakeTime(1, 1, 1982 + 2 * (pass++ % 24));
        state.ResumeTiming();
        auto pair = planner.Paint(date);
        // Guards the meaning of the figure: with fewer months on a page, the time would be for a
        // smaller view.
        if (pair->MonthsPerPair() != 24)
            state.SkipWithError("the pages do not hold twelve months each");
        state.PauseTiming();
        // Freed with the clock stopped, so that the time is of building and painting alone.
        pair.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintOf24Months)->Unit(benchmark::kMillisecond);

void BM_NextPage(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    auto pair = planner.Paint(MakeTime(1, 1, 1982));
    for (auto _ : state) {
        if (pair->FirstMonth() >= MakeTime(1, 1, 2028)) {
            state.PauseTiming();
            pair->GoTo(CalendarPosition(MakeTime(1, 1, 1982)));
            state.ResumeTiming();
        }
        pair->TurnPage(TurnDirection::Forwards);
    }
}
BENCHMARK(BM_NextPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Runs while the application still exists; the pairs were local to the benchmarks and are gone
    // by then.
    return RunSectionBenchmarks(argc, argv, [] { g_planner.reset(); });
}
