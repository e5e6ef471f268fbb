#pragma once
// The straight-line force model's coefficients: per series node and shaft fit, the slope
// CoefA (t/mm) and the intercept CoefB (t) of P = CoefA * d + CoefB.

#include <cstdint>
#include <vector>

#include "node_table.h"
#include "real6.h"

namespace morx {

// A table value: the Real6 nearest to the decimal, and the decimal as the table writes it.
struct Coefficient {
    Real6 value;
    const char* decimal;
};

struct CoefficientPair {
    Coefficient a, b;  // CoefA, CoefB
};

using CoefficientRow = FitRow<CoefficientPair>;

// One row per series node, in node order.
const std::vector<CoefficientRow>& CoefficientTable();

// The row of a node; nullptr for a category node or an index outside the catalogue.
const CoefficientRow* FindCoefficients(std::int32_t node);

}  // namespace morx
