#include "calc/fit_force.h"

#include <gtest/gtest.h>

#include "calc/fit_force_constants.h"

namespace morx::fitforce {
namespace {

// Worked by hand with E = 208 000 MPa (E/2 = 104 000), mu = 0.18, smoothing 2.5 um off the
// smallest and 1.0 um off the largest interference, Di = (4d + D)/5, 1 t = 9806.65 N.
struct WorkedCase {
    const char* bearing;
    double d, D, B;
    Deviation shaft;    // ISO 286, um
    int boreLowerUm;    // ISO 492 Normal, upper 0
    Band interference;  // shaft lower - 0, shaft upper - bore lower
    Band effective;     // - 2.5, - 1.0
    double raceway;     // Di
    Band pressureMPa;   // 104000 * (eff/1000/d) * (1 - (d/Di)^2)
    Band forceT;        // 0.18 * p * pi * d * B / 9806.65
};

const WorkedCase kWorkedCases[] = {
    // 208 on n6: 17..45 um; 14.5..44; Di = (160 + 80)/5 = 48, 1 - (40/48)^2 = 0.305556;
    // p = 104000 * 0.0145/40 * 0.305556 = 11.519, 104000 * 0.044/40 * 0.305556 = 34.956;
    // K = 0.18 * 11.519 * pi * 40 * 18 = 4690 N = 0.478 t, 0.18 * 34.956 * 2261.9 = 14232 N = 1.451 t.
    {"208 n6", 40, 80, 18, {33, 17}, -12, {17, 45}, {14.5, 44}, 48, {11.519, 34.956}, {0.4783, 1.4513}},
    // 205 on k6: 2..25 um; 2 - 2.5 leaves nothing, 24; Di = (100 + 52)/5 = 30.4,
    // 1 - (25/30.4)^2 = 0.323710; p = 0, 104000 * 0.024/25 * 0.32371 = 32.319;
    // K = 0, 0.18 * 32.319 * pi * 25 * 15 = 6854 N = 0.699 t.
    {"205 k6", 25, 52, 15, {15, 2}, -10, {2, 25}, {0, 24}, 30.4, {0, 32.319}, {0, 0.6989}},
    // 310 on m6: 9..37 um; 6.5..36; Di = (200 + 110)/5 = 62, 1 - (50/62)^2 = 0.349636;
    // p = 104000 * 0.0065/50 * 0.349636 = 4.727, 104000 * 0.036/50 * 0.349636 = 26.181;
    // K = 0.18 * 4.727 * pi * 50 * 27 = 3609 N = 0.368 t, 19987 N = 2.038 t.
    {"310 m6", 50, 110, 27, {25, 9}, -12, {9, 37}, {6.5, 36}, 62, {4.727, 26.181}, {0.3680, 2.0381}},
    // 220 on n6: 23..65 um; 20.5..64; Di = (400 + 180)/5 = 116, 1 - (100/116)^2 = 0.256837;
    // p = 104000 * 0.0205/100 * 0.256837 = 5.476, 104000 * 0.064/100 * 0.256837 = 17.095;
    // K = 0.18 * 5.476 * pi * 100 * 34 = 10528 N = 1.074 t, 32868 N = 3.352 t.
    {"220 n6", 100, 180, 34, {45, 23}, -20, {23, 65}, {20.5, 64}, 116, {5.476, 17.095}, {1.0736, 3.3516}},
    // 500 x 720 x 100 on n6: 40..125 um (bore 0/-45 over 400 up to 500); 37.5..124;
    // Di = (2000 + 720)/5 = 544, 1 - (500/544)^2 = 0.155223;
    // p = 104000 * 0.0375/500 * 0.155223 = 1.2107, 104000 * 0.124/500 * 0.155223 = 4.0035;
    // K = 0.18 * 1.2107 * pi * 500 * 100 = 34233 N = 3.491 t, 113196 N = 11.543 t.
    {"500x720x100 n6",
     500,
     720,
     100,
     {80, 40},
     -45,
     {40, 125},
     {37.5, 124},
     544,
     {1.2107, 4.0035},
     {3.4908, 11.5428}},
};

TEST(FitForce, WorkedCases) {
    for (const WorkedCase& c : kWorkedCases) {
        SCOPED_TRACE(c.bearing);
        const std::optional<Deviation> bore = NormalBoreDeviation(c.d);
        ASSERT_TRUE(bore);
        EXPECT_EQ(bore->upperUm, 0);
        EXPECT_EQ(bore->lowerUm, c.boreLowerUm);
        const double raceway = DeepGrooveBallRacewayDiameter(c.d, c.D);
        EXPECT_DOUBLE_EQ(raceway, c.raceway);
        const std::optional<FitForceEstimate> estimate = EstimateFitForce(c.d, c.B, raceway, c.shaft);
        ASSERT_TRUE(estimate);
        EXPECT_DOUBLE_EQ(estimate->interferenceUm.min, c.interference.min);
        EXPECT_DOUBLE_EQ(estimate->interferenceUm.max, c.interference.max);
        EXPECT_DOUBLE_EQ(estimate->effectiveInterferenceUm.min, c.effective.min);
        EXPECT_DOUBLE_EQ(estimate->effectiveInterferenceUm.max, c.effective.max);
        EXPECT_NEAR(estimate->pressureMPa.min, c.pressureMPa.min, 5e-4);
        EXPECT_NEAR(estimate->pressureMPa.max, c.pressureMPa.max, 5e-4);
        EXPECT_NEAR(estimate->forceT.min, c.forceT.min, 5e-5);
        EXPECT_NEAR(estimate->forceT.max, c.forceT.max, 5e-5);
    }
}

// Each step of the Normal tolerance takes its upper bound and not its lower one, as ISO 286's
// steps do; the table reaches past the catalogue's largest bore, 950 mm.
TEST(FitForce, BoreToleranceSteps) {
    const struct {
        double d;
        int lowerUm;
    } steps[] = {{10, -8},   {18, -8},   {20, -10},   {30, -10},   {35, -12},   {50, -12},
                 {55, -15},  {120, -20}, {125, -25},  {500, -45},  {505, -50},  {630, -50},
                 {635, -75}, {800, -75}, {805, -100}, {950, -100}, {995, -100}, {2000, -200}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.d);
        const std::optional<Deviation> bore = NormalBoreDeviation(step.d);
        ASSERT_TRUE(bore);
        EXPECT_EQ(bore->lowerUm, step.lowerUm);
    }
    EXPECT_FALSE(NormalBoreDeviation(2.5));
    EXPECT_FALSE(NormalBoreDeviation(2005));
    EXPECT_FALSE(EstimateFitForce(2005, 100, 2100, {0, 0}));
}

// The table's rows follow one another without a gap or an overlap.
TEST(FitForce, BoreToleranceRowsJoin) {
    for (std::size_t row = 1; row < kNormalBoreTolerance.size(); ++row)
        EXPECT_EQ(kNormalBoreTolerance[row].over, kNormalBoreTolerance[row - 1].upTo) << row;
}

// A transition fit that can come out loose has no interference left to hold the ring at its
// loose end; the estimate's band then starts at zero rather than at a negative pressure.
TEST(FitForce, LooseEndGivesZeroForce) {
    const Band apparent = FitInterference({+5, -3}, {0, -8});  // shaft lower -3 meets bore upper 0
    EXPECT_DOUBLE_EQ(apparent.min, -3);
    EXPECT_DOUBLE_EQ(apparent.max, 13);
    const Band effective = EffectiveInterference(apparent);
    EXPECT_DOUBLE_EQ(effective.min, 0);
    EXPECT_DOUBLE_EQ(effective.max, 12);
    EXPECT_DOUBLE_EQ(FitPressureMPa(effective.min, 20, 24), 0);
}

// The force is linear in the pressure, the pressure in the interference.
TEST(FitForce, ForceScalesWithInterference) {
    const double p1 = FitPressureMPa(10, 40, 48), p2 = FitPressureMPa(20, 40, 48);
    EXPECT_NEAR(p2, 2 * p1, 1e-12);
    EXPECT_NEAR(TonnesForce(PressOffForceN(p2, 40, 18)), 2 * TonnesForce(PressOffForceN(p1, 40, 18)), 1e-12);
    EXPECT_DOUBLE_EQ(TonnesForce(kNewtonsPerTonneForce), 1.0);
}

}  // namespace
}  // namespace morx::fitforce
