// The Diary with a large planner: 100,000 events from 1980 to 2030 (2,000 of them repeating: yearly,
// monthly, weekly and daily series). Measures
// filling and painting one Week to View page pair, and turning 52 pages forward, with animation off.
#include "binder/draw_context.h"
#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/tessarine_doc.h"
#include "platform/gui/painter_surface.h"
#include "platform/settings.h"
#include "section_bench.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_section.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <random>

namespace {

constexpr int kEvents = 100000;
// The first 2,000 of the kEvents events become series, so this has to stay at or below kEvents.
// Their dates are drawn like the others', so they are spread over the whole range.
constexpr int kRepeating = 2000;

void FillPlanner(CTessarineDoc& doc) {
    std::mt19937 random(1996);
    const int days = (DiaryRange::Last - DiaryRange::First) / kSecondsPerDay;
    // Counted from 1, which leaves out the first day of the range.
    std::uniform_int_distribution<int> day(1, days);
    std::uniform_int_distribution<int> hour(7, 20);
    std::uniform_int_distribution<int> quarter(0, 3);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::unique_ptr<CItem>> items;
    items.reserve(kEvents);
    for (int i = 0; i < kEvents; ++i) {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Event number %1 with a description of some length").arg(i);
        fields.date = PlusDays(DiaryRange::First, day(random));
        // About seven events in ten have a time, starting from 7:00 to 20:45 and lasting an hour,
        // so the latest ends at 21:45. The rest keep the default times.
        if (kind(random) < 7) {
            fields.startTime = MakeSpan(0, hour(random), quarter(random) * 15);
            fields.endTime = fields.startTime + 3600;
        }
        if (i < kRepeating) {
            // A heavy user's series: birthdays every year for good, bills monthly for three years,
            // meetings weekly for a year, and now and then a daily course for two months.
            Interval interval = Interval::FromUnit(6, 1);
            // Together with the yearly interval above, this is what a series keeps when no case
            // below changes it.
            TimeValue until = kNoDate;
            // Each block of twenty gives one daily, six weekly, six monthly and seven yearly
            // series, so the 2,000 come to 100, 600, 600 and 700. Event 0 is daily, 1 to 6 are
            // weekly, 7 to 12 monthly and 13 to 19 yearly.
            switch (i % 20) {
            case 0:
                interval = Interval::FromUnit(3, 1);
                until = PlusDays(fields.date, 60);
                break;
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
                interval = Interval::FromUnit(4, 1);
                until = PlusDays(fields.date, 365);
                break;
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
            case 12:
                interval = Interval::FromUnit(5, 1);
                until = PlusDays(fields.date, 3 * 365);
                break;
            default:
                break;
            }
            items.push_back(std::make_unique<CRepeatingEvent>(fields, interval, until, nullptr));
        } else {
            items.push_back(std::make_unique<CDiaryEvent>(fields, nullptr));
        }
    }
    doc.Diary().InsertAll(std::move(items));
}

struct Planner {
    CTessarineDoc doc;
    DiarySection section{doc, SectionId::Diary};
    QImage image{852, 630, QImage::Format_ARGB32_Premultiplied};
    ImageHost host{image};
    std::unique_ptr<DiaryPair> pair;

    Planner() {
        FillPlanner(doc);
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("DefaultDiaryView"), 3);
        pair = OpenPainted<DiaryPair>(doc, host, section, image, DiaryPosition(MakeTime(18, 9, 1996)));
    }
};

std::unique_ptr<Planner> g_planner;

// The first caller builds the planner before its timed loop starts. Later benchmarks get the same
// pair, standing wherever the last one left it.
Planner& SharedPlanner() {
    if (!g_planner)
        g_planner = std::make_unique<Planner>();
    return *g_planner;
}

// Each pass goes to a week elsewhere in the range, so every pass gathers, fills and paints a new pair.
void BM_FillAndPaintWeekToView(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    int week = 0;
    for (auto _ : state) {
        // 97 and 2,600 have no common factor, so all 2,600 weeks are visited before one repeats,
        // in long jumps: weeks 0, 97, 194, and after week 2,522 back to 19. The start is a Monday,
        // so every date is one, and the last, 29 October 2029, is still within the range.
        const TimeValue date = PlusDays(MakeTime(7, 1, 1980), (week * 97 % 2600) * 7);
        ++week;
        planner.pair->GoTo(DiaryPosition(date));
        benchmark::DoNotOptimize(planner.pair->ShownEvents().size());
    }
    // Counts the events of the last pair shown, not an average, so it varies with the number of
    // passes.
    state.counters["events_shown"] = double(planner.pair->ShownEvents().size());
}
BENCHMARK(BM_FillAndPaintWeekToView)->Unit(benchmark::kMillisecond);

void BM_Turn52PagesForward(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    for (auto _ : state) {
        planner.pair->GoTo(DiaryPosition(MakeTime(1, 1, 1990)));
        for (int i = 0; i < 52; ++i)
            planner.pair->TurnPage(TurnDirection::Forwards);
    }
    state.SetItemsProcessed(state.iterations() * 52);
}
BENCHMARK(BM_Turn52PagesForward)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The planner's host holds fonts, so it has to be freed while the application still exists,
    // which the end of the program would be too late for.
    return RunSectionBenchmarks(argc, argv, [] { g_planner.reset(); });
}
