#pragma once
// The interference-fit estimate beside the table's force, for --values --formula and the
// chart's band: the bearing of the designation line it was worked out for, its
// interference and its force from-to.

#include <optional>
#include <ostream>

#include "calc/fit_force.h"
#include "calc/main_state.h"
#include "reference/boundary_dimensions.h"

namespace morx::table {

struct FormulaValues {
    std::optional<BoundaryDimensions> dimensions;  // of the first bearing of the line that has them
    std::optional<fitforce::Band> interferenceUm;  // apparent; needs a valid choice only
    std::optional<fitforce::Band> forceT;          // needs dimensions and a raceway rule
};

// For the choice of the state, checked as the Result command checks it. The bearing is the
// first of the line with an estimate, else the first with dimensions.
FormulaValues FormulaFor(const MainState& state);

// The columns D, B, interference_min_um, interference_max_um, force_formula_min_t and
// force_formula_max_t, each after a tab; empty cells where a value is missing. Numbers with
// a point, forces with three decimals.
void WriteFormulaHeader(std::ostream& out);
void WriteFormulaColumns(std::ostream& out, const FormulaValues& values);

}  // namespace morx::table
