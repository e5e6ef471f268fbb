/*
 * Prints finished rows, or one line of fit hints, as tab-separated text with fields written
 * unescaped.
 */
#include "table_tsv.h"

#include "reference/fit_deviations.h"

namespace morx::table {

void WriteTsv(std::ostream& out, const std::vector<TableRow>& rows, bool designations) {
    out << "node\tfit\td\tforce\tpuller" << (designations ? "\tdesignations\tgost" : "") << '\n';
    for (const TableRow& row : rows) {
        out << row.node << '\t' << FitName(row.fit) << '\t' << row.diameter << '\t' << row.force << '\t'
            << row.puller;
        // Must follow the same flag as the header, or columns and names stop matching.
        if (designations) out << '\t' << row.designations << '\t' << row.gost;
        out << '\n';
    }
}

void WriteHints(std::ostream& out, std::int32_t d) {
    const auto* hints = FitDeviationHints(d);
    // With null hints the two tabs remain, so the line still has three fields.
    for (int fit = 0; fit < 3; ++fit) out << (fit ? "\t" : "") << (hints ? (*hints)[fit] : "");
    out << '\n';
}

}  // namespace morx::table
