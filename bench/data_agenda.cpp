// The agenda of a busy diary over a long range: one event every hour of every day, the whole range
// printed. Its cost must grow with the events listed, not with days times events: 96,000 events over
// 4,000 days and 192,000 over 8,000 days each well under a second, a million over the whole calendar
// within seconds.
#include "core_bench_main.h"
#include "data/agenda.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"

#include <QIODevice>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

const TimeValue kFirstDay = MakeTime(1, 1, 1980);

// `perDay` timed events on each of `days` days from the calendar's first day.
CTessarineDoc& Diary(int days, int perDay) {
    static std::map<std::pair<int, int>, std::unique_ptr<CTessarineDoc>> made;
    std::unique_ptr<CTessarineDoc>& doc = made[{days, perDay}];
    if (doc)
        return *doc;
    doc = std::make_unique<CTessarineDoc>(true);
    std::vector<std::unique_ptr<CItem>> events;
    events.reserve(size_t(days) * size_t(perDay));
    for (int day = 0; day < days; ++day) {
        for (int i = 0; i < perDay; ++i) {
            DiaryEventFields f;
            f.description = QStringLiteral("Meeting %1").arg(i);
            f.date = PlusDays(kFirstDay, day);
            f.startTime = MakeSpan(0, i * 24 / perDay, 0);
            f.endTime = f.startTime + 1800;
            events.push_back(std::make_unique<CDiaryEvent>(f, nullptr));
        }
    }
    doc->Diary().InsertAll(std::move(events));
    return *doc;
}

// Discards what it is given: the benchmark times the agenda, not a terminal.
class NullDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

void BM_AgendaHourly(benchmark::State& state) {
    const int days = int(state.range(0));
    const int perDay = int(state.range(1));
    const CTessarineDoc& doc = Diary(days, perDay);
    NullDevice sink;
    sink.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        QTextStream out(&sink);
        WriteAgenda(doc, kFirstDay, days, kFirstDay, out);
        out.flush();
    }
    state.counters["events"] = double(days) * perDay;
}
BENCHMARK(BM_AgendaHourly)
    ->Args({4000, 24})
    ->Args({8000, 24})
    ->Args({18600, 53}) // near a million events: nearly every day of 1980 to 2030
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return RunCoreBenchmarks(argc, argv);
}
