#include "reference/boundary_dimensions.h"

#include <array>

#include "calc/fixed_format.h"
#include "reference/dimension_tables.h"

namespace morx {
namespace {

// GOST 3189 writes a construction variant as its construction digits before the open bearing's
// type and diameter-series digits: 80204 is the 204 with two shields, 111205 the 1205 with a
// tapered bore. These variants keep the open bearing's rings, so they keep its sizes.
struct SameSizeVariant {
    std::string_view code;   // the construction digits
    std::string_view types;  // the type digits of the open bearings that have this variant
};

// clang-format off
constexpr SameSizeVariant kSameSizeVariants[] = {
    {"6",  "0"},   // one shield
    {"8",  "0"},   // two shields
    {"16", "0"},   // one seal
    {"18", "0"},   // two seals
    {"5",  "0"},   // snap-ring groove in the outer ring
    {"15", "0"},   // snap-ring groove and shields
    {"11", "13"},  // tapered bore 1:12 (self-aligning ball, spherical roller)
};
// clang-format on

bool ListsPrefix(std::string_view list, std::string_view prefix) {
    while (!list.empty()) {
        const std::size_t blank = list.find(' ');
        if (list.substr(0, blank) == prefix) return true;
        if (blank == std::string_view::npos) break;
        list.remove_prefix(blank + 1);
    }
    return false;
}

std::optional<BoundaryDimensions> FindInSeries(std::span<const DimensionSeries> table,
                                               std::string_view prefix, std::int32_t d) {
    for (const DimensionSeries& series : table) {
        if (!ListsPrefix(series.prefixes, prefix)) continue;
        for (const BoundaryDimensions& row : series.rows)
            if (row.d == d) return row;
        return std::nullopt;
    }
    return std::nullopt;
}

// The open bearing's sizes, from the table that lists its prefix.
std::optional<BoundaryDimensions> FindListed(std::string_view prefix, std::int32_t d) {
    if (auto ball = FindInSeries(BallBearingDimensions(), prefix, d)) return ball;
    return FindInSeries(RollerBearingDimensions(), prefix, d);
}

}  // namespace

std::optional<BoundaryDimensions> FindBoundaryDimensions(std::string_view prefix, std::int32_t d) {
    if (auto listed = FindListed(prefix, d)) return listed;
    for (const SameSizeVariant& variant : kSameSizeVariants) {
        if (!prefix.starts_with(variant.code)) continue;
        // The type and diameter-series digits; a leading type 0 is not written when alone.
        std::string_view open = prefix.substr(variant.code.size());
        if (open.size() != 2 || variant.types.find(open.front()) == std::string_view::npos) continue;
        if (open.front() == '0') open.remove_prefix(1);
        if (auto dimensions = FindListed(open, d)) return dimensions;
    }
    return std::nullopt;
}

std::string DimensionsText(const BoundaryDimensions& dimensions) {
    const auto number = [](double value) { return FormatCapacity(Real6::Nearest(value), ","); };
    const double width = dimensions.T > 0 ? dimensions.T : dimensions.B;
    return number(dimensions.d) + "×" + number(dimensions.D) + "×" + number(width);
}

}  // namespace morx
