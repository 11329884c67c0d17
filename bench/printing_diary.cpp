// Printing a busy year of the Diary into a PDF file: 100,000 events from 1995 to 1997 (about ninety a
// day), a tenth of them repeating, and 2,000 holiday entries, printed through the print job from 1 January
// 1996 for 365 days in each style, on Full page and on Standard Filofax pages. The target is under 10 s
// for the year; "vs_floor" is the Qt PDF engine alone writing the year's text.
#include "data/tessarine_doc.h"
#include "datetime/date_format.h"
#include "large_planner.h"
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

struct Planner {
    CTessarineDoc doc{false, MakeSectionFactory()};
    Planner() {
        doc.OnNewDocument();
        // 1995 to 1997, a start at any minute from 7:00 to 21:00.
        large_planner::FillBusyDiary(doc, {.first = MakeTime(1, 1, 1995),
                                           .lastDay = 3 * 365,
                                           .firstSlot = 7 * 60,
                                           .lastSlot = 21 * 60,
                                           .longestSeries = 400,
                                           .notes = true});
    }
};

std::unique_ptr<Planner> g_planner;

Planner& SharedPlanner() {
    if (!g_planner)
        g_planner = std::make_unique<Planner>();
    return *g_planner;
}

// Arguments: the style (0 Daily list .. 3 Seven day) and the page format (0 Full page, 1 Standard Filofax).
void BM_PrintYearToPdf(benchmark::State& state) {
    Planner& planner = SharedPlanner();
    Settings::WriteInt(kKey, QStringLiteral("PrintSelection"), 0);
    Settings::WriteInt(kKey, QStringLiteral("Style"), int(state.range(0)));
    Settings::WriteInt(kKey, QStringLiteral("PageFormat"), int(state.range(1)));
    Settings::WriteInt(kKey, QStringLiteral("PrintDiaryThemes"), 1);
    Settings::WriteString(kKey, QStringLiteral("FromDate"),
                          FormatDate(MakeTime(1, 1, 1996), kDateFormDayMonthShortYear));
    Settings::WriteInt(kKey, QStringLiteral("ForAmount"), 365);
    Settings::WriteInt(kKey, QStringLiteral("ForType"), 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("diary.pdf"));
    qint64 bytes = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        if (PrintSection(printer, planner.doc, SectionId::Diary, nullptr) != PrintOutcome::Printed)
            state.SkipWithError("the year did not print");
        state.PauseTiming();
        bytes = QFileInfo(pdf).size();
        state.ResumeTiming();
    }
    state.counters["pdf_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_PrintYearToPdf)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"style", "format"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The floor: the year's text through the Qt PDF engine alone (see pdf_floor.h).
void BM_PrintYearToPdf_vs_floor(benchmark::State& state) {
    pdf_floor::Run(state, pdf_floor::DiaryText(SharedPlanner().doc, MakeTime(1, 1, 1996), 365));
}
BENCHMARK(BM_PrintYearToPdf_vs_floor)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return RunSectionBenchmarks(argc, argv, [] { g_planner.reset(); });
}
