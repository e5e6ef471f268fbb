#pragma once
// Everything the calculation, reference and settings rules read and write: the
// program-wide values and the values of the main window's controls. The window owns one
// instance, copies its controls in before a command and writes the outputs back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "real6.h"

namespace morx {

enum class Fit { n6, m6, k6 };  // the order of every fit-dependent table

inline constexpr int kMaxPullers = 10;

// The standard puller series 1, 2, 3, 5, 10, 15, 30 t, as the defaults hold it.
inline constexpr int kStandardPullerCount = 7;
std::array<Real6, kMaxPullers> StandardPullerSeries();

// The order keys, capacity texts and result lines of a user series, worked out once for the
// series and separator they were made from: the Result command runs on every keystroke, the
// series changes only in the settings dialog. Never saved and never shown by itself.
struct UserSeriesTexts {
    bool filled = false;
    std::array<Real6, kMaxPullers> series{};  // compared byte for byte, all slots
    int count = 0;                            // as PullerCount held it, before any clamping
    std::string separator;
    std::array<std::int64_t, kMaxPullers> keys{};   // slot k's Real6::OrderKey at [k - 1]
    std::array<std::string, kMaxPullers> capacity;  // slot k's text at [k - 1]
    std::array<std::string, kMaxPullers> caption;   // the result line choosing slot k
};

struct MainState {
    // Program-wide values.
    std::int32_t NodeIndex = 0;
    bool DynamicOutput = false;
    Real6 CoefA, CoefB, ForceValue;
    std::string ForceText, PullerText;
    int PullerCount = kStandardPullerCount;                                // 1..10
    std::array<Real6, kMaxPullers> PullerSeries = StandardPullerSeries();  // element k at [k - 1]
    bool StandardSeries = true;

    // Control values.
    std::string SpinEdit1Text = "5";  // the diameter field's text
    std::int32_t MinValue = 5, MaxValue = 995;
    Fit SelectedFit = Fit::n6;
    bool N15Checked = true;     // puller mode
    bool N16Checked = false;    // force mode
    bool N7Checked = true;      // hint switch: the seven controls show their hints
    std::string Label1Caption;  // the result line
    std::string Label3Caption;  // the designation line (RefreshDesignations)
    std::string Label3Hint;
    std::array<std::string, 3> FitHints;  // hints of RadioButton1..3 (n6, m6, k6)

    std::string DecimalSeparator = ",";  // the locale's; tests set it

    // Derived from PullerSeries, PullerCount and DecimalSeparator by the puller step, which
    // refreshes it whenever one of them differs from what it was made from.
    UserSeriesTexts UserSeriesCache;
};

// A field text read as a 32-bit integer (optional sign, digits, nothing else); empty when
// the text is not an integer.
std::optional<std::int32_t> FieldInteger(std::string_view text);

// The diameter field's value: its text as an integer, or the field's current minimum when
// the text is not an integer.
std::int32_t DiameterValue(const MainState& state);

}  // namespace morx
