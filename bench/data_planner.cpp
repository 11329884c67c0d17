// A large planner (100,000 diary events over 1980-2030, 10,000 of them repeating and 20,000 with
// reminders; 20,000 tasks; 20,000 addresses): opening, saving, the agenda for one week, and address
// export and import.
#include "core_bench_main.h"
#include "data/agenda.h"
#include "data/csv_exchange.h"
#include "data/planner_file.h"
#include "data/tessarine_doc.h"
#include "large_planner.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

using large_planner::MakeLargePlanner;

// `dir` has to stay the first member, because the initializers of both paths call it. The document
// itself lives only in the constructor; the benchmarks share just the files, which go when the
// directory object is destroyed.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath("large.zmt");
    QString csv = dir.filePath("Addresses.csv");
    Fixture() {
        CTessarineDoc doc;
        MakeLargePlanner(doc);
        ExportAddresses(doc.Addresses(), csv);
        // TESSARINE_KEEP_LARGE=FILE keeps a copy, to time the command line on it.
        if (qEnvironmentVariableIsSet("TESSARINE_KEEP_LARGE")) {
            doc.SaveAs(qEnvironmentVariable("TESSARINE_KEEP_LARGE"));
            doc.Close();
        }
        doc.SaveAs(path);
    }
};

// Built at the first call. The benchmarks call it before their loops, so the cost of making the
// planner is in no measurement.
Fixture& Large() {
    static Fixture fixture;
    return fixture;
}

// The document is made, closed and destroyed inside the loop, so those costs count as well as the
// reading.
void BM_Open(benchmark::State& state) {
    Fixture& f = Large();
    for (auto _ : state) {
        CTessarineDoc doc(true);
        doc.Open(f.path);
        benchmark::DoNotOptimize(doc.Diary().size());
        doc.Close();
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// The two halves of opening: the container, and the archive into the document.
void BM_OpenContainer(benchmark::State& state) {
    Fixture& f = Large();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlannerFile::ReadContents(f.path).size());
}
BENCHMARK(BM_OpenContainer)->Unit(benchmark::kMillisecond);

// The container is read once before the loop, which leaves the parsing and the freeing of the
// document in the time.
void BM_OpenArchive(benchmark::State& state) {
    Fixture& f = Large();
    const QByteArray contents = PlannerFile::ReadContents(f.path);
    state.counters["bytes"] = double(contents.size());
    for (auto _ : state) {
        CTessarineDoc doc(true);
        doc.ReadContents(contents);
        benchmark::DoNotOptimize(doc.Diary().size());
    }
}
BENCHMARK(BM_OpenArchive)->Unit(benchmark::kMillisecond);

// Nothing edits the document between passes, so each one saves the same records.
void BM_Save(benchmark::State& state) {
    Fixture& f = Large();
    CTessarineDoc doc(true);
    doc.Open(f.path);
    for (auto _ : state)
        doc.Save();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// What `tessarine --agenda FILE --days 7` does after the process starts: read the file and print.
void BM_AgendaWeek(benchmark::State& state) {
    Fixture& f = Large();
    for (auto _ : state) {
        // New strings for each pass, since the streams would otherwise append to the output of the
        // last one.
        QString out, err;
        QTextStream o(&out), e(&err);
        RunAgenda(f.path, QStringLiteral("2026-12-14"), QStringLiteral("7"), o, e);
        // The stream buffers its text, so without this the size read below could fall short.
        o.flush();
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_AgendaWeek)->Unit(benchmark::kMillisecond);

void BM_CsvExport(benchmark::State& state) {
    Fixture& f = Large();
    CTessarineDoc doc(true);
    doc.Open(f.path);
    // A file of its own, so that the one BM_CsvImport reads stays as the fixture wrote it.
    const QString out = f.dir.filePath("export.csv");
    for (auto _ : state)
        ExportAddresses(doc.Addresses(), out);
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);

void BM_CsvImport(benchmark::State& state) {
    Fixture& f = Large();
    for (auto _ : state) {
        AddressStore store;
        benchmark::DoNotOptimize(store.InsertAll(ReadAddressFile(f.csv).addresses));
    }
}
BENCHMARK(BM_CsvImport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunCoreBenchmarks(argc, argv);
}
