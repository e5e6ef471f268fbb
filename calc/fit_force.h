#pragma once
// What the physics of the interference fit gives for the force that pulls an inner ring off
// a solid steel shaft, beside the table's straight line: the interference from the shaft's
// and the bore's deviations, the fit pressure of a thick ring on a solid shaft, and the
// friction force over the bore. Plain numbers in, plain numbers out; constants in
// fit_force_constants.h.

#include <cstdint>
#include <optional>

namespace morx::fitforce {

struct Deviation {  // upper and lower deviation from the nominal diameter, um
    int upperUm, lowerUm;
};

struct Band {  // from - to
    double min, max;
};

// The bore's deviation of a Normal class bearing for d, mm; nullopt outside the table.
std::optional<Deviation> NormalBoreDeviation(double d);

// Apparent interference, um: the smallest when the smallest shaft meets the largest bore
// (shaft lower - bore upper), the largest when the largest shaft meets the smallest bore
// (shaft upper - bore lower).
Band FitInterference(Deviation shaft, Deviation bore);

// The interference left after the ground shaft's surfaces have been smoothed; never below 0.
Band EffectiveInterference(Band apparentUm);

// Mean raceway (outside) diameter of a deep groove ball bearing's inner ring from d and D:
// (4d + D) / 5 (NTN, "Ball and Roller Bearings", CAT. NO. 2202, Table 17.4.2 "Average
// groove diameter", row "Deep groove ball bearings, all types"; HCH, "Fitting surface
// pressure", the same table in NTN's words, its deep groove row only). Neither carries a
// factor: the 1.05 * (4d + D) / 5 of one calculation sheet built on NTN's and NSK's handbooks
// is not NTN's rule, and no maker's table with the factor was found, so the rule stays as
// NTN prints it. The same NTN table gives (3d + D) / 4 for cylindrical roller bearings
// (double rib types) and (2d + D) / 3 for spherical roller bearings; no maker independent of
// NTN was found to confirm either, so roller bearings get no rule, and neither do the types
// the table does not name (self-aligning and angular-contact ball, tapered and needle roller).
double DeepGrooveBallRacewayDiameter(double d, double D);

// Fit pressure of an inner ring on a solid steel shaft, MPa:
// p = (E / 2) * (Δd_eff / d) * (1 - (d / Di)^2), the ring a thick cylinder of outside
// diameter Di and both parts of the same steel (NTN, Table 17.4.1).
double FitPressureMPa(double effectiveInterferenceUm, double d, double racewayDiameter);

// Press-off force, N: K = mu * p * pi * d * B, the friction over the whole bore (NTN, 17.6).
double PressOffForceN(double pressureMPa, double d, double B);

double TonnesForce(double newtons);

struct FitForceEstimate {
    Band interferenceUm;           // apparent
    Band effectiveInterferenceUm;  // after smoothing
    double racewayDiameter;        // Di, mm
    Band pressureMPa;
    Band forceT;  // tonnes-force
};

// The whole estimate for a bearing of bore d and width B (mm) whose
// inner ring raceway is Di, on a shaft with the given deviations; nullopt when the bore
// has no Normal tolerance row.
std::optional<FitForceEstimate> EstimateFitForce(double d, double B, double racewayDiameter, Deviation shaft);

}  // namespace morx::fitforce
