#include "settings_record.h"

#include <algorithm>

namespace morx {

namespace {

namespace offset {
constexpr std::size_t DynamicOutput = 0;
constexpr std::size_t ShowHints = 1;
constexpr std::size_t ForceMode = 2;
constexpr std::size_t PullerMode = 3;
constexpr std::size_t PullerCount = 4;
constexpr std::size_t PullerSeries = 6;
constexpr std::size_t StandardSeries = 66;
}  // namespace offset

constexpr std::size_t kSlotSize = Real6::Bytes{}.size();
static_assert(offset::PullerSeries + kMaxPullers * kSlotSize == offset::StandardSeries);

bool Flag(const SettingsRecord& record, std::size_t at) { return record[at] != 0; }
void SetFlag(SettingsRecord& record, std::size_t at, bool value) { record[at] = value ? 1 : 0; }

// Slot k (1 to 10).
Real6 Slot(const SettingsRecord& record, int k) {
    Real6::Bytes bytes;
    std::copy_n(record.begin() + offset::PullerSeries + (k - 1) * kSlotSize, kSlotSize, bytes.begin());
    return Real6::FromBytes(bytes);
}
void SetSlot(SettingsRecord& record, int k, const Real6& value) {
    std::copy_n(value.bytes().begin(), kSlotSize,
                record.begin() + offset::PullerSeries + (k - 1) * kSlotSize);
}

void SetSeries(SettingsRecord& record, int count, const std::array<Real6, kMaxPullers>& series,
               bool standard) {
    record[offset::PullerCount] = static_cast<std::uint8_t>(count);
    for (int k = 1; k <= std::min(count, kMaxPullers); ++k) SetSlot(record, k, series[k - 1]);
    SetFlag(record, offset::StandardSeries, standard);
}

// The puller selection needs 1 to 10 elements rising from above 0, since it takes the first
// element that is not below the force. The standard flag is no excuse: the series editor
// lists the slots as the current series, and a save writes them back.
bool SeriesUsable(const SettingsRecord& record) {
    const int count = record[offset::PullerCount];
    if (count < 1 || count > kMaxPullers) return false;
    Real6 previous;  // zero
    for (int k = 1; k <= count; ++k) {
        const Real6 slot = Slot(record, k);
        if (!(slot > previous)) return false;
        previous = slot;
    }
    return true;
}

}  // namespace

SettingsRecord RecordFromState(const MainState& state) {
    SettingsRecord record{};
    SetFlag(record, offset::DynamicOutput, state.DynamicOutput);
    SetFlag(record, offset::ShowHints, state.N7Checked);
    SetFlag(record, offset::ForceMode, state.N16Checked);
    SetFlag(record, offset::PullerMode, state.N15Checked);
    SetSeries(record, state.PullerCount, state.PullerSeries, state.StandardSeries);
    return record;
}

// The program's start state is the default settings.
SettingsRecord DefaultSettingsRecord() { return RecordFromState(MainState{}); }

void ApplyRecord(const SettingsRecord& record, MainState& state) {
    state.DynamicOutput = Flag(record, offset::DynamicOutput);
    state.N7Checked = Flag(record, offset::ShowHints);
    // N15 and N16 are one radio group: checking one unchecks the other, unchecking
    // touches only itself.
    state.N15Checked = Flag(record, offset::PullerMode);
    if (state.N15Checked) state.N16Checked = false;
    state.N16Checked = Flag(record, offset::ForceMode);
    if (state.N16Checked) state.N15Checked = false;

    if (!SeriesUsable(record)) {
        state.PullerCount = kStandardPullerCount;
        state.PullerSeries = StandardPullerSeries();
        state.StandardSeries = true;
        return;
    }
    state.PullerCount = record[offset::PullerCount];
    for (int k = 1; k <= state.PullerCount; ++k) state.PullerSeries[k - 1] = Slot(record, k);
    state.StandardSeries = Flag(record, offset::StandardSeries);
}

}  // namespace morx
