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

// What `item` says of each designation that the line lists for the node and d, spaced as the line.
template <typename Item>
std::string LineOfRules(std::int32_t nodeIndex, std::int32_t d, Item item) {
    std::string line;
    if (const DesignationEntry* entry = FindDesignationEntry(nodeIndex)) {
        for (const DesignationRule& rule : entry->rules)
            if (rule.diameters.Contains(d)) line.append(item(rule)).append("  ");
    }
    return line;
}

}  // namespace

std::string IsoAnalogueLine(std::int32_t nodeIndex, std::int32_t d) {
    return LineOfRules(nodeIndex, d, [d](const DesignationRule& rule) {
        const IsoAnalogue* iso = FindIsoAnalogueOfGost(rule.prefix);
        return iso ? IsoAnalogueName(*iso, d) : std::string("-");
    });
}

std::string DimensionsLine(std::int32_t nodeIndex, std::int32_t d, std::string_view separator) {
    return LineOfRules(nodeIndex, d, [d, separator](const DesignationRule& rule) {
        const auto dimensions = FindBoundaryDimensions(rule.prefix, d);
        return dimensions ? DimensionsText(*dimensions, separator) : std::string("-");
    });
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
