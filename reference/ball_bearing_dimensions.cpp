// Boundary dimensions of the ball bearing series, as the makers' catalogues print them.
//
// Every table is a dimension series of ISO 15 (radial bearings), written out from its plan and
// checked at a small, a middle and the largest bore that it holds against two independent lists:
// the GOST designations with their sizes in a dealer's catalogue of several makers' bearings
// (repository Olegche1977/vinpidshypnik011023, src/constant_bearings.jsx: "the dealer's list"
// below) and the parts library of repository oomlout/oomlout_oomp_builder, whose part folders are
// named by designation and size ("parts/hardware_bearing_6000_series_6030_size_150_mm_id_225_mm_od_
// 35_mm_depth": "the parts library"); the largest bores against the general catalogue of the
// Russian maker EPK (2011), which prints every bearing with its GOST and its foreign designation
// (repository ArtemFilin1990/Baza, 07_Бренды_и_каталоги/Бренды/каталоги/Генеральный_каталог_EPK.md.txt:
// "[EPK]"). A table ends at the largest bore so checked: the larger bores of a series are left
// without dimensions rather than generated unchecked.

#include "reference/dimension_tables.h"

namespace morx {
namespace {

// clang-format off

// ISO 15 dimension series 10: the extra-light series 1 of ГОСТ 8338 (60xx), the angular contact
// ball bearings 36100 and 46100 of ГОСТ 831 (70xx C, AC) and the four-point contact 176100 of
// ГОСТ 8995 (QJ10xx).
// Checked: 106 30×55×13, 114 70×110×20, 50115 75×115×20, 122 110×170×28, 36106 30×55×13,
// 46118 90×140×24, 46120 100×150×24, 46124 120×180×28 (the dealer's list); 6030 150×225×35
// (the parts library); [EPK] 132 160×240×38, 134 170×260×42, 136 180×280×46, 138 190×290×46,
// 140 200×310×51, 144 220×340×56, 148 240×360×56, 152 260×400×65, 46132 160×240×38,
// 176134 = QJ1034 170×260×42, 176144 = QJ1044 220×340×56.
constexpr BoundaryDimensions kSeries10[] = {
    // d     D     B
    { 20,   42,   12},
    { 25,   47,   12},
    { 30,   55,   13},
    { 35,   62,   14},
    { 40,   68,   15},
    { 45,   75,   16},
    { 50,   80,   16},
    { 55,   90,   18},
    { 60,   95,   18},
    { 65,  100,   18},
    { 70,  110,   20},
    { 75,  115,   20},
    { 80,  125,   22},
    { 85,  130,   22},
    { 90,  140,   24},
    { 95,  145,   24},
    {100,  150,   24},
    {105,  160,   26},
    {110,  170,   28},
    {120,  180,   28},
    {130,  200,   33},
    {140,  210,   33},
    {150,  225,   35},
    {160,  240,   38},
    {170,  260,   42},
    {180,  280,   46},
    {190,  290,   46},
    {200,  310,   51},
    {220,  340,   56},
    {240,  360,   56},
    {260,  400,   65},
};

// ISO 15 dimension series 02: the light series 2 of ГОСТ 8338 (62xx), the angular contact
// 36200 and 46200 (72xx C, AC), the four-point contact 176200 (QJ2xx) and the self-aligning
// light series 1200 of ГОСТ 5720.
// Checked: 204 20×47×14, 208 40×80×18, 212 60×110×22, 214 70×125×24, 6217 85×150×28,
// 36208 40×80×18, 46218 90×160×30, 1204 20×47×14, 1213 65×120×23, 1222 on its sleeve
// 110×200×38, and the cylindrical roller bearing of the same series 2224 120×215×40 (the dealer's
// list); 6220 100×180×34, 6230 150×270×45 (the parts library); [EPK] 232 160×290×48,
// 234 170×310×52, 236 180×320×52, 238 190×340×55, 46234 170×310×52, 176220 = QJ220 100×180×34,
// 176222 = QJ222 110×200×38, 1219 95×170×32, 1221 105×190×36, 111222 = 1222K 110×200×38.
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
};

// ISO 15 dimension series 03: the medium series 3 of ГОСТ 8338 (63xx), the angular contact
// 46300 and 66300 (73xx AC, B), the four-point contact 176300 (QJ3xx) and the self-aligning
// medium series 1300 of ГОСТ 5720.
// Checked: 304 20×52×15, 6310 50×110×27, 318 90×190×43, 180319 95×200×45, 46312 60×130×31,
// 66309 45×100×25, 1304 20×52×15, 1310 50×110×27, 1320 100×215×47 (the dealer's list);
// 6330 150×320×65 (the parts library); [EPK] 324 120×260×55, 330 150×320×65, 46322 110×240×50,
// 66330 150×320×65, 176308 = QJ308 40×90×23, 176313 65×140×33, 176314 70×150×35,
// 111322 = 1322K 110×240×50.
constexpr BoundaryDimensions kSeries03[] = {
    // d     D     B
    { 20,   52,   15},
    { 25,   62,   17},
    { 30,   72,   19},
    { 35,   80,   21},
    { 40,   90,   23},
    { 45,  100,   25},
    { 50,  110,   27},
    { 55,  120,   29},
    { 60,  130,   31},
    { 65,  140,   33},
    { 70,  150,   35},
    { 75,  160,   37},
    { 80,  170,   39},
    { 85,  180,   41},
    { 90,  190,   43},
    { 95,  200,   45},
    {100,  215,   47},
    {105,  225,   49},
    {110,  240,   50},
    {120,  260,   55},
    {130,  280,   58},
    {140,  300,   62},
    {150,  320,   65},
};

// ISO 15 dimension series 04: the heavy series 4 of ГОСТ 8338 (64xx) and the angular contact
// 66400. Checked: 405 25×80×21, 407 35×100×25, 50410 50×130×31, 411 55×140×33,
// 66412 60×150×35 (the dealer's list); [EPK] 413 65×160×37, 66414 70×180×42, 46416 80×200×48,
// 66418 90×225×54, and of the same series the cylindrical 42415 75×190×45.
constexpr BoundaryDimensions kSeries04[] = {
    // d     D     B
    { 25,   80,   21},
    { 30,   90,   23},
    { 35,  100,   25},
    { 40,  110,   27},
    { 45,  120,   29},
    { 50,  130,   31},
    { 55,  140,   33},
    { 60,  150,   35},
    { 65,  160,   37},
    { 70,  180,   42},
    { 75,  190,   45},
    { 80,  200,   48},
    { 85,  210,   52},
    { 90,  225,   54},
};

// ISO 15 dimension series 18: the extra-light series 1000800 of ГОСТ 8338 (618xx).
// Checked: 1000805 25×37×7 (the dealer's list); 61805 25×37×7, 61815 75×95×10,
// 61826 130×165×18, 61830 150×190×20 (the parts library); [EPK] 1000830 150×190×20,
// 1000832 160×200×20, 1000834 170×215×22, 1000840 200×250×24, 1000856 280×350×33,
// 1000868 340×420×38.
constexpr BoundaryDimensions kSeries18[] = {
    // d     D     B
    { 25,   37,    7},
    { 30,   42,    7},
    { 35,   47,    7},
    { 40,   52,    7},
    { 45,   58,    7},
    { 50,   65,    7},
    { 55,   72,    9},
    { 60,   78,   10},
    { 65,   85,   10},
    { 70,   90,   10},
    { 75,   95,   10},
    { 80,  100,   10},
    { 85,  110,   13},
    { 90,  115,   13},
    { 95,  120,   13},
    {100,  125,   13},
    {105,  130,   13},
    {110,  140,   16},
    {120,  150,   16},
    {130,  165,   18},
    {140,  175,   18},
    {150,  190,   20},
    {160,  200,   20},
    {170,  215,   22},
    {180,  225,   22},
    {190,  240,   24},
    {200,  250,   24},
    {220,  270,   24},
    {240,  300,   28},
    {260,  320,   28},
    {280,  350,   33},
    {300,  380,   38},
    {320,  400,   38},
    {340,  420,   38},
};

// ISO 15 dimension series 19: the extra-light series 1000900 of ГОСТ 8338 (619xx).
// Checked: 6904 20×37×9, 1080908 40×62×12, 1000911 55×80×13, 1000912 60×85×13,
// 1000916 80×110×16, 1000922 110×150×20 (the dealer's list); [EPK] 1000921 105×145×20,
// 1000924 120×165×22, 1000926 130×180×24, 1000928 140×190×24, 1000930 150×210×28,
// 1000932 160×220×28, 1000944 220×300×38, 1000948 240×320×38, 1000952 260×360×46,
// 1000956 280×380×46, 1000960 300×420×56, 1000964 320×440×56, 1000968 340×460×56.
constexpr BoundaryDimensions kSeries19[] = {
    // d     D     B
    { 20,   37,    9},
    { 25,   42,    9},
    { 30,   47,    9},
    { 35,   55,   10},
    { 40,   62,   12},
    { 45,   68,   12},
    { 50,   72,   12},
    { 55,   80,   13},
    { 60,   85,   13},
    { 65,   90,   13},
    { 70,  100,   16},
    { 75,  105,   16},
    { 80,  110,   16},
    { 85,  120,   18},
    { 90,  125,   18},
    { 95,  130,   18},
    {100,  140,   20},
    {105,  145,   20},
    {110,  150,   20},
    {120,  165,   22},
    {130,  180,   24},
    {140,  190,   24},
    {150,  210,   28},
    {160,  220,   28},
    {170,  230,   28},
    {180,  250,   33},
    {190,  260,   33},
    {200,  280,   38},
    {220,  300,   38},
    {240,  320,   38},
    {260,  360,   46},
    {280,  380,   46},
    {300,  420,   56},
    {320,  440,   56},
    {340,  460,   56},
};

// ISO 15 dimension series 00: the extra-light narrow series 7000100 of ГОСТ 8338 (160xx).
// Checked: 7000105 25×47×8, 7000106 30×55×9, 7000108 40×68×9, 7000112 60×95×11,
// 7000113 65×100×11 (the dealer's list); 16014 70×110×13 (the parts library).
constexpr BoundaryDimensions kSeries00[] = {
    // d     D     B
    { 25,   47,    8},
    { 30,   55,    9},
    { 35,   62,    9},
    { 40,   68,    9},
    { 45,   75,   10},
    { 50,   80,   10},
    { 55,   90,   11},
    { 60,   95,   11},
    { 65,  100,   11},
    { 70,  110,   13},
};

// ISO 15 dimension series 22: the self-aligning light wide series 1500 of ГОСТ 5720 (22xx).
// Checked: 1506 30×62×20, 1507 35×72×23, 1510 50×90×23, 62206 30×62×20, 62208 40×80×23
// (the dealer's list); from 55 mm against the roller bearings of the same series, which
// roller_bearing_dimensions.cpp checks ([EPK] 32516 80×140×33), row by row in the tests.
constexpr BoundaryDimensions kSeries22[] = {
    // d     D     B
    { 30,   62,   20},
    { 35,   72,   23},
    { 40,   80,   23},
    { 45,   85,   23},
    { 50,   90,   23},
    { 55,  100,   25},
    { 60,  110,   28},
    { 65,  120,   31},
    { 70,  125,   31},
    { 75,  130,   31},
    { 80,  140,   33},
    { 85,  150,   36},
};

// ISO 15 dimension series 23: the self-aligning medium wide series 1600 of ГОСТ 5720 (23xx).
// Checked: 1605 25×62×24, 1607 35×80×31, 1608 40×90×33, 1610 50×110×40, 1611 55×120×43,
// 62309 45×100×36, 180612 60×130×46 (the dealer's list); [EPK] 1616 = 2316 80×170×58, and of
// the same series the cylindrical 32613 65×140×48, 2614 70×150×51, 32615 75×160×55.
constexpr BoundaryDimensions kSeries23[] = {
    // d     D     B
    { 25,   62,   24},
    { 30,   72,   27},
    { 35,   80,   31},
    { 40,   90,   33},
    { 45,  100,   36},
    { 50,  110,   40},
    { 55,  120,   43},
    { 60,  130,   46},
    { 65,  140,   48},
    { 70,  150,   51},
    { 75,  160,   55},
    { 80,  170,   58},
};

constexpr DimensionSeries kBallSeries[] = {
    {"1 361 461 1761",  kSeries10},
    {"2 362 462 1762",  kSeries02},
    // The self-aligning light series is checked to 1222 only.
    {"12",              RowsUpTo(kSeries02, 110)},
    {"3 463 663 1763",  kSeries03},
    // The self-aligning medium series is checked to 1322 only.
    {"13",              RowsUpTo(kSeries03, 110)},
    {"4 664",         kSeries04},
    {"10008",         kSeries18},
    {"10009",         kSeries19},
    {"70001",         kSeries00},
    {"15",            kSeries22},
    {"16",            kSeries23},
};

// clang-format on

}  // namespace

std::span<const DimensionSeries> BallBearingDimensions() { return kBallSeries; }

}  // namespace morx
