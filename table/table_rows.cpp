#include "table_rows.h"

#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "reference/designations.h"

namespace morx::table {

namespace {

// Fills `row` from the window's state after a selection and a typed text: the result line
// of each mode. The row's texts keep their buffers, and so do the state's, when one state
// serves every text of a node and fit.
void FillResults(TableRow& row, MainState& state) {
    row.node = state.NodeIndex;
    row.fit = state.SelectedFit;
    row.diameter = state.SpinEdit1Text;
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
}

// The designation line of the state's node and diameter, its hint, the ISO analogues and the
// dimensions: the fit plays no part in them.
void FillDesignations(TableRow& row, const TableOptions& options, MainState& state) {
    RefreshDesignations(state);
    row.designations = state.Label3Caption;
    row.gost = state.Label3Hint;
    const std::int32_t d = DiameterValue(state);
    row.iso = IsoAnalogueLine(state.NodeIndex, d);
    row.dimensions = DimensionsLine(state.NodeIndex, d, options.separator);
}

// The designation columns of one diameter, kept for the fits after the first.
struct DesignationColumns {
    std::string designations, gost, iso, dimensions;
};

// Copies between strings that keep their buffers: once the longest texts were seen, no
// copy allocates.
void KeepDesignations(DesignationColumns& kept, const TableRow& row) {
    kept.designations = row.designations;
    kept.gost = row.gost;
    kept.iso = row.iso;
    kept.dimensions = row.dimensions;
}

void CopyDesignations(TableRow& row, const DesignationColumns& kept) {
    row.designations = kept.designations;
    row.gost = kept.gost;
    row.iso = kept.iso;
    row.dimensions = kept.dimensions;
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
    // The designation columns of each diameter, made at the first fit and taken again at the
    // others: the same for every fit, and most of the work of a table with them. The entries
    // and their buffers serve node after node; the first `kept` hold this node's diameters.
    std::vector<DesignationColumns> byDiameter;
    std::size_t kept = 0;
    for (const CatalogueNode& node : Catalogue()) {
        if (options.node ? node.index != *options.node : !node.series) continue;
        kept = 0;
        for (Fit fit : kFits) {
            // One selection per node and fit, as in the window: only the typed text changes.
            MainState state = Selection(options, node, fit, options.diameterText.value_or(std::string()));
            if (options.diameterText) {
                FillResults(row, state);
                if (options.designations) FillDesignations(row, options, state);
                take(row);
                continue;
            }
            std::size_t at = 0;
            for (std::int32_t d = node.dMin; d <= node.dMax; d += 5, ++at) {
                state.SpinEdit1Text = std::to_string(d);
                FillResults(row, state);
                if (options.designations) {
                    if (at == kept) {
                        FillDesignations(row, options, state);
                        if (kept == byDiameter.size()) byDiameter.emplace_back();
                        KeepDesignations(byDiameter[kept++], row);
                    } else {
                        CopyDesignations(row, byDiameter[at]);
                    }
                }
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
