#include "reference/designations.h"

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

}  // namespace

void AppendIsoAnalogueLine(std::string& line, std::int32_t nodeIndex, std::int32_t d) {
    AppendLineOfRules(line, nodeIndex, d, [d](std::string& line, const DesignationRule& rule) {
        if (const IsoAnalogue* iso = FindIsoAnalogueOfGost(rule.prefix)) {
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

void RefreshDesignations(MainState& state) {
    const std::int32_t d = DiameterValue(state);
    state.Label3Hint.clear();
    state.Label3Caption.clear();
    if (const DesignationEntry* entry = FindDesignationEntry(state.NodeIndex)) {
        state.Label3Hint = entry->standard;  // also when no designation exists for d
        const std::string code = BoreCode(d);
        for (const DesignationRule& rule : entry->rules) {
            if (rule.diameters.Contains(d)) state.Label3Caption.append(rule.prefix).append(code).append("  ");
        }
    }
    if (state.Label3Caption.empty()) state.Label3Caption = kDesignationPlaceholder;
}

}  // namespace morx
