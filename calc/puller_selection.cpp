#include "puller_selection.h"

#include <algorithm>

#include "fixed_format.h"
#include "force_model.h"
#include "puller_thresholds.h"
#include "result_texts.h"
#include "text_length.h"

namespace morx {

namespace {

// A capacity text is wrapped into "Необходим съемник ... т."; a verdict is longer and
// stands alone.
constexpr std::size_t kLongestCapacityText = 10;

// Returns false when the table has no row for the node.
bool StandardMethod(MainState& state, std::int32_t d) {
    const ThresholdRow* row = FindThresholds(state.NodeIndex);
    if (!row) return false;
    for (const Threshold& entry : row->ForFit(state.SelectedFit)) {
        if (entry.limit >= d) {
            state.PullerText = entry.capacity;
            break;
        }
    }
    return true;
}

}  // namespace

std::string UserSeriesPuller(const MainState& state, Real6 force) {
    std::string text;
    AppendUserSeriesPuller(text, state, force);
    return text;
}

void AppendUserSeriesPuller(std::string& out, const MainState& state, Real6 force) {
    // A damaged count from the settings file is held to the series' bounds.
    const int count = std::clamp(state.PullerCount, 1, kMaxPullers);
    const auto& series = state.PullerSeries;
    const std::int64_t forceKey = force.OrderKey();
    if (series[count - 1].OrderKey() < forceKey) {
        out += force.value() > kHydraulicAboveTonnes ? kHydraulicVerdict : kPullerNotDetermined;
        return;
    }
    // The capacity after the highest one below the force, whatever order the series is in.
    int chosen = 0;
    for (int i = count - 2; i >= 0; --i) {
        if (series[i].OrderKey() < forceKey) {
            chosen = i + 1;
            break;
        }
    }
    AppendCapacity(out, series[chosen], state.DecimalSeparator);
}

void SelectPuller(MainState& state, std::int32_t d) {
    state.PullerText.clear();
    bool lookedUp = true;
    if (state.StandardSeries) {
        lookedUp = StandardMethod(state, d);
    } else {
        CalculateForce(state, d);  // a node without a row computes with 0 and 0
        AppendUserSeriesPuller(state.PullerText, state, state.ForceValue);
    }

    if (state.PullerText.empty()) {
        state.Label1Caption.clear();
    } else if (CharacterCount(state.PullerText) <= kLongestCapacityText) {
        state.Label1Caption.assign(kPullerPrefix).append(state.PullerText).append(kTonnesSuffix);
    } else {
        state.Label1Caption = state.PullerText;
    }
    if (!lookedUp) state.Label1Caption = kPullerNotDetermined;
}

}  // namespace morx
