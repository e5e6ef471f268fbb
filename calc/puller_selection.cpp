#include "puller_selection.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

// A UTF-8 character takes one to four bytes, so most texts are told apart by their size alone.
bool IsCapacityText(const std::string& text) {
    const std::size_t bytes = text.size();
    return bytes <= kLongestCapacityText ||
           (bytes <= 4 * kLongestCapacityText && CharacterCount(text) <= kLongestCapacityText);
}

void AssignResultLine(std::string& caption, const std::string& pullerText) {
    static constexpr std::string_view prefix = kPullerPrefix, suffix = kTonnesSuffix;
    if (pullerText.empty()) {
        caption.clear();
    } else if (IsCapacityText(pullerText)) {
        caption.assign(prefix).append(pullerText).append(suffix);
    } else {
        caption = pullerText;
    }
}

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

// A damaged count from the settings file is held to the series' bounds.
int SeriesCount(const MainState& state) { return std::clamp(state.PullerCount, 1, kMaxPullers); }

// The slot after the highest capacity below the force, whatever order the series is in;
// -1 when even the last capacity is below it.
int ChosenSlot(const MainState& state, Real6 force) {
    const int count = SeriesCount(state);
    const auto& series = state.PullerSeries;
    const std::int64_t forceKey = force.OrderKey();
    if (series[count - 1].OrderKey() < forceKey) return -1;
    for (int i = count - 2; i >= 0; --i) {
        if (series[i].OrderKey() < forceKey) return i + 1;
    }
    return 0;
}

const char* Verdict(Real6 force) {
    return force.value() > kHydraulicAboveTonnes ? kHydraulicVerdict : kPullerNotDetermined;
}

static_assert(sizeof(Real6) == sizeof(Real6::Bytes), "a series is compared as its bytes");

bool SameBytes(const std::array<Real6, kMaxPullers>& a, const std::array<Real6, kMaxPullers>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// The series' texts, formatted again only when the series, its count or the separator
// differ from what the cached texts were made from.
const UserSeriesTexts& CurrentTexts(MainState& state) {
    UserSeriesTexts& texts = state.UserSeriesCache;
    if (texts.filled && texts.count == state.PullerCount && texts.separator == state.DecimalSeparator &&
        SameBytes(texts.series, state.PullerSeries)) {
        return texts;
    }
    texts.filled = true;
    texts.series = state.PullerSeries;
    texts.count = state.PullerCount;
    texts.separator = state.DecimalSeparator;
    for (int i = 0; i < SeriesCount(state); ++i) {
        texts.capacity[i].clear();
        AppendCapacity(texts.capacity[i], state.PullerSeries[i], state.DecimalSeparator);
        AssignResultLine(texts.caption[i], texts.capacity[i]);
    }
    return texts;
}

}  // namespace

std::string UserSeriesPuller(MainState& state, Real6 force) {
    const int chosen = ChosenSlot(state, force);
    return chosen < 0 ? Verdict(force) : CurrentTexts(state).capacity[chosen];
}

void SelectPuller(MainState& state, std::int32_t d) {
    if (!state.StandardSeries) {
        CalculateForce(state, d);  // a node without a row computes with 0 and 0
        const int chosen = ChosenSlot(state, state.ForceValue);
        if (chosen < 0) {
            state.PullerText = Verdict(state.ForceValue);
            state.Label1Caption = state.PullerText;  // a verdict stands alone
        } else {
            const UserSeriesTexts& texts = CurrentTexts(state);
            state.PullerText = texts.capacity[chosen];
            state.Label1Caption = texts.caption[chosen];
        }
        return;
    }
    state.PullerText.clear();
    if (StandardMethod(state, d)) {
        AssignResultLine(state.Label1Caption, state.PullerText);
    } else {
        state.Label1Caption = kPullerNotDetermined;
    }
}

}  // namespace morx
