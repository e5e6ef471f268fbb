#include "table_values.h"

#include <string_view>

#include "calc/catalogue.h"
#include "calc/result_texts.h"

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
    out << "node\ttype\tseries\tfit\td\tforce_t\tpuller_t\n";
    ForEachRow(options, [&out](const TableRow& row) {
        const CatalogueNode& node = Catalogue()[static_cast<std::size_t>(row.node)];
        out << row.node << '\t' << TypeCaption(node) << '\t' << node.caption << '\t' << FitName(row.fit)
            << '\t' << row.diameter << '\t' << row.forceText << '\t' << PullerValue(row.pullerText) << '\n';
    });
}

}  // namespace morx::table
