#include "puller_selection.h"

#include <algorithm>
#include <cstring>
#include <optional>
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
bool IsCapacityText(std::string_view text) {
    const std::size_t bytes = text.size();
    return bytes <= kLongestCapacityText ||
           (bytes <= 4 * kLongestCapacityText && CharacterCount(text) <= kLongestCapacityText);
}

// The line laid out in one buffer and handed over in one piece: after the first run the
// caption's own buffer holds it without allocating.
void AssignResultLine(std::string& caption, std::string_view pullerText) {
    static constexpr std::string_view prefix = kPullerPrefix, suffix = kTonnesSuffix;
    caption.clear();
    if (!IsCapacityText(pullerText) || pullerText.empty()) {
        caption.append(pullerText);
        return;
    }
    char line[prefix.size() + 4 * kLongestCapacityText + suffix.size()];
    char* p = line;
    std::memcpy(p, prefix.data(), prefix.size());
    p += prefix.size();
    std::memcpy(p, pullerText.data(), pullerText.size());
    p += pullerText.size();
    std::memcpy(p, suffix.data(), suffix.size());
    p += suffix.size();
    caption.append(line, static_cast<std::size_t>(p - line));
}

// The capacity text of the standard series for d, or "" beyond every limit; empty when the
// table has no row for the node.
std::optional<std::string_view> StandardChoice(const MainState& state, std::int32_t d) {
    const ThresholdRow* row = FindThresholds(state.NodeIndex);
    if (!row) return std::nullopt;
    for (const Threshold& entry : row->ForFit(state.SelectedFit)) {
        if (entry.limit >= d) return entry.capacity;
    }
    return std::string_view();
}

// A damaged count from the settings file is held to the series' bounds.
int SeriesCount(const MainState& state) { return std::clamp(state.PullerCount, 1, kMaxPullers); }

// The slot after the highest capacity below the force, whatever order the series is in;
// -1 when even the last capacity is below it. The capacities' keys come from the cache: every
// comparison is one of two integers.
int ChosenSlot(const UserSeriesTexts& texts, int count, Real6 force) {
    const std::int64_t forceKey = force.OrderKey();
    if (texts.keys[count - 1] < forceKey) return -1;
    for (int i = count - 2; i >= 0; --i) {
        if (texts.keys[i] < forceKey) return i + 1;
    }
    return 0;
}

const char* Verdict(Real6 force) {
    static const std::int64_t hydraulicKey = Real6::Nearest(kHydraulicAboveTonnes).OrderKey();
    return force.OrderKey() > hydraulicKey ? kHydraulicVerdict : kPullerNotDetermined;
}

static_assert(sizeof(Real6) == sizeof(Real6::Bytes), "a series is compared as its bytes");

bool SameBytes(const std::array<Real6, kMaxPullers>& a, const std::array<Real6, kMaxPullers>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// The series' keys and texts, worked out again only when the series, its count or the
// separator differ from what the cached ones were made from.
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
        texts.keys[i] = state.PullerSeries[i].OrderKey();
        texts.capacity[i].clear();
        AppendCapacity(texts.capacity[i], state.PullerSeries[i], state.DecimalSeparator);
        AssignResultLine(texts.caption[i], texts.capacity[i]);
    }
    return texts;
}

}  // namespace

std::string UserSeriesPuller(MainState& state, Real6 force) {
    const UserSeriesTexts& texts = CurrentTexts(state);
    const int chosen = ChosenSlot(texts, SeriesCount(state), force);
    return chosen < 0 ? Verdict(force) : texts.capacity[chosen];
}

void SelectPuller(MainState& state, std::int32_t d) {
    if (!state.StandardSeries) {
        CalculateForce(state, d);  // a node without a row computes with 0 and 0
        const UserSeriesTexts& texts = CurrentTexts(state);
        const int chosen = ChosenSlot(texts, SeriesCount(state), state.ForceValue);
        if (chosen < 0) {
            state.PullerText = Verdict(state.ForceValue);
            state.Label1Caption = state.PullerText;  // a verdict stands alone
        } else {
            state.PullerText = texts.capacity[chosen];
            state.Label1Caption = texts.caption[chosen];
        }
        return;
    }
    state.PullerText.clear();
    if (const std::optional<std::string_view> capacity = StandardChoice(state, d)) {
        state.PullerText.append(*capacity);
        AssignResultLine(state.Label1Caption, state.PullerText);
    } else {
        state.Label1Caption = kPullerNotDetermined;
    }
}

}  // namespace morx
