// Reading, the agenda and saving of the dense planner (see dense_planner.h), written by another program.
// The agenda of one week is the --agenda command without process start-up; "vs_read" says how much of it
// the reading of the file is. Whole commands are timed on the same file from outside the process.
#include "core_bench_main.h"
#include "data/agenda.h"
#include "data/planner_file.h"
#include "data/tessarine_doc.h"
#include "dense_planner.h"

#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

// Discards what it is given: the benchmark times the agenda, not a terminal.
class NullDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

TimeValue WeekStart() {
    return dense_planner::DenseWeek();
}

QString WeekText() {
    const TimeValue t = WeekStart();
    return QStringLiteral("%1-%2-%3")
        .arg(YearOf(t))
        .arg(MonthOf(t), 2, 10, QChar(u'0'))
        .arg(DayOf(t), 2, 10, QChar(u'0'));
}

void BM_DenseRead(benchmark::State& state) {
    const QString path = dense_planner::PlannerPath();
    const QByteArray contents = PlannerFile::ReadContents(path);
    for (auto _ : state) {
        CTessarineDoc doc;
        doc.ReadContents(contents, path);
        benchmark::DoNotOptimize(doc.Diary().size());
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_DenseRead)->Unit(benchmark::kMillisecond);

void BM_DenseAgendaWeek(benchmark::State& state) {
    const QString path = dense_planner::PlannerPath();
    NullDevice sink;
    sink.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        QTextStream out(&sink);
        QTextStream err(&sink);
        RunAgenda(path, WeekText(), QStringLiteral("7"), out, err);
        out.flush();
    }
}
BENCHMARK(BM_DenseAgendaWeek)->Unit(benchmark::kMillisecond);

void BM_DenseAgendaWeekPrintOnly(benchmark::State& state) {
    CTessarineDoc doc;
    dense_planner::ReadInto(doc);
    NullDevice sink;
    sink.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        QTextStream out(&sink);
        WriteAgenda(doc, WeekStart(), 7, WeekStart(), out);
        out.flush();
    }
}
BENCHMARK(BM_DenseAgendaWeekPrintOnly)->Unit(benchmark::kMillisecond);

void BM_DenseSave(benchmark::State& state) {
    CTessarineDoc doc;
    dense_planner::ReadInto(doc);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.zmt"));
    for (auto _ : state)
        doc.SaveAs(copy);
}
BENCHMARK(BM_DenseSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunCoreBenchmarks(argc, argv);
}
