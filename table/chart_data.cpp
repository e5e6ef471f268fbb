#include "chart_data.h"

#include "calc/catalogue.h"
#include "calc/fixed_format.h"
#include "calc/force_model.h"
#include "calc/puller_selection.h"
#include "calc/result_texts.h"
#include "formula_columns.h"
#include "reference/designations.h"
#include "table_rows.h"

namespace morx::table {

namespace {

std::string ParentCaption(const CatalogueNode& node) {
    const auto& nodes = Catalogue();
    for (std::int32_t i = node.index - 1; i >= 0; --i) {
        if (nodes[i].level < node.level) return nodes[i].caption;
    }
    return {};
}

// The designation line holds each designation followed by two spaces; a bore code from 500 mm
// up (" / 500") has single spaces only, so it stays with its prefix.
std::vector<std::string> SplitDesignationLine(const std::string& line) {
    std::vector<std::string> designations;
    if (line == kDesignationPlaceholder) return designations;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = line.find("  ", start);
        designations.push_back(line.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return designations;
}

PullerChoice Classify(const std::string& text, const std::vector<ChartCapacity>& capacities) {
    if (text == kHydraulicVerdict) return {PullerChoice::Kind::hydraulic, text, -1};
    for (std::size_t k = 0; k < capacities.size(); ++k) {
        if (capacities[k].text == text) return {PullerChoice::Kind::capacity, text, static_cast<int>(k)};
    }
    return {PullerChoice::Kind::notDetermined, text, -1};
}

}  // namespace

ChartData GatherChartData(const TableOptions& options, std::int32_t nodeIndex) {
    const CatalogueNode& node = Catalogue().at(static_cast<std::size_t>(nodeIndex));
    MainState state = Selection(options, node, Fit::n6, std::to_string(node.dMin));

    ChartData data{node.index, node.caption, ParentCaption(node), {}, state.StandardSeries, {}, {}, {}, {}};
    for (int k = 0; k < state.PullerCount; ++k) {
        data.capacities.push_back(
            {state.PullerSeries[k].value(), FormatCapacity(state.PullerSeries[k], state.DecimalSeparator)});
    }
    for (std::int32_t d = node.dMin; d <= node.dMax; d += 5) {
        data.diameters.push_back(d);
        state.SpinEdit1Text = std::to_string(d);
        RefreshDesignations(state);
        data.designations.push_back(SplitDesignationLine(state.Label3Caption));
        data.gost = state.Label3Hint;
    }
    for (std::size_t f = 0; f < kFits.size(); ++f) {
        FitColumn& column = data.fits[f];
        column.fit = state.SelectedFit = kFits[f];
        for (std::int32_t d : data.diameters) {
            CalculateForce(state, d);
            column.force.push_back(state.ForceValue.value());
            SelectPuller(state, d);
            column.pullers.push_back(Classify(state.PullerText, data.capacities));
            state.SpinEdit1Text = std::to_string(d);
            column.formulaT.push_back(FormulaFor(state).forceT);
        }
    }
    return data;
}

std::vector<std::int32_t> ChartNodes(const TableOptions& options) {
    std::vector<std::int32_t> nodes;
    for (const CatalogueNode& node : Catalogue()) {
        if (options.node ? node.index == *options.node : node.series) nodes.push_back(node.index);
    }
    return nodes;
}

}  // namespace morx::table
