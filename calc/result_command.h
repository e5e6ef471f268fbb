#pragma once
#include "main_state.h"

namespace morx {

// The Result command: clears Label1Caption, validates the diameter and the node, then runs
// the force mode (N16Checked) or the puller step, writing the result line.
void ResultCommand(MainState& state);

}  // namespace morx
