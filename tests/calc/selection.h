#pragma once
// The window state after the user picked a node, a fit and a diameter.

#include <string>

#include "calc/catalogue.h"
#include "calc/main_state.h"
#include "calc/result_command.h"

namespace morx::test_support {

enum class Mode { puller, force };

inline MainState Selection(int node, Fit fit, std::string diameter, Mode mode = Mode::puller) {
    MainState state;
    state.DecimalSeparator = ",";
    state.NodeIndex = node;
    state.MinValue = Catalogue()[node].dMin;
    state.MaxValue = Catalogue()[node].dMax;
    state.SpinEdit1Text = std::move(diameter);
    state.SelectedFit = fit;
    state.N16Checked = mode == Mode::force;
    state.N15Checked = mode == Mode::puller;
    return state;
}

inline std::string ResultLine(MainState state) {
    ResultCommand(state);
    return state.Label1Caption;
}

inline std::string ResultLine(int node, Fit fit, int d, Mode mode) {
    return ResultLine(Selection(node, fit, std::to_string(d), mode));
}

}  // namespace morx::test_support
