// The Result command per call, in each mode, and the designation line per call: both run
// on every keystroke in the diameter field while the dynamic output is on.

#include <benchmark/benchmark.h>

#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "reference/designations.h"

namespace morx {
namespace {

MainState Selection(int node, const char* diameter, bool force) {
    MainState state;
    state.NodeIndex = node;
    state.MinValue = Catalogue()[node].dMin;
    state.MaxValue = Catalogue()[node].dMax;
    state.SpinEdit1Text = diameter;
    state.N16Checked = force;
    state.N15Checked = !force;
    return state;
}

void ResultForceMode(benchmark::State& run) {
    MainState state = Selection(10, "40", true);
    for (auto _ : run) {
        ResultCommand(state);
        benchmark::DoNotOptimize(state.Label1Caption.data());
    }
}
BENCHMARK(ResultForceMode);

void ResultPullerModeStandardSeries(benchmark::State& run) {
    MainState state = Selection(10, "40", false);
    for (auto _ : run) {
        ResultCommand(state);
        benchmark::DoNotOptimize(state.Label1Caption.data());
    }
}
BENCHMARK(ResultPullerModeStandardSeries);

void ResultPullerModeUserSeries(benchmark::State& run) {
    MainState state = Selection(10, "40", false);
    state.StandardSeries = false;  // the standard capacities, compared with the force
    for (auto _ : run) {
        ResultCommand(state);
        benchmark::DoNotOptimize(state.Label1Caption.data());
    }
}
BENCHMARK(ResultPullerModeUserSeries);

void ResultRefusedNode(benchmark::State& run) {
    MainState state = Selection(5, "40", true);
    for (auto _ : run) {
        ResultCommand(state);
        benchmark::DoNotOptimize(state.Label1Caption.data());
    }
}
BENCHMARK(ResultRefusedNode);

void DesignationLine(benchmark::State& run) {
    MainState state = Selection(14, "40", false);  // three designations on the line
    for (auto _ : run) {
        RefreshDesignations(state);
        benchmark::DoNotOptimize(state.Label3Caption.data());
    }
}
BENCHMARK(DesignationLine);

}  // namespace
}  // namespace morx

BENCHMARK_MAIN();
