#include "table_tsv.h"

#include <string>

#include "line_batch.h"
#include "reference/fit_deviations.h"

namespace morx::table {

void WriteTsv(std::ostream& out, const TableOptions& options) {
    const bool designations = options.designations;
    out << "node\tfit\td\tforce\tpuller" << (designations ? "\tdesignations\tgost\tiso\tdimensions" : "")
        << '\n';
    LineBatch lines(out);
    LeadingColumns leading;
    ForEachRow(options, [&](const RowView& row) {
        if (leading.Change(row)) leading.Set(NodeNumber(row.node).text(), FitName(row.fit));
        if (designations) {
            lines.AddLine(leading.text(), row.diameter, row.force, row.puller, row.designationColumns);
        } else {
            lines.AddLine(leading.text(), row.diameter, row.force, row.puller);
        }
    });
    lines.Flush();
}

bool WriteHints(std::ostream& out, std::int32_t d) {
    const auto* hints = FitDeviationHints(d);
    if (!hints) return false;
    for (int fit = 0; fit < 3; ++fit) out << (fit ? "\t" : "") << (*hints)[fit];
    out << '\n';
    return true;
}

}  // namespace morx::table
