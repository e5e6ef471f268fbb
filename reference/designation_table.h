#pragma once
// The designation table: for every series node, the GOST standard that defines the series
// and its designation rules in the order the designation line lists them. A rule is a
// designation prefix and the bore diameters for which that bearing exists.

#include <cstdint>
#include <span>
#include <string_view>

#include "reference/diameter_set.h"

namespace morx {

struct DesignationRule {
    std::int32_t node;        // NodeIndex of the series
    std::string_view prefix;  // the bore code follows it without a separator
    DiameterSet diameters;
};

struct DesignationEntry {
    std::string_view standard;               // "ГОСТ  8338-75": the hint of the line
    std::span<const DesignationRule> rules;  // in line order
};

// Every rule of the table, node by node, each node's rules in line order.
std::span<const DesignationRule> DesignationRules();

// The entry of a series node; nullptr for a category node or any index outside the catalogue.
const DesignationEntry* FindDesignationEntry(std::int32_t nodeIndex);

}  // namespace morx
