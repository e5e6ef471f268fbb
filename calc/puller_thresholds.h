#pragma once
// The standard threshold table: per series node and shaft fit, the puller of the standard
// series (1, 2, 3, 5, 10, 15, 30 t) or the hydraulic verdict, by upper diameter limit.
// It is engineering data of its own, not derived from the force model.

#include <cstdint>
#include <string_view>
#include <vector>

#include "node_table.h"

namespace morx {

struct Threshold {
    std::string_view capacity;  // the text as shown ("10", not trimmed) or the hydraulic verdict,
                                // its length known once: the puller step copies it on every call
    std::int32_t limit;         // largest diameter d, mm, for this entry
};

// Ascending limits; the last one is the node's largest diameter.
using ThresholdList = std::vector<Threshold>;

using ThresholdRow = FitRow<ThresholdList>;

// One row per series node, in node order.
const std::vector<ThresholdRow>& StandardThresholdTable();

// The row of a node; nullptr for a category node or an index outside the catalogue.
const ThresholdRow* FindThresholds(std::int32_t node);

}  // namespace morx
