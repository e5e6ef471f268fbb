#pragma once
// The data format of the boundary dimension tables. Each table is one dimension series as a
// catalogue prints it: rows of d, D, B (tapered: d, D, B, T, C) by growing d, with the GOST
// prefixes of the open bearings that take their sizes from it. The construction variants that
// keep the open bearing's sizes (shields, seals, snap-ring groove, tapered bore) and the sleeve
// forms are derived from these rows by rules in boundary_dimensions.cpp, never copied.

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

// The radial series of ISO 15, shared by every type that follows them (iso_dimension_series.cpp):
// the deep groove, angular contact, four-point contact and self-aligning ball bearings, the
// cylindrical and the spherical roller bearings.
std::span<const DimensionSeries> IsoDimensionSeries();

// The roller bearing series of their own type (roller_bearing_dimensions.cpp): the tapered
// roller bearings of ISO 355, written {d, D, B, T, C}, and the needle roller bearings of
// ISO 1206, written {d, D, B}.
// A prefix that a series of either table lists takes that series' rows; only a prefix that no
// series lists goes through the rules of boundary_dimensions.cpp: the same-size variants
// (kSameSizeVariants, the tapered bore "11" before a spherical type 3 among them: 1135 takes the
// rows of 35) and the adapter sleeve forms ("1" before type 1 or 3: 135 takes the bearing of the
// sleeve's row in kAdapterSleeves from the rows of 35, with d the shaft's). List every other
// variant explicitly.
std::span<const DimensionSeries> RollerBearingDimensions();

}  // namespace morx
