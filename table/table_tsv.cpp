#include "table_tsv.h"

#include <string>

#include "reference/fit_deviations.h"

namespace morx::table {

void WriteTsv(std::ostream& out, const TableOptions& options) {
    const bool designations = options.designations;
    out << "node\tfit\td\tforce\tpuller" << (designations ? "\tdesignations\tgost\tiso\tdimensions" : "")
        << '\n';
    std::string line;  // one write per row, from one buffer
    ForEachRow(options, [&](const TableRow& row) {
        line.assign(std::to_string(row.node)).append(1, '\t').append(FitName(row.fit)).append(1, '\t');
        line.append(row.diameter).append(1, '\t').append(row.force).append(1, '\t').append(row.puller);
        if (designations) {
            line.append(1, '\t').append(row.designations).append(1, '\t').append(row.gost);
            line.append(1, '\t').append(row.iso).append(1, '\t').append(row.dimensions);
        }
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    });
}

bool WriteHints(std::ostream& out, std::int32_t d) {
    const auto* hints = FitDeviationHints(d);
    if (!hints) return false;
    for (int fit = 0; fit < 3; ++fit) out << (fit ? "\t" : "") << (*hints)[fit];
    out << '\n';
    return true;
}

}  // namespace morx::table
