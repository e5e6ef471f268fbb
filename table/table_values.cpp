#include "table_values.h"

#include <string>
#include <string_view>

#include "calc/catalogue.h"
#include "calc/result_texts.h"
#include "line_batch.h"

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
    LineBatch lines(out);
    ForEachRow(options, [&lines](const TableRow& row) {
        const CatalogueNode& node = Catalogue()[static_cast<std::size_t>(row.node)];
        lines.AddLine(NodeNumber(row.node).text(), TypeCaption(node), node.caption, FitName(row.fit),
                      row.diameter, row.forceText, PullerValue(row.pullerText));
    });
    lines.Flush();
}

}  // namespace morx::table
