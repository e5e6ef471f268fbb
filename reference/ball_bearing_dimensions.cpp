// Boundary dimensions of the ball bearing series, as the makers' catalogues print them.

#include "reference/dimension_tables.h"

namespace morx {
namespace {

// clang-format off

// ISO 15 dimension series 02: the light series 2 (62xx) of ГОСТ 8338.
constexpr BoundaryDimensions kSeries02[] = {
    // d     D     B
    { 20,   47,   14},
    { 25,   52,   15},
    { 30,   62,   16},
    { 35,   72,   17},
    { 40,   80,   18},
    { 45,   85,   19},
    { 50,   90,   20},
    { 55,  100,   21},
    { 60,  110,   22},
    { 65,  120,   23},
    { 70,  125,   24},
    { 75,  130,   25},
    { 80,  140,   26},
    { 85,  150,   28},
    { 90,  160,   30},
    { 95,  170,   32},
    {100,  180,   34},
    {105,  190,   36},
    {110,  200,   38},
    {120,  215,   40},
    {130,  230,   40},
    {140,  250,   42},
    {150,  270,   45},
    {160,  290,   48},
    {170,  310,   52},
    {180,  320,   52},
    {190,  340,   55},
    {220,  400,   65},
};

constexpr DimensionSeries kBallSeries[] = {
    {"2", kSeries02},
};

// clang-format on

}  // namespace

std::span<const DimensionSeries> BallBearingDimensions() { return kBallSeries; }

}  // namespace morx
