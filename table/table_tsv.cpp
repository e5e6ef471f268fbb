#include "table_tsv.h"

#include <string>

#include "line_batch.h"
#include "reference/fit_deviations.h"

namespace morx::table {

void WriteTsv(std::ostream& out, const TableOptions& options) {
    const bool designations = options.designations;
    out << "node\tfit\td\tforce\tpuller" << (designations ? "\tdesignations\tgost\tiso" : "") << '\n';
    LineBatch lines(out);
    ForEachRow(options, [&](const TableRow& row) {
        std::string& line = lines.text();
        line.append(std::to_string(row.node)).append(1, '\t').append(FitName(row.fit)).append(1, '\t');
        line.append(row.diameter).append(1, '\t').append(row.force).append(1, '\t').append(row.puller);
        if (designations) {
            line.append(1, '\t').append(row.designations).append(1, '\t').append(row.gost);
            line.append(1, '\t').append(row.iso);
        }
        lines.EndLine();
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
