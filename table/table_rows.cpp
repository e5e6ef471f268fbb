#include "table_rows.h"

#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "reference/designations.h"

namespace morx::table {

namespace {

// A digit before the others, when the carry runs past the first, as from 95 to 100: a few
// times in a whole table, and kept out of the step itself, which then saves no registers.
[[gnu::noinline]] void PrependOne(std::string& digits) { digits.insert(0, 1, '1'); }

// The diameter field's text, a whole number of no sign, stepped on by 5 as the spin box steps:
// its digits changed in place, carried as on paper, with no conversion of the number. The last
// digit takes the 5; a carry adds 1 to the digit before it, where a 9 becomes 0 and carries on.
void StepOn(std::string& digits) {
    char* const first = digits.data();
    char* digit = first + digits.size();
    if (digit == first) return;
    if (*--digit < '5') {
        *digit += 5;
        return;
    }
    *digit -= 5;
    while (digit != first) {
        if (*--digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    PrependOne(digits);
}

// The two modes' states of a node and fit, as in the window: only the typed text changes
// from row to row. Each mode keeps its own result texts, so that a row is read from them in
// place, and their buffers serve row after row, node after node.
struct ModeStates {
    MainState force, puller;

    // Both states as a fresh selection of the node and fit leaves them, their texts' buffers kept.
    void Select(const TableOptions& options, const CatalogueNode& node, Fit fit, const std::string& text) {
        force = Selection(options, node, fit, text);
        puller = force;
        force.N15Checked = false;
        force.N16Checked = true;
        puller.N15Checked = true;
        puller.N16Checked = false;
    }

    // The diameter field of both modes stepped on by 5.
    void StepDiameter() {
        StepOn(force.SpinEdit1Text);
        StepOn(puller.SpinEdit1Text);
    }
    // The Result command in both modes for the text the field holds, and the row's result columns.
    void Run(RowView& row) {
        ResultCommand(force);
        ResultCommand(puller);
        row.node = force.NodeIndex;
        row.fit = force.SelectedFit;
        row.diameter = force.SpinEdit1Text;
        row.force = force.Label1Caption;
        row.forceText = force.ForceText;
        row.puller = puller.Label1Caption;
        row.pullerText = puller.PullerText;
    }
};

// The designation columns of one diameter: the designation line of the node and diameter d,
// its hint, the ISO analogues and the dimensions. The fit plays no part in them. They are
// written one after the other with a tab between, as a line holds them, so that a line copies
// them as one text.
class DesignationColumns {
public:
    void Fill(const TableOptions& options, std::int32_t node, std::int32_t d) {
        text_.clear();
        AppendDesignationLine(text_, node, d);
        ends_[0] = text_.size();
        text_.append(1, '\t').append(DesignationHint(node));
        ends_[1] = text_.size();
        AppendIsoAnalogueLine(text_ += '\t', node, d);
        ends_[2] = text_.size();
        AppendDimensionsLine(text_ += '\t', node, d, options.separator);
    }

    void Show(RowView& row) const {
        const std::string_view text = text_;
        row.designationColumns = text;
        row.designations = text.substr(0, ends_[0]);
        row.gost = text.substr(ends_[0] + 1, ends_[1] - ends_[0] - 1);
        row.iso = text.substr(ends_[1] + 1, ends_[2] - ends_[1] - 1);
        row.dimensions = text.substr(ends_[2] + 1);
    }

private:
    std::string text_;
    std::size_t ends_[3] = {};  // where the first three columns end
};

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

void ForEachRow(const TableOptions& options, const std::function<void(const RowView&)>& take) {
    RowView row{};
    // The designation columns of each diameter, made at the first fit and shown again at the
    // others: the same for every fit, and most of the work of a table with them. The entries
    // and their buffers serve node after node; the first `kept` hold this node's diameters.
    std::vector<DesignationColumns> byDiameter;
    std::size_t kept = 0;
    ModeStates states;
    for (const CatalogueNode& node : Catalogue()) {
        if (options.node ? node.index != *options.node : !node.series) continue;
        kept = 0;
        for (Fit fit : kFits) {
            states.Select(options, node, fit, options.diameterText.value_or(std::to_string(node.dMin)));
            if (options.diameterText) {
                states.Run(row);
                DesignationColumns columns;
                if (options.designations) {
                    columns.Fill(options, node.index, DiameterValue(states.force));
                    columns.Show(row);
                }
                take(row);
                continue;
            }
            std::size_t at = 0;
            for (std::int32_t d = node.dMin; d <= node.dMax; d += 5, ++at) {
                if (at != 0) states.StepDiameter();
                states.Run(row);
                if (options.designations) {
                    if (at == kept) {
                        if (kept == byDiameter.size()) byDiameter.emplace_back();
                        byDiameter[kept++].Fill(options, node.index, d);
                    }
                    byDiameter[at].Show(row);
                }
                take(row);
            }
        }
    }
}

std::vector<TableRow> BuildRows(const TableOptions& options) {
    std::vector<TableRow> rows;
    ForEachRow(options, [&rows](const RowView& row) {
        rows.push_back({row.node, row.fit, std::string(row.diameter), std::string(row.force),
                        std::string(row.puller), std::string(row.forceText), std::string(row.pullerText),
                        std::string(row.designations), std::string(row.gost), std::string(row.iso),
                        std::string(row.dimensions)});
    });
    return rows;
}

}  // namespace morx::table
