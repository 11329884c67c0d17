// Reading delimited text: 20,000 address lines of 14 fields, quoted as spreadsheet programs quote them
// (every field, doubled quotes inside, line breaks inside the postal address), through the line reader.
#include "core_bench_main.h"
#include "data/csv_reader.h"

#include <benchmark/benchmark.h>

namespace {

QString AddressText() {
    QString text = QStringLiteral("\"First Name\",\"Last Name\",\"Company\",\"Address\",\"Phone\"\r\n");
    for (int i = 0; i < 20000; ++i) {
        text +=
            QStringLiteral("\"Ann\",\"Baker %1\",\"Baker \"\"%2\"\" Ltd\",\"%1 High Street\r\nLeeds\r\nLS1 "
                           "1AA\",\"0113 496 %1\",\"\",\"\",\"ann%1@example.org\",\"\",\"\",\"\",\"\","
                           "\"Notes that run on for a while about Ann %1\",\"\"\r\n")
                .arg(i)
                .arg(i % 7);
    }
    return text;
}

void BM_CsvReadLines(benchmark::State& state) {
    const QString text = AddressText();
    CsvFormat format;
    if (!DetectCsvFormat(text, format))
        state.SkipWithError("format not detected");
    for (auto _ : state) {
        CsvReader reader(text, format);
        QStringList fields;
        int lines = 0;
        while (reader.ReadLine(fields) == CsvReader::Result::Line)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_CsvReadLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunCoreBenchmarks(argc, argv);
}
