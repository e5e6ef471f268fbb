#include "reference/designations.h"

#include <vector>

#include "reference/boundary_dimensions.h"
#include "reference/designation_table.h"
#include "reference/iso_analogues.h"

namespace morx {

std::string BoreCode(std::int32_t d) {
    // d x 0.2 to the nearest whole number; a whole d never gives a quotient ending in .5.
    const std::int64_t wide = d;
    const std::int64_t fifth = wide >= 0 ? (wide + 2) / 5 : -((2 - wide) / 5);
    std::string code = std::to_string(d > 495 ? wide : fifth);
    if (code.size() == 1) code.insert(0, "0");
    if (code.size() == 3) code.insert(0, " / ");
    return code;
}

namespace {

// What `item` appends for each designation that the line lists for the node and d, spaced as
// the line.
template <typename Item>
void AppendLineOfRules(std::string& line, std::int32_t nodeIndex, std::int32_t d, Item item) {
    if (const DesignationEntry* entry = FindDesignationEntry(nodeIndex)) {
        for (const DesignationRule& rule : entry->rules) {
            if (!rule.diameters.Contains(d)) continue;
            item(line, rule);
            line.append("  ");
        }
    }
}

// The ISO analogue of a rule of the table, looked up once for every rule: a table with its
// designations asks for it at every diameter.
const IsoAnalogue* IsoAnalogueOfRule(const DesignationRule& rule) {
    static const std::vector<const IsoAnalogue*> byRule = [] {
        std::vector<const IsoAnalogue*> analogues;
        for (const DesignationRule& each : DesignationRules())
            analogues.push_back(FindIsoAnalogueOfGost(each.prefix));
        return analogues;
    }();
    return byRule[static_cast<std::size_t>(&rule - DesignationRules().data())];
}

}  // namespace

void AppendIsoAnalogueLine(std::string& line, std::int32_t nodeIndex, std::int32_t d) {
    AppendLineOfRules(line, nodeIndex, d, [d](std::string& line, const DesignationRule& rule) {
        if (const IsoAnalogue* iso = IsoAnalogueOfRule(rule)) {
            AppendIsoAnalogueName(line, *iso, d);
        } else {
            line += '-';
        }
    });
}

std::string IsoAnalogueLine(std::int32_t nodeIndex, std::int32_t d) {
    std::string line;
    AppendIsoAnalogueLine(line, nodeIndex, d);
    return line;
}

void AppendDimensionsLine(std::string& line, std::int32_t nodeIndex, std::int32_t d,
                          std::string_view separator) {
    AppendLineOfRules(line, nodeIndex, d, [d, separator](std::string& line, const DesignationRule& rule) {
        if (const auto dimensions = FindBoundaryDimensions(rule.prefix, d)) {
            AppendDimensionsText(line, *dimensions, separator);
        } else {
            line += '-';
        }
    });
}

std::string DimensionsLine(std::int32_t nodeIndex, std::int32_t d, std::string_view separator) {
    std::string line;
    AppendDimensionsLine(line, nodeIndex, d, separator);
    return line;
}

void AppendDesignationLine(std::string& line, std::int32_t nodeIndex, std::int32_t d) {
    const std::size_t start = line.size();
    const std::string code = BoreCode(d);
    AppendLineOfRules(line, nodeIndex, d, [&code](std::string& line, const DesignationRule& rule) {
        line.append(rule.prefix).append(code);
    });
    if (line.size() == start) line.append(kDesignationPlaceholder);
}

std::string_view DesignationHint(std::int32_t nodeIndex) {
    const DesignationEntry* entry = FindDesignationEntry(nodeIndex);
    return entry ? entry->standard : std::string_view();
}

void RefreshDesignations(MainState& state) {
    state.Label3Hint = DesignationHint(state.NodeIndex);
    state.Label3Caption.clear();
    AppendDesignationLine(state.Label3Caption, state.NodeIndex, DiameterValue(state));
}

}  // namespace morx
