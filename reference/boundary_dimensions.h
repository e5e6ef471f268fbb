#pragma once
// The boundary dimensions of the catalogue's bearings: what a caliper measures on the rings,
// and what the interference fit of a ring depends on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morx {

struct BoundaryDimensions {
    double d;      // bore, mm; for a sleeve form the shaft's diameter
    double D;      // outside diameter, mm
    double B;      // width, mm (tapered: the inner ring's width; 0 where no source gives it)
    double T = 0;  // total width of a tapered roller bearing; 0 for other types
    double C = 0;  // outer ring width of a tapered roller bearing; 0 where not given
};

// The boundary dimensions of the bearing that the designation rule with this GOST prefix
// writes for bore d (as the designation line does); nullopt where no source settles them.
std::optional<BoundaryDimensions> FindBoundaryDimensions(std::string_view prefix, std::int32_t d);

// Whether the bearings of this prefix take their sizes from an open bearing's by a rule: a
// construction variant (shields, seals, snap-ring groove, tapered bore) or a sleeve form.
bool IsDerivedForm(std::string_view prefix);

// The width a caliper measures across the rings: T of a tapered roller bearing, B of the others.
double MeasuredWidth(const BoundaryDimensions& dimensions);

// "40×80×18", and "d×D×T" for a tapered roller bearing, decimals with the separator: "40×80×19,75";
// also appended to `text`, for a line of them.
std::string DimensionsText(const BoundaryDimensions& dimensions, std::string_view separator = ",");
void AppendDimensionsText(std::string& text, const BoundaryDimensions& dimensions,
                          std::string_view separator);

}  // namespace morx
