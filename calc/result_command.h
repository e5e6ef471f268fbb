#pragma once
#include "main_state.h"

namespace morx {

// The fault of the diameter field's value d for the command, as the result line names it:
// outside the series' range, or no multiple of 5; nullptr when d can be computed.
const char* DiameterFault(const MainState& state, std::int32_t d);

// The Result command: clears Label1Caption, validates the diameter and the node, then runs
// the force mode (N16Checked) or the puller step, writing the result line.
void ResultCommand(MainState& state);

}  // namespace morx
