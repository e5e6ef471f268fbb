#pragma once
// The rows of the table: for a node, a fit and a diameter field text, the result line of
// each mode as the Result command writes it, and on request the designation line.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"
#include "calc/main_state.h"
#include "table_options.h"

namespace morx::table {

inline constexpr std::array<Fit, 3> kFits = {Fit::n6, Fit::m6, Fit::k6};

// One row as ForEachRow hands it on: views of the texts of the Result command's states and
// of the designation columns that made it, valid only during the call.
struct RowView {
    std::int32_t node;
    Fit fit;
    std::string_view diameter;    // the field text
    std::string_view force;       // the result line in force mode
    std::string_view puller;      // the result line in puller mode
    std::string_view forceText;   // the core's ForceText behind the force line (empty: not determined)
    std::string_view pullerText;  // the core's PullerText behind the puller line
    std::string_view designations, gost, iso, dimensions;  // filled only when asked for
    std::string_view designationColumns;  // the four of them with a tab between, as a line writes them
};

// A row that holds its own texts.
struct TableRow {
    std::int32_t node;
    Fit fit;
    std::string diameter, force, puller, forceText, pullerText;
    std::string designations, gost, iso, dimensions;
};

// Rows by node, then fit (n6, m6, k6), then d from the node's minimum to its maximum in
// steps of 5; with --d one row per fit for that text.
std::vector<TableRow> BuildRows(const TableOptions& options);

// The same rows, handed to `take` one at a time in that order, so that printing the whole
// catalogue neither holds it all nor copies a text of a row before it is written.
void ForEachRow(const TableOptions& options, const std::function<void(const RowView&)>& take);

const char* FitName(Fit fit);

// The window's state after the node was selected, the fit chosen and the text typed into the
// diameter field, with the puller series of the options in force.
MainState Selection(const TableOptions& options, const CatalogueNode& node, Fit fit, const std::string& text);

}  // namespace morx::table
