#include "force_model.h"

#include <cstring>
#include <string_view>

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
    state.ForceText.clear();
    if (!found || !(Real6() < state.ForceValue)) {
        state.Label1Caption = kForceNotDetermined;
        return;
    }
    // The line laid out in one buffer, the number written straight between its prefix and
    // suffix, and each text handed over in one piece: after the first run neither allocates.
    static constexpr std::string_view prefix = kForcePrefix, suffix = kTonnesSuffix;
    char line[prefix.size() + kUsualFixedRoom + suffix.size()];
    char* const numberEnd = line + prefix.size() + kUsualFixedRoom;
    char* const number = WriteUsualFixed(numberEnd, state.ForceValue, 3, state.DecimalSeparator);
    if (!number) {  // exponent form, or a separator longer than any locale's
        AppendFixed(state.ForceText, state.ForceValue, 3, state.DecimalSeparator);
        state.Label1Caption.assign(prefix).append(state.ForceText).append(suffix);
        return;
    }
    std::memcpy(number - prefix.size(), prefix.data(), prefix.size());
    std::memcpy(numberEnd, suffix.data(), suffix.size());
    // Both texts empty, so append: assign checks for an overlap that cannot be.
    const auto numberBytes = static_cast<std::size_t>(numberEnd - number);
    state.ForceText.append(number, numberBytes);
    state.Label1Caption.clear();
    state.Label1Caption.append(number - prefix.size(), prefix.size() + numberBytes + suffix.size());
}

}  // namespace morx
