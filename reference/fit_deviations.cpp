#include "reference/fit_deviations.h"

namespace morx {

const std::array<const char*, 3>* FitDeviationHints(std::int32_t d) {
    if (d % 5 != 0) return nullptr;
    for (const FitDeviationRow& row : kFitDeviationRows) {
        if (d >= row.first && d <= row.last) return &row.hints;
    }
    return nullptr;
}

void RefreshFitHints(MainState& state) {
    const std::array<const char*, 3>* hints = FitDeviationHints(DiameterValue(state));
    for (std::size_t fit = 0; fit < state.FitHints.size(); ++fit)
        state.FitHints[fit] = hints ? (*hints)[fit] : "";
}

}  // namespace morx
