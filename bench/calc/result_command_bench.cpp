// The Result command per call, in each mode, and the designation line per call: both run
// on every keystroke in the diameter field while the dynamic output is on. Every benchmark
// walks through all diameters of the node's range and all three fits in turn, so no two
// calls in a row see the same input.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/force_coefficients.h"
#include "calc/result_command.h"
#include "calc/result_texts.h"
#include "reference/designations.h"

namespace morx {
namespace {

struct Input {
    std::int32_t d;
    std::string text;  // the diameter field's text
    Fit fit;
};

// d from the node's minimum to its maximum, each with n6, m6 and k6.
std::vector<Input> Inputs(int node) {
    std::vector<Input> inputs;
    for (std::int32_t d = Catalogue()[node].dMin; d <= Catalogue()[node].dMax; d += 5) {
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) inputs.push_back({d, std::to_string(d), fit});
    }
    return inputs;
}

MainState Selection(int node, bool force) {
    MainState state;
    state.NodeIndex = node;
    state.MinValue = Catalogue()[node].dMin;
    state.MaxValue = Catalogue()[node].dMax;
    state.N16Checked = force;
    state.N15Checked = !force;
    return state;
}

void RunResult(benchmark::State& run, int node, MainState state) {
    const std::vector<Input> inputs = Inputs(node);
    std::size_t next = 0;
    for (auto _ : run) {
        const Input& input = inputs[next];
        next = next + 1 == inputs.size() ? 0 : next + 1;
        state.SpinEdit1Text = input.text;
        state.SelectedFit = input.fit;
        ResultCommand(state);
        benchmark::DoNotOptimize(state.Label1Caption.data());
    }
}

void ResultForceMode(benchmark::State& run) { RunResult(run, 10, Selection(10, true)); }
BENCHMARK(ResultForceMode);

// The floor for the force mode: the naive way, a double multiply-add and "%.3f" into the
// sentence, on the same inputs. It gets digits wrong (no Real6 rounding, binary ties, no
// locale separator); the exact command should cost no more.
void ResultForceModeNaiveFloor(benchmark::State& run) {
    const std::vector<Input> inputs = Inputs(10);
    const CoefficientRow& row = *FindCoefficients(10);
    std::array<double, 3> a{}, b{};
    for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
        a[static_cast<int>(fit)] = static_cast<double>(row.ForFit(fit).a.value.value());
        b[static_cast<int>(fit)] = static_cast<double>(row.ForFit(fit).b.value.value());
    }
    std::string label;
    std::size_t next = 0;
    for (auto _ : run) {
        const Input& input = inputs[next];
        next = next + 1 == inputs.size() ? 0 : next + 1;
        const int fit = static_cast<int>(input.fit);
        const double force = a[fit] * input.d + b[fit];
        char text[96];
        std::snprintf(text, sizeof text, "%s%.3f%s", kForcePrefix, force, kTonnesSuffix);
        label.assign(text);
        benchmark::DoNotOptimize(label.data());
    }
}
BENCHMARK(ResultForceModeNaiveFloor);

void ResultPullerModeStandardSeries(benchmark::State& run) { RunResult(run, 10, Selection(10, false)); }
BENCHMARK(ResultPullerModeStandardSeries);

void ResultPullerModeUserSeries(benchmark::State& run) {
    MainState state = Selection(10, false);
    state.StandardSeries = false;  // the standard capacities, compared with the force
    RunResult(run, 10, state);
}
BENCHMARK(ResultPullerModeUserSeries);

void ResultRefusedNode(benchmark::State& run) {
    MainState state = Selection(10, true);
    state.NodeIndex = 5;  // a category node, with the diameters of the series before it
    RunResult(run, 10, state);
}
BENCHMARK(ResultRefusedNode);

void DesignationLine(benchmark::State& run) {
    MainState state = Selection(14, false);  // up to three designations on the line
    const std::vector<Input> inputs = Inputs(14);
    std::size_t next = 0;
    for (auto _ : run) {
        next = next + 3 >= inputs.size() ? 0 : next + 3;  // the line depends on d alone
        state.SpinEdit1Text = inputs[next].text;
        RefreshDesignations(state);
        benchmark::DoNotOptimize(state.Label3Caption.data());
    }
}
BENCHMARK(DesignationLine);

}  // namespace
}  // namespace morx

BENCHMARK_MAIN();
