#pragma once
// The 68-byte record of the settings file MORX.CFG, and how it maps onto the state.
//
//   offset  size  field           meaning
//        0     1  DynamicOutput   "&Динамический вывод результата" is on
//        1     1  ShowHints       "&Вывод подсказок" is on (the hint switch N7)
//        2     1  ForceMode       "&Сила распрессовки" (N16) is checked
//        3     1  PullerMode      "&Необходимый съемник" (N15) is checked
//        4     1  PullerCount     valid series slots, 1 to 10
//        5     1  -               alignment, written as 0
//        6    60  PullerSeries    ten Real6 slots, slot k at 6 + 6 (k - 1)
//       66     1  StandardSeries  the built-in threshold tables are in force
//       67     1  -               alignment, written as 0
//
// Flags are written as 0 or 1; any non-zero byte reads as true.

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/main_state.h"

namespace morx {

inline constexpr std::size_t kSettingsRecordSize = 68;
using SettingsRecord = std::array<std::uint8_t, kSettingsRecordSize>;

// The record a first start writes: hints on, puller mode, the standard series.
SettingsRecord DefaultSettingsRecord();

// The whole record from the current state; slots after PullerCount and the alignment
// bytes are zero.
SettingsRecord RecordFromState(const MainState& state);

// Applies the record in this order: DynamicOutput, the hint switch, N15 then N16 as radio
// items of one group (both set ends in force mode, both clear leaves neither checked),
// PullerCount, slots 1 to PullerCount, StandardSeries. A damaged series (count outside
// 1 to 10, or slots that do not ascend from above 0, whatever the standard flag says) is
// replaced by the standard series, so that neither the puller selection nor the series
// editor ever sees it; the switches still apply.
void ApplyRecord(const SettingsRecord& record, MainState& state);

}  // namespace morx
