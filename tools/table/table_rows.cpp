/*
 * Builds result rows by running ResultCommand on a MainState filled from the options. BuildRows
 * chooses nodes, fits and diameters, and Row gets both results for each combination. Selection
 * makes a new state every time, so nothing carries over between rows.
 */
#include "table_rows.h"

#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "reference/designations.h"

namespace morx::table {

namespace {

TableRow Row(const TableOptions& options, const CatalogueNode& node, Fit fit, const std::string& text) {
    MainState state = Selection(options, node, fit, text);
    TableRow row{node.index, fit, text, {}, {}, {}, {}, {}, {}};
    // Both runs write Label1Caption, so the force line must be copied out before the second run
    // replaces it.
    state.N15Checked = false;
    state.N16Checked = true;
    ResultCommand(state);
    row.force = state.Label1Caption;
    row.forceText = state.ForceText;
    state.N15Checked = true;
    state.N16Checked = false;
    ResultCommand(state);
    row.puller = state.Label1Caption;
    row.pullerText = state.PullerText;
    if (options.designations) {
        RefreshDesignations(state);
        row.designations = state.Label3Caption;
        row.gost = state.Label3Hint;
    }
    return row;
}

}  // namespace

MainState Selection(const TableOptions& options, const CatalogueNode& node, Fit fit,
                    const std::string& text) {
    MainState state;
    state.DecimalSeparator = options.separator;
    state.NodeIndex = node.index;
    state.MinValue = node.dMin;
    state.MaxValue = node.dMax;
    state.SpinEdit1Text = text;
    state.SelectedFit = fit;
    if (options.series) {  // as the series editor leaves it
        state.StandardSeries = false;
        state.PullerSeries = {};
        state.PullerCount = static_cast<int>(options.series->size());
        for (int k = 0; k < state.PullerCount; ++k) state.PullerSeries[k] = (*options.series)[k];
    }
    return state;
}

// k6 shares the final return, which also catches a value outside the enumeration.
const char* FitName(Fit fit) {
    switch (fit) {
        case Fit::n6:
            return "n6";
        case Fit::m6:
            return "m6";
        case Fit::k6:
            break;
    }
    return "k6";
}

std::vector<TableRow> BuildRows(const TableOptions& options) {
    std::vector<TableRow> rows;
    for (const CatalogueNode& node : Catalogue()) {
        // A requested node is matched by index alone, even if its series flag is set; without a
        // request, such nodes are skipped.
        if (options.node ? node.index != *options.node : !node.series) continue;
        for (Fit fit : kFits) {
            if (options.diameterText) {
                // The text goes in as given, not compared with dMin or dMax here, giving one row
                // per fit.
                rows.push_back(Row(options, node, fit, *options.diameterText));
                continue;
            }
            // Counts from dMin, so limits of 20 and 32 would give 20, 25 and 30.
            for (std::int32_t d = node.dMin; d <= node.dMax; d += 5) {
                rows.push_back(Row(options, node, fit, std::to_string(d)));
            }
        }
    }
    return rows;
}

}  // namespace morx::table
