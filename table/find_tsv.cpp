#include "find_tsv.h"

#include "calc/catalogue.h"
#include "reference/designation_table.h"
#include "reference/measured_size.h"

namespace morx::table {

namespace {

const char* ReadAs(const DesignationMatch& match) {
    if (match.onlyBegins) return "prefix";
    switch (match.readAs) {
        case MarkingSystem::Gost:
            return "gost";
        case MarkingSystem::Iso:
            return "iso";
        case MarkingSystem::Size:
            return "size";
    }
    return "";
}

std::string Millimetres(double value, std::string_view separator) {
    return value > 0 ? MillimetresText(Micrometres(value), separator) : std::string();
}

}  // namespace

void WriteMatches(std::ostream& out, const std::vector<DesignationMatch>& matches,
                  std::string_view separator) {
    out << "designation\tnode\td\ttype\tseries\tgost\tin_range\tiso\tread_as\tset_aside\tD\tB\tT\n";
    for (const DesignationMatch& match : matches) {
        out << match.designation << '\t' << match.node << '\t' << match.d << '\t'
            << TypeCaption(Catalogue()[match.node]) << '\t' << Catalogue()[match.node].caption << '\t'
            << FindDesignationEntry(match.node)->standard << '\t' << (match.inRange ? 1 : 0) << '\t'
            << match.iso << '\t' << ReadAs(match) << '\t' << match.setAside;
        const BoundaryDimensions none{0, 0, 0};
        const BoundaryDimensions& size = match.dimensions ? *match.dimensions : none;
        out << '\t' << Millimetres(size.D, separator) << '\t' << Millimetres(size.B, separator) << '\t'
            << Millimetres(size.T, separator) << '\n';
    }
}

}  // namespace morx::table
