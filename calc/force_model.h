#pragma once
// The dismounting force P = CoefA * d + CoefB of the selected series and fit, and its
// result line in force mode.

#include <cstdint>

#include "main_state.h"

namespace morx {

// Sets CoefA and CoefB to the node's pair for the selected fit (both 0 when the node has
// no row) and ForceValue to P rounded to Real6. Returns whether the node has a row.
bool CalculateForce(MainState& state, std::int32_t d);

// Writes ForceText (three decimals) and the result line for the latest calculation; a
// missing row or a force that is not positive gives "Сила не определена." and no text.
void OutputForce(MainState& state, bool found);

}  // namespace morx
