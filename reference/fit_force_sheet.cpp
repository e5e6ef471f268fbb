#include "reference/fit_force_sheet.h"

#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "reference/designation_table.h"
#include "reference/designations.h"
#include "reference/fit_deviations.h"

namespace morx {

namespace {

// The bearing types whose inner ring raceway has a rule: deep groove ball bearings, with one
// or two shields (GOST 7242) and open single row (GOST 8338). NTN's table also has rules for
// cylindrical and spherical roller bearings, which no second maker confirms yet (see
// DeepGrooveBallRacewayDiameter); those types stay without a formula force.
constexpr std::int32_t kDeepGrooveBallTypes[] = {1, 5};

// The type node a series belongs to: the nearest level-1 node at or above it.
std::int32_t TypeNode(std::int32_t nodeIndex) {
    const auto& nodes = Catalogue();
    for (std::int32_t i = nodeIndex; i >= 0; --i) {
        if (nodes[static_cast<std::size_t>(i)].level == 1) return i;
    }
    return -1;
}

}  // namespace

bool HasRacewayRule(std::int32_t nodeIndex) {
    if (nodeIndex < 0 || nodeIndex >= kCatalogueSize) return false;
    const std::int32_t type = TypeNode(nodeIndex);
    for (std::int32_t deepGroove : kDeepGrooveBallTypes) {
        if (type == deepGroove) return true;
    }
    return false;
}

FitForceSheet BuildFitForceSheet(const MainState& state) {
    FitForceSheet sheet;
    sheet.node = state.NodeIndex;
    sheet.d = DiameterValue(state);
    sheet.fit = state.SelectedFit;
    if (IsCategoryNode(sheet.node) || sheet.node < 0 || sheet.node >= kCatalogueSize) return sheet;
    if (DiameterFault(state, sheet.d)) {
        sheet.choice = SheetChoice::InvalidDiameter;
        return sheet;
    }
    sheet.choice = SheetChoice::Ready;
    sheet.shaft = ShaftDeviation(sheet.d, sheet.fit);
    sheet.bore = fitforce::NormalBoreDeviation(sheet.d);
    if (sheet.shaft && sheet.bore) {
        sheet.interferenceUm = fitforce::FitInterference(*sheet.shaft, *sheet.bore);
        sheet.effectiveInterferenceUm = fitforce::EffectiveInterference(*sheet.interferenceUm);
    }
    sheet.racewayRule = HasRacewayRule(sheet.node);
    const DesignationEntry* entry = FindDesignationEntry(sheet.node);
    if (!entry) return sheet;
    const std::string code = BoreCode(sheet.d);
    for (const DesignationRule& rule : entry->rules) {
        if (!rule.diameters.Contains(sheet.d)) continue;
        SheetBearing bearing{
            std::string(rule.prefix) + code, FindBoundaryDimensions(rule.prefix, sheet.d), {}};
        if (bearing.dimensions && sheet.racewayRule && sheet.shaft) {
            const double raceway =
                fitforce::DeepGrooveBallRacewayDiameter(bearing.dimensions->d, bearing.dimensions->D);
            bearing.estimate = fitforce::EstimateFitForce(bearing.dimensions->d, bearing.dimensions->B,
                                                          raceway, *sheet.shaft);
        }
        sheet.bearings.push_back(std::move(bearing));
    }
    return sheet;
}

const SheetBearing* FirstEstimatedBearing(const FitForceSheet& sheet) {
    for (const SheetBearing& bearing : sheet.bearings) {
        if (bearing.estimate) return &bearing;
    }
    return nullptr;
}

}  // namespace morx
