#include "table_rows.h"

#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "reference/designations.h"

namespace morx::table {

namespace {

// Fills `row` for the node, fit and field text; its texts keep their buffers.
void FillRow(TableRow& row, const TableOptions& options, const CatalogueNode& node, Fit fit,
             const std::string& text) {
    MainState state = Selection(options, node, fit, text);
    row.node = node.index;
    row.fit = fit;
    row.diameter = text;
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
        row.iso = IsoAnalogueLine(state.NodeIndex, DiameterValue(state));
        row.dimensions = DimensionsLine(state.NodeIndex, DiameterValue(state), options.separator);
    }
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

void ForEachRow(const TableOptions& options, const std::function<void(const TableRow&)>& take) {
    TableRow row{};
    std::string text;
    for (const CatalogueNode& node : Catalogue()) {
        if (options.node ? node.index != *options.node : !node.series) continue;
        for (Fit fit : kFits) {
            if (options.diameterText) {
                FillRow(row, options, node, fit, *options.diameterText);
                take(row);
                continue;
            }
            for (std::int32_t d = node.dMin; d <= node.dMax; d += 5) {
                text = std::to_string(d);
                FillRow(row, options, node, fit, text);
                take(row);
            }
        }
    }
}

std::vector<TableRow> BuildRows(const TableOptions& options) {
    std::vector<TableRow> rows;
    ForEachRow(options, [&rows](const TableRow& row) { rows.push_back(row); });
    return rows;
}

}  // namespace morx::table
