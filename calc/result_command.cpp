#include "result_command.h"

#include "catalogue.h"
#include "force_model.h"
#include "puller_selection.h"
#include "result_texts.h"

namespace morx {

void ResultCommand(MainState& state) {
    state.Label1Caption.clear();
    // The checks run in this order and the first one that fails names the fault.
    const std::int32_t d = DiameterValue(state);
    if (d < state.MinValue || d > state.MaxValue) {
        state.Label1Caption = kDiameterOutOfRange;
        return;
    }
    if (d % 5 != 0) {  // the last decimal digit is neither 0 nor 5
        state.Label1Caption = kDiameterNotMultipleOf5;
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
