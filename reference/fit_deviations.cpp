#include "reference/fit_deviations.h"

#include <string_view>

namespace morx {

const std::array<const char*, 3>* FitDeviationHints(std::int32_t d) {
    if (d % 5 != 0) return nullptr;
    for (const FitDeviationRow& row : kFitDeviationRows) {
        if (d >= row.first && d <= row.last) return &row.hints;
    }
    return nullptr;
}

namespace {

// "+0,033" -> 33: a sign, a whole millimetre, a comma and three decimals, as the table writes them.
int Micrometres(std::string_view text) {
    const int magnitude =
        (text[1] - '0') * 1000 + (text[3] - '0') * 100 + (text[4] - '0') * 10 + (text[5] - '0');
    return text[0] == '-' ? -magnitude : magnitude;
}

}  // namespace

std::optional<fitforce::Deviation> ShaftDeviation(std::int32_t d, Fit fit) {
    const std::array<const char*, 3>* hints = FitDeviationHints(d);
    if (!hints) return std::nullopt;
    const std::string_view hint = (*hints)[static_cast<std::size_t>(fit)];  // "+0,033; +0,017"
    return fitforce::Deviation{Micrometres(hint.substr(0, 6)), Micrometres(hint.substr(8, 6))};
}

void RefreshFitHints(MainState& state) {
    const std::array<const char*, 3>* hints = FitDeviationHints(DiameterValue(state));
    for (std::size_t fit = 0; fit < state.FitHints.size(); ++fit)
        state.FitHints[fit] = hints ? (*hints)[fit] : "";
}

}  // namespace morx
