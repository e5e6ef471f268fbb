// The main() of the in-process window benchmarks: the program's own application object
// (fonts, palette, translation), offscreen unless a platform is chosen.
#pragma once

#include <benchmark/benchmark.h>

#include "app/application.h"

#define MORX_WINDOW_BENCHMARK_MAIN()                                                                \
    int main(int argc, char** argv) {                                                               \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        morx::Application application(argc, argv);                                                  \
        benchmark::Initialize(&argc, argv);                                                         \
        benchmark::RunSpecifiedBenchmarks();                                                        \
        benchmark::Shutdown();                                                                      \
        return 0;                                                                                   \
    }
