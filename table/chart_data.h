#pragma once
// The numbers of one wall-chart page, gathered from the core exactly as the table gets them:
// the force line of each fit, the puller of the series in force for every valid diameter,
// and the designation line and GOST standard of the series.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/fit_force.h"
#include "calc/main_state.h"
#include "table_options.h"

namespace morx::table {

// What the puller step chose for one diameter.
struct PullerChoice {
    enum class Kind { capacity, hydraulic, notDetermined };
    Kind kind;
    std::string text;  // the capacity text for Kind::capacity, else the verdict
    int rank;          // Kind::capacity: position of the capacity in the series in force, else -1
};

struct FitColumn {
    Fit fit;
    std::vector<Working> force;         // ForceValue at each diameter, also when not positive
    std::vector<PullerChoice> pullers;  // per diameter
    // The interference-fit estimate from-to, t, per diameter; nullopt where the bearing's
    // dimensions or its type's raceway rule are not known.
    std::vector<std::optional<fitforce::Band>> formulaT;
};

struct ChartCapacity {
    Working tonnes;
    std::string text;  // as the result line shows it
};

struct ChartData {
    std::int32_t node;
    std::string caption;      // the series
    std::string typeCaption;  // the parent node: the bearing type (or kind, for a type that is a series)
    std::string gost;         // the hint of the designation line
    bool standardSeries;
    std::vector<ChartCapacity> capacities;               // the puller series in force, ascending
    std::vector<std::int32_t> diameters;                 // dMin to dMax in steps of 5
    std::vector<std::vector<std::string>> designations;  // per diameter, in line order
    std::array<FitColumn, 3> fits;                       // n6, m6, k6
};

// For a series node; the options give the puller series and the decimal separator.
ChartData GatherChartData(const TableOptions& options, std::int32_t node);

// The series nodes a chart command draws, one page each, in node order.
std::vector<std::int32_t> ChartNodes(const TableOptions& options);

}  // namespace morx::table
