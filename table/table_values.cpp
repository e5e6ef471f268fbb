#include "table_values.h"

#include <string_view>

#include "calc/catalogue.h"
#include "calc/result_texts.h"
#include "formula_columns.h"

namespace morx::table {

namespace {

// The puller step leaves a capacity or one of its verdicts in PullerText.
std::string_view PullerValue(const std::string& pullerText) {
    if (pullerText == kHydraulicVerdict) return "hydraulic";
    if (pullerText == kPullerNotDetermined) return {};
    return pullerText;
}

}  // namespace

void WriteValues(std::ostream& out, const TableOptions& options) {
    out << "node\ttype\tseries\tfit\td\tforce_t\tpuller_t";
    if (options.formula) WriteFormulaHeader(out);
    out << '\n';
    ForEachRow(options, [&out, &options](const TableRow& row) {
        const CatalogueNode& node = Catalogue()[static_cast<std::size_t>(row.node)];
        out << row.node << '\t' << TypeCaption(node) << '\t' << node.caption << '\t' << FitName(row.fit)
            << '\t' << row.diameter << '\t' << row.forceText << '\t' << PullerValue(row.pullerText);
        if (options.formula)
            WriteFormulaColumns(out, FormulaFor(Selection(options, node, row.fit, row.diameter)));
        out << '\n';
    });
}

}  // namespace morx::table
