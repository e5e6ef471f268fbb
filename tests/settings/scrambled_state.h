#pragma once
#include "calc/main_state.h"

namespace morx::test_support {

// A state far from the defaults in every setting the record holds, so that every field a
// load applies shows: switches flipped, a user series of two elements (4, 40), and the
// slots behind its count filled with 99, which no load may touch.
inline MainState Scrambled() {
    MainState state;
    state.DynamicOutput = true;
    state.N7Checked = false;
    state.N15Checked = false;
    state.N16Checked = true;
    state.StandardSeries = false;
    state.PullerCount = 2;
    state.PullerSeries.fill(Real6::Nearest(99));
    state.PullerSeries[0] = Real6::Nearest(4);
    state.PullerSeries[1] = Real6::Nearest(40);
    return state;
}

}  // namespace morx::test_support
