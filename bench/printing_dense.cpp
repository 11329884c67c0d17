// Printing the Diary of the dense planner (see dense_planner.h), read from its file as another program
// wrote it: its last year, 2026, into a PDF file on A4 in each style. The floor is the Qt PDF engine alone
// writing the same text, every line of every day of that year, one drawText per line, page after page:
// "vs_floor" in a name says which benchmark it is, and each style is read as a ratio to it.
#include "data/tessarine_doc.h"
#include "datetime/date_format.h"
#include "dense_planner.h"
#include "pdf_floor.h"
#include "platform/settings.h"
#include "printing/print_job.h"
#include "section_bench.h"
#include "sections/section_factory.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

const QString kKey = QStringLiteral("Printing\\Diary");
const TimeValue kYear = MakeTime(1, 1, 2026);
constexpr int kDays = 365;

struct Planner {
    CTessarineDoc doc{false, MakeSectionFactory()};
    Planner() { dense_planner::ReadInto(doc); }
};

std::unique_ptr<Planner> g_planner;

Planner& SharedPlanner() {
    if (!g_planner)
        g_planner = std::make_unique<Planner>();
    return *g_planner;
}

// Argument: the style (0 Daily list .. 3 Seven day), on Full page.
void BM_DensePrintYear(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    Settings::WriteInt(kKey, QStringLiteral("PrintSelection"), 0);
    Settings::WriteInt(kKey, QStringLiteral("Style"), int(state.range(0)));
    Settings::WriteInt(kKey, QStringLiteral("PageFormat"), 0);
    Settings::WriteInt(kKey, QStringLiteral("PrintDiaryThemes"), 0);
    Settings::WriteString(kKey, QStringLiteral("FromDate"), FormatDate(kYear, kDateFormDayMonthShortYear));
    Settings::WriteInt(kKey, QStringLiteral("ForAmount"), kDays);
    Settings::WriteInt(kKey, QStringLiteral("ForType"), 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("diary.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        pdf_floor::SetUpPrinter(printer, pdf);
        if (PrintSection(printer, planner.doc, SectionId::Diary, nullptr) != PrintOutcome::Printed)
            state.SkipWithError("the year did not print");
    }
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / 1e6;
}
BENCHMARK(BM_DensePrintYear)
    ->DenseRange(0, 3)
    ->ArgName("style")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_DensePrintYear_vs_floor(benchmark::State& state) {
    pdf_floor::Run(state, pdf_floor::DiaryText(SharedPlanner().doc, kYear, kDays));
}
BENCHMARK(BM_DensePrintYear_vs_floor)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return RunSectionBenchmarks(argc, argv, [] { g_planner.reset(); });
}
