// Printing a busy year of the Diary into a PDF file: 100,000 events from 1995 to 1997 (about ninety a
// day), a tenth of them repeating, and 2,000 holiday entries, printed through the print job from 1 January
// 1996 for 365 days in each style, on Full page and on Standard Filofax pages. The target is under 10 s
// for the year.
#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/tessarine_doc.h"
#include "datetime/date_format.h"
#include "platform/settings.h"
#include "printing/print_job.h"
#include "section_bench.h"
#include "sections/section_factory.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <random>

namespace {

const QString kKey = QStringLiteral("Printing\\Diary");

void FillDiary(CTessarineDoc& doc) {
    std::mt19937 random(1996);
    const TimeValue first = MakeTime(1, 1, 1995);
    std::uniform_int_distribution<int> day(0, 3 * 365);
    std::uniform_int_distribution<int> minute(7 * 60, 21 * 60);
    std::uniform_int_distribution<int> unit(kUnitDay, kUnitYear);
    std::uniform_int_distribution<int> count(1, 3);
    std::uniform_int_distribution<int> length(30, 400);
    std::uniform_int_distribution<int> words(1, 12);
    std::vector<std::unique_ptr<CItem>> items;
    for (int i = 0; i < 100000; ++i) {
        DiaryEventFields fields;
        fields.description =
            QStringLiteral("Event %1").arg(i) + QStringLiteral(" with notes").repeated(words(random));
        fields.date = PlusDays(first, day(random));
        if (i % 3 != 0) {
            const int m = minute(random);
            fields.startTime = MakeSpan(0, m / 60, m % 60);
            fields.endTime = fields.startTime + 3600;
        }
        if (i % 10 == 0) {
            const TimeValue until = PlusDays(fields.date, length(random));
            items.push_back(std::make_unique<CRepeatingEvent>(
                fields, Interval::FromUnit(unit(random), count(random)), until, nullptr));
        } else {
            items.push_back(std::make_unique<CDiaryEvent>(fields, nullptr));
        }
    }
    for (int i = 0; i < 2000; ++i) {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Holiday %1").arg(i);
        fields.date = PlusDays(first, day(random));
        auto holiday = std::make_unique<CDiaryEvent>(fields, nullptr);
        holiday->SetTransient(true);
        items.push_back(std::move(holiday));
    }
    doc.Diary().InsertAll(std::move(items));
}

struct Planner {
    CTessarineDoc doc{false, MakeSectionFactory()};
    Planner() {
        doc.OnNewDocument();
        FillDiary(doc);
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
    Settings::writeInt(kKey, QStringLiteral("PrintSelection"), 0);
    Settings::writeInt(kKey, QStringLiteral("Style"), int(state.range(0)));
    Settings::writeInt(kKey, QStringLiteral("PageFormat"), int(state.range(1)));
    Settings::writeInt(kKey, QStringLiteral("PrintDiaryThemes"), 1);
    Settings::writeString(kKey, QStringLiteral("FromDate"),
                          FormatDate(MakeTime(1, 1, 1996), kDateFormDayMonthShortYear));
    Settings::writeInt(kKey, QStringLiteral("ForAmount"), 365);
    Settings::writeInt(kKey, QStringLiteral("ForType"), 0);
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

} // namespace

int main(int argc, char** argv) {
    return RunSectionBenchmarks(argc, argv, [] { g_planner.reset(); });
}
