#pragma once
// The data format of the boundary dimension tables. Each table is one dimension series as a
// catalogue prints it: rows of d, D, B (tapered: d, D, B, T, C) by growing d, with the GOST
// prefixes of the open bearings that take their sizes from it. The construction variants that
// keep the open bearing's sizes (shields, seals, snap-ring groove, tapered bore) and the sleeve
// forms are derived from these rows by rules in boundary_dimensions.cpp, never copied.

#include <cstddef>
#include <span>
#include <string_view>

#include "reference/boundary_dimensions.h"

namespace morx {

struct DimensionSeries {
    // The prefixes of the designation table whose bearings have exactly these rows, separated
    // by single blanks: "2 362 462".
    std::string_view prefixes;
    std::span<const BoundaryDimensions> rows;  // by growing d; a d without a row has no size
};

// The rows of a table up to bore `last`: for a series that shares a plan's rows only as far
// as the sources settle them.
constexpr std::span<const BoundaryDimensions> RowsUpTo(std::span<const BoundaryDimensions> rows,
                                                       double last) {
    std::size_t count = 0;
    while (count < rows.size() && rows[count].d <= last) ++count;
    return rows.first(count);
}

// The ball bearing series (ball_bearing_dimensions.cpp).
std::span<const DimensionSeries> BallBearingDimensions();

// The roller bearing series (roller_bearing_dimensions.cpp): cylindrical, spherical, needle
// and tapered roller bearings. Tapered rows are written {d, D, B, T, C}, the others {d, D, B}.
// A prefix that a series lists takes that series' rows; only a prefix that no series lists
// goes through the rules of boundary_dimensions.cpp: the same-size variants (kSameSizeVariants,
// the tapered bore "11" before a spherical type 3 among them: 1135 takes the rows of 35) and the
// adapter sleeve forms ("1" before type 1 or 3: 135 takes the bearing of the sleeve's row in
// kAdapterSleeves from the rows of 35, with d the shaft's). List every other variant explicitly.
std::span<const DimensionSeries> RollerBearingDimensions();

}  // namespace morx
