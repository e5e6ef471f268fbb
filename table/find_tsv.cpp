#include "find_tsv.h"

#include "calc/catalogue.h"
#include "reference/designation_table.h"

namespace morx::table {

void WriteMatches(std::ostream& out, const std::vector<DesignationMatch>& matches) {
    out << "designation\tnode\td\ttype\tseries\tgost\tin_range\n";
    for (const DesignationMatch& match : matches) {
        out << match.designation << '\t' << match.node << '\t' << match.d << '\t'
            << TypeCaption(Catalogue()[match.node]) << '\t' << Catalogue()[match.node].caption << '\t'
            << FindDesignationEntry(match.node)->standard << '\t' << (match.inRange ? 1 : 0) << '\n';
    }
}

}  // namespace morx::table
