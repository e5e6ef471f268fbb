#pragma once
// The puller step of the Result command: the puller the job needs, or a verdict.

#include <cstdint>
#include <string>

#include "main_state.h"

namespace morx {

// Above this force no mechanical puller is considered, whatever the user's series holds.
inline constexpr int kHydraulicAboveTonnes = 30;

// Writes PullerText and the result line. With the standard series the threshold table
// decides and no force is computed; with a user series the force model runs (setting
// CoefA, CoefB and ForceValue) and the smallest capacity not below P is chosen, its texts
// taken from UserSeriesCache.
void SelectPuller(MainState& state, std::int32_t d);

// The user-series choice for a force: the text of the smallest capacity of PullerSeries not
// below it (the first one when the force does not exceed that), else the hydraulic verdict
// above 30 t and the not-determined verdict up to 30 t. Refreshes the state's
// UserSeriesCache when the series or the separator changed.
std::string UserSeriesPuller(MainState& state, Real6 force);

}  // namespace morx
