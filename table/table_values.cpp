#include "table_values.h"

#include <sstream>
#include <string>
#include <string_view>

#include "calc/catalogue.h"
#include "calc/result_texts.h"
#include "formula_columns.h"
#include "line_batch.h"

namespace morx::table {

namespace {

// The puller step leaves a capacity or one of its verdicts in PullerText.
std::string_view PullerValue(std::string_view pullerText) {
    static constexpr std::string_view hydraulic = kHydraulicVerdict, notDetermined = kPullerNotDetermined;
    if (pullerText == hydraulic) return "hydraulic";
    if (pullerText == notDetermined) return {};
    return pullerText;
}

}  // namespace

void WriteValues(std::ostream& out, const TableOptions& options) {
    out << "node\ttype\tseries\tfit\td\tforce_t\tpuller_t";
    if (options.formula) WriteFormulaHeader(out);
    out << '\n';
    LineBatch lines(out);
    std::ostringstream formula;  // the estimate's columns, each after a tab
    std::string pullerAndFormula;
    LeadingColumns leading;
    ForEachRow(options, [&](const RowView& row) {
        const CatalogueNode& node = Catalogue()[static_cast<std::size_t>(row.node)];
        if (leading.Change(row))
            leading.Set(NodeNumber(row.node).text(), TypeCaption(node), node.caption, FitName(row.fit));
        std::string_view last = PullerValue(row.pullerText);
        if (options.formula) {
            formula.str({});
            WriteFormulaColumns(formula,
                                FormulaFor(Selection(options, node, row.fit, std::string(row.diameter))));
            last = pullerAndFormula.assign(last).append(formula.view());
        }
        lines.AddLine(leading.text(), row.diameter, row.forceText, last);
    });
    lines.Flush();
}

}  // namespace morx::table
