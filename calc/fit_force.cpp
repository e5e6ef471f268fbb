#include "calc/fit_force.h"

#include <algorithm>
#include <numbers>

#include "calc/fit_force_constants.h"

namespace morx::fitforce {

std::optional<Deviation> NormalBoreDeviation(double d) {
    for (const BoreToleranceRow& row : kNormalBoreTolerance) {
        if (d > row.over && d <= row.upTo) return Deviation{0, row.lowerUm};
    }
    return std::nullopt;
}

Band FitInterference(Deviation shaft, Deviation bore) {
    return {static_cast<double>(shaft.lowerUm - bore.upperUm),
            static_cast<double>(shaft.upperUm - bore.lowerUm)};
}

Band EffectiveInterference(Band apparentUm) {
    return {std::max(0.0, apparentUm.min - kGroundShaftSmoothingMaxUm),
            std::max(0.0, apparentUm.max - kGroundShaftSmoothingMinUm)};
}

double DeepGrooveBallRacewayDiameter(double d, double D) { return (4.0 * d + D) / 5.0; }

double FitPressureMPa(double effectiveInterferenceUm, double d, double racewayDiameter) {
    const double ratio = d / racewayDiameter;
    return kSteelModulusMPa / 2.0 * (effectiveInterferenceUm / 1000.0 / d) * (1.0 - ratio * ratio);
}

double PressOffForceN(double pressureMPa, double d, double B) {
    return kPullOffFriction * pressureMPa * std::numbers::pi * d * B;
}

double TonnesForce(double newtons) { return newtons / kNewtonsPerTonneForce; }

std::optional<FitForceEstimate> EstimateFitForce(double d, double B, double racewayDiameter,
                                                 Deviation shaft) {
    const std::optional<Deviation> bore = NormalBoreDeviation(d);
    if (!bore) return std::nullopt;
    FitForceEstimate estimate{};
    estimate.interferenceUm = FitInterference(shaft, *bore);
    estimate.effectiveInterferenceUm = EffectiveInterference(estimate.interferenceUm);
    estimate.racewayDiameter = racewayDiameter;
    estimate.pressureMPa = {FitPressureMPa(estimate.effectiveInterferenceUm.min, d, racewayDiameter),
                            FitPressureMPa(estimate.effectiveInterferenceUm.max, d, racewayDiameter)};
    estimate.forceT = {TonnesForce(PressOffForceN(estimate.pressureMPa.min, d, B)),
                       TonnesForce(PressOffForceN(estimate.pressureMPa.max, d, B))};
    return estimate;
}

}  // namespace morx::fitforce
