#include "result_command.h"

#include "catalogue.h"
#include "force_model.h"
#include "puller_selection.h"
#include "result_texts.h"

namespace morx {

const char* DiameterFault(const MainState& state, std::int32_t d) {
    if (d < state.MinValue || d > state.MaxValue) return kDiameterOutOfRange;
    if (d % 5 != 0) return kDiameterNotMultipleOf5;  // the last decimal digit is neither 0 nor 5
    return nullptr;
}

void ResultCommand(MainState& state) {
    state.Label1Caption.clear();
    // The checks run in this order and the first one that fails names the fault.
    const std::int32_t d = DiameterValue(state);
    if (const char* fault = DiameterFault(state, d)) {
        state.Label1Caption = fault;
        return;
    }
    if (IsCategoryNode(state.NodeIndex)) {
        state.Label1Caption = kNotASeries;
        return;
    }
    // Only the force-mode check decides: with neither item checked the puller mode runs.
    if (state.N16Checked) {
        const bool found = CalculateForce(state, d);
        OutputForce(state, found);
    } else {
        SelectPuller(state, d);
    }
}

}  // namespace morx
