// The Result command per call, in each mode, and the designation line per call: both run
// on every keystroke in the diameter field while the dynamic output is on. The Result
// benchmarks walk through every series of the catalogue, all diameters of its range and all
// three fits in turn, so no two calls in a row see the same input and no table lookup stays
// on one row. Every benchmark first runs unmeasured for half a second: the first one of a run
// otherwise meets a processor still coming out of idle and shows up to twice its time.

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
    const CatalogueNode* node;
    std::int32_t d;
    std::string text;  // the diameter field's text
    Fit fit;
};

// d from the node's minimum to its maximum, each with n6, m6 and k6.
void AddInputs(std::vector<Input>& inputs, const CatalogueNode& node) {
    for (std::int32_t d = node.dMin; d <= node.dMax; d += 5) {
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) inputs.push_back({&node, d, std::to_string(d), fit});
    }
}

std::vector<Input> Inputs(int node) {
    std::vector<Input> inputs;
    AddInputs(inputs, Catalogue()[node]);
    return inputs;
}

// Every series with force coefficients, one after another.
std::vector<Input> AllSeriesInputs() {
    std::vector<Input> inputs;
    for (const CatalogueNode& node : Catalogue()) {
        if (node.series && FindCoefficients(node.index)) AddInputs(inputs, node);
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

// The window's state as the user leaves it when selecting the input's node, fit and text.
void Enter(MainState& state, const Input& input) {
    state.NodeIndex = input.node->index;
    state.MinValue = input.node->dMin;
    state.MaxValue = input.node->dMax;
    state.SpinEdit1Text = input.text;
    state.SelectedFit = input.fit;
}

void RunResult(benchmark::State& run, const std::vector<Input>& inputs, MainState state) {
    std::size_t next = 0;
    for (auto _ : run) {
        const Input& input = inputs[next];
        next = next + 1 == inputs.size() ? 0 : next + 1;
        Enter(state, input);
        ResultCommand(state);
        benchmark::DoNotOptimize(state.Label1Caption.data());
    }
}

void ResultForceMode(benchmark::State& run) { RunResult(run, AllSeriesInputs(), Selection(10, true)); }
BENCHMARK(ResultForceMode);

// The floor for the force mode: the naive way, the node's coefficients looked up, a double
// multiply-add and "%.3f" into the sentence, on the same inputs. It gets digits wrong (no
// Real6 rounding, binary ties, no locale separator); the exact command should cost no more.
void ResultForceModeNaiveFloor(benchmark::State& run) {
    const std::vector<Input> inputs = AllSeriesInputs();
    std::array<std::array<double, 3>, kCatalogueSize> a{}, b{};
    for (const Input& input : inputs) {
        const CoefficientRow& row = *FindCoefficients(input.node->index);
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
            a[input.node->index][static_cast<int>(fit)] =
                static_cast<double>(row.ForFit(fit).a.value.value());
            b[input.node->index][static_cast<int>(fit)] =
                static_cast<double>(row.ForFit(fit).b.value.value());
        }
    }
    std::string label;
    std::size_t next = 0;
    for (auto _ : run) {
        const Input& input = inputs[next];
        next = next + 1 == inputs.size() ? 0 : next + 1;
        const int node = input.node->index, fit = static_cast<int>(input.fit);
        const double force = a[node][fit] * input.d + b[node][fit];
        char text[96];
        std::snprintf(text, sizeof text, "%s%.3f%s", kForcePrefix, force, kTonnesSuffix);
        label.assign(text);
        benchmark::DoNotOptimize(label.data());
    }
}
BENCHMARK(ResultForceModeNaiveFloor);

void ResultPullerModeStandardSeries(benchmark::State& run) {
    RunResult(run, AllSeriesInputs(), Selection(10, false));
}
BENCHMARK(ResultPullerModeStandardSeries);

void ResultPullerModeUserSeries(benchmark::State& run) {
    MainState state = Selection(10, false);
    state.StandardSeries = false;  // the standard capacities, compared with the force
    RunResult(run, AllSeriesInputs(), state);
}
BENCHMARK(ResultPullerModeUserSeries);

void ResultRefusedNode(benchmark::State& run) {
    MainState state = Selection(10, true);
    state.NodeIndex = 5;  // a category node, with the diameters of the series before it
    const std::vector<Input> inputs = Inputs(10);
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

// BENCHMARK_MAIN with the warm-up as the default; a --benchmark_min_warmup_time given on the
// command line comes later and wins.
int main(int argc, char** argv) {
    static char warmUp[] = "--benchmark_min_warmup_time=0.5";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, warmUp);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
