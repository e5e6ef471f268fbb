#pragma once
// The designation table read the other way round: from the designation stamped on a ring
// to the series node and bore d that the designation line writes it for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morx {

struct DesignationMatch {
    std::string designation;  // as the designation line writes it: "7208", "20979 / 950"
    std::int32_t node;        // NodeIndex of the series
    std::int32_t d;           // bore diameter, mm
    bool inRange;             // d lies in the node's diameter range, so the Result command computes
};

// Longer queries find nothing.
inline constexpr std::size_t kMaxDesignationQuery = 32;

// The designations that equal the query, then those that begin with it; each group in
// catalogue order, then by d (twin rules of one node and bore in line order). Blanks are
// ignored on both sides. A query that is empty, longer than kMaxDesignationQuery or holds
// anything but digits, blanks and "/" finds nothing.
std::vector<DesignationMatch> FindDesignations(std::string_view query);

}  // namespace morx
