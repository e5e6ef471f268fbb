#include "find_tsv.h"

#include "calc/catalogue.h"
#include "reference/designation_table.h"

namespace morx::table {

namespace {

const char* ReadAs(const DesignationMatch& match) {
    if (match.onlyBegins) return "prefix";
    return match.readAs == MarkingSystem::Gost ? "gost" : "iso";
}

}  // namespace

void WriteMatches(std::ostream& out, const std::vector<DesignationMatch>& matches) {
    out << "designation\tnode\td\ttype\tseries\tgost\tin_range\tiso\tread_as\tset_aside\n";
    for (const DesignationMatch& match : matches) {
        out << match.designation << '\t' << match.node << '\t' << match.d << '\t'
            << TypeCaption(Catalogue()[match.node]) << '\t' << Catalogue()[match.node].caption << '\t'
            << FindDesignationEntry(match.node)->standard << '\t' << (match.inRange ? 1 : 0) << '\t'
            << match.iso << '\t' << ReadAs(match) << '\t' << match.setAside << '\n';
    }
}

}  // namespace morx::table
