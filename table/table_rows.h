#pragma once
// The rows of the table: for a node, a fit and a diameter field text, the result line of
// each mode as the Result command writes it, and on request the designation line.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/main_state.h"
#include "table_options.h"

namespace morx::table {

inline constexpr std::array<Fit, 3> kFits = {Fit::n6, Fit::m6, Fit::k6};

struct TableRow {
    std::int32_t node;
    Fit fit;
    std::string diameter;    // the field text
    std::string force;       // the result line in force mode
    std::string puller;      // the result line in puller mode
    std::string forceText;   // the core's ForceText behind the force line (empty: not determined)
    std::string pullerText;  // the core's PullerText behind the puller line
    std::string designations, gost, iso, dimensions;  // filled only when asked for
};

// Rows by node, then fit (n6, m6, k6), then d from the node's minimum to its maximum in
// steps of 5; with --d one row per fit for that text.
std::vector<TableRow> BuildRows(const TableOptions& options);

// The same rows, handed to `take` one at a time in that order (one row object, refilled), so
// that printing the whole catalogue neither holds it all nor allocates for every row.
void ForEachRow(const TableOptions& options, const std::function<void(const TableRow&)>& take);

const char* FitName(Fit fit);

// The window's state after the node was selected, the fit chosen and the text typed into the
// diameter field, with the puller series of the options in force.
MainState Selection(const TableOptions& options, const CatalogueNode& node, Fit fit, const std::string& text);

}  // namespace morx::table
