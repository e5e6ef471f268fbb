#pragma once
// Everything the calculation sheet shows for the main window's choice of series, bore and
// fit: the designations of the line with their dimensions, the deviations of shaft and bore,
// and the interference-fit estimate of the force beside the table's own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/fit_force.h"
#include "calc/main_state.h"
#include "reference/boundary_dimensions.h"

namespace morx {

struct SheetBearing {
    std::string designation;                             // as the designation line writes it
    std::optional<BoundaryDimensions> dimensions;        // nullopt: no source settles them
    std::optional<fitforce::FitForceEstimate> estimate;  // needs dimensions and a raceway rule
};

enum class SheetChoice {
    NoSeries,         // a category node, or nothing selected yet
    InvalidDiameter,  // outside the series' range or no multiple of 5
    Ready,
};

struct FitForceSheet {
    SheetChoice choice = SheetChoice::NoSeries;
    std::int32_t node = 0, d = 0;
    Fit fit = Fit::n6;
    std::optional<fitforce::Deviation> shaft, bore;
    std::optional<fitforce::Band> interferenceUm, effectiveInterferenceUm;
    bool racewayRule = false;  // the bearing type has a rule for its inner ring's raceway
    std::vector<SheetBearing> bearings;
};

// Whether the series' type has an inner raceway rule: deep groove ball bearings only.
bool HasRacewayRule(std::int32_t nodeIndex);

// The sheet for the node, the diameter field and the fit of the state, checked as the
// Result command checks them (range, multiple of 5, series node).
FitForceSheet BuildFitForceSheet(const MainState& state);

// The first bearing of the sheet that has an estimate; nullptr when none has.
const SheetBearing* FirstEstimatedBearing(const FitForceSheet& sheet);

}  // namespace morx
