#pragma once
// The constants of the interference-fit estimate of the dismounting force, each with the
// handbook or standard it comes from. Nothing else of the estimate is a number of its own.

#include <array>

namespace morx::fitforce {

// Young's modulus of bearing steel and of a steel shaft, MPa: E = 208 000 MPa in the fit
// pressure equations of NTN, "Ball and Roller Bearings", 17.4 "Fitting surface pressure",
// Table 17.4.1, used with the same value in the NTN-based press-off calculation sheet of
// mechanical-engineer48.com ("Calculation Sheet for Press-in and Pull-out Forces").
inline constexpr double kSteelModulusMPa = 208000.0;

// Sliding friction coefficient for pulling an inner ring off a cylindrical shaft: 0.18
// (0.12 for pressing it on): NTN, "Ball and Roller Bearings", Table 17.6.1 "Press fit and
// pullout sliding friction coefficient", with Kd = mu * P * pi * d * B (17.1).
inline constexpr double kPullOffFriction = 0.18;

// The interference lost by smoothing of the mating surfaces when the ring is pressed on a
// ground shaft, um: 1.0 to 2.5 (lathed shafts 5.0 to 7.0): NTN, "Ball and Roller
// Bearings", 17.4. The same order follows from the flattening rule 0.12 * (Rz1 + Rz2) of
// ISO 6336-2 as tribology-abc.com quotes it (about 1.8 um for Ra 0.5 and 1.0 um).
// The smallest interference loses the most, the largest the least.
inline constexpr double kGroundShaftSmoothingMinUm = 1.0;
inline constexpr double kGroundShaftSmoothingMaxUm = 2.5;

// One tonne-force: 1000 kg times standard gravity 9.80665 m/s^2 (CGPM 1901), in newtons.
inline constexpr double kNewtonsPerTonneForce = 9806.65;

// Mean bore diameter deviation of a single plane, Normal tolerance class (ISO 492; GOST 520
// class 0), of radial bearings other than tapered roller bearings: the upper deviation is 0
// and the lower one as below, um, for d over `over` up to and including `upTo`, mm. Both
// NTN's rolling bearings handbook, Table 5.1 "Tolerance for radial bearings (except tapered
// roller bearings)", class 0, and SKF, "Rolling bearings", Table 16 "Shaft tolerances and
// resultant fits", column tΔdmp (in finer steps of d), give every row.
struct BoreToleranceRow {
    double over, upTo;  // mm
    int lowerUm;
};

// clang-format off
inline constexpr std::array<BoreToleranceRow, 17> kNormalBoreTolerance = {{
    // over   up to   lower, um
    {   2.5,    10,     -8},
    {  10,      18,     -8},
    {  18,      30,    -10},
    {  30,      50,    -12},
    {  50,      80,    -15},
    {  80,     120,    -20},
    { 120,     180,    -25},
    { 180,     250,    -30},
    { 250,     315,    -35},
    { 315,     400,    -40},
    { 400,     500,    -45},
    { 500,     630,    -50},
    { 630,     800,    -75},
    { 800,    1000,   -100},
    {1000,    1250,   -125},
    {1250,    1600,   -160},
    {1600,    2000,   -200},
}};
// clang-format on

}  // namespace morx::fitforce
