#include "force_model.h"

#include "fixed_format.h"
#include "force_coefficients.h"
#include "result_texts.h"

namespace morx {

bool CalculateForce(MainState& state, std::int32_t d) {
    Real6 a, b;
    const CoefficientRow* row = FindCoefficients(state.NodeIndex);
    if (row) {
        const CoefficientPair& pair = row->ForFit(state.SelectedFit);
        a = pair.a.value;
        b = pair.b.value;
    }
    state.CoefA = a;
    state.CoefB = b;
    // Two roundings in extended precision: the product, then the sum. The stored force is
    // rounded once more to Real6, and everything after works with that stored value.
    state.ForceValue = Real6::MultiplyAdd(a, d, b);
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
