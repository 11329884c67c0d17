#pragma once
// The main of the benchmarks that need only QtCore: an application object for the settings and the
// collator, then every benchmark the command line selects.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

inline int RunCoreBenchmarks(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
