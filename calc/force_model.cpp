#include "force_model.h"

#include "fixed_format.h"
#include "force_coefficients.h"
#include "result_texts.h"

namespace morx {

bool CalculateForce(MainState& state, std::int32_t d) {
    state.CoefA = Real6();
    state.CoefB = Real6();
    const CoefficientRow* row = FindCoefficients(state.NodeIndex);
    if (row) {
        const CoefficientPair& pair = row->ForFit(state.SelectedFit);
        state.CoefA = pair.a.value;
        state.CoefB = pair.b.value;
    }
    // Two roundings in extended precision: the product, then the sum. The stored force is
    // rounded once more to Real6, and everything after works with that stored value.
    state.ForceValue = Real6::MultiplyAdd(state.CoefA, d, state.CoefB);
    return row != nullptr;
}

void OutputForce(MainState& state, bool found) {
    // Written into the texts' own buffers: after the first run no allocation remains.
    state.ForceText.clear();
    if (found && Real6() < state.ForceValue) {
        AppendFixed(state.ForceText, state.ForceValue, 3, state.DecimalSeparator);
        state.Label1Caption.assign(kForcePrefix).append(state.ForceText).append(kTonnesSuffix);
    } else {
        state.Label1Caption = kForceNotDetermined;
    }
}

}  // namespace morx
