// Boundary dimensions of the roller bearing series that are their own type's: the metric tapered
// roller bearings of ISO 355 and the needle roller bearings of ISO 1206, as the makers'
// catalogues print them. The radial series of ISO 15, which the cylindrical and spherical roller
// bearings share with the ball bearings, are in iso_dimension_series.cpp.
// The rows are those that the makers' catalogues print for the series, and each table is checked
// against a second, independent source at a small, a middle and a large bore. The sources:
//   [EPK]    the general catalogue of the Russian maker EPK (2011), GOST designations beside the
//            foreign ones, kept as repository ArtemFilin1990/Baza, file
//            07_Бренды_и_каталоги/Бренды/каталоги/Генеральный_каталог_EPK.md.txt; its roller
//            bearing tables print the series of every type (7000, 2007000, 27000, 4074000 …)
//            with the ISO designation of each bearing
//   [Timken] Timken, «Metric tapered roller bearings» (E0400-GB, 2015), the same repository,
//            TIMKEN_METRIC_TAPERED_ROLLER_BEARINGS.md: d, D, T, B, C with the ISO 355 series
//   [list]   a dealer's catalogue of several makers' bearings, GOST designations with sizes
//            (repository Olegche1977/vinpidshypnik011023, src/constant_bearings.jsx)
//   [Steyr]  the delivery programme of the Austrian maker STC-Steyr (2011): d, D, B (T for the
//            tapered ones) and the ISO designation of its roller bearings (repository
//            ArtemFilin1990/BearingsInfo, data/katalogi/Общий_каталог_подшипников_STC-STEYR.md)
//   [URB]    the general catalogue of the URB group (Rulmenti Bârlad, Anadolu Rulman), v. 14_2017:
//            d, D, B, C, T of its metric tapered roller bearings (repository ArtemFilin1990/Baza,
//            12_Прочее_сопутствующее/Прочее/www.anadolurulman.com.tr__dup3.md)
//   [NBS]    the general technical catalogue of NBS needle roller bearings (Italcuscinetti):
//            d, Fw, D, B of NA 48 and NA 49, Fw, D, C of RNA 48 and RNA 49 (repository
//            ArtemFilin1990/Baza, Каталог игольчатых подшипников NBS.md)
// A bore that no catalogue prints for its series has no row, however sure its plan value.
// Where the sources disagree on a dimension, the dimension is left out (0), or the row when
// it is D or the width, unless two makers print the same value against a third.

#include "reference/dimension_tables.h"

namespace morx {
namespace {

// clang-format off

// ISO 355 series 302: the light series 7200 of ГОСТ 333 (302). [EPK] 7204 A = 30204 …
// 7221 A = 30221, 7234 A and [Timken] 30204 … 30234 print the same rows; 65, 80 and 110 … 160
// from [Timken] alone. Checked against [list]: 7204 = 30204 20×47×15,25, 7210 = 30210 50×90×21,75,
// 7216 = 30216 80×140×28,25 ([list] gives 30,25 for 7217, against 30,5 in both catalogues);
// and against [Steyr] 30204 20×47×15,25, 30217 85×150×30,5, 30234 170×310×57.
constexpr BoundaryDimensions kSeries302[] = {
    // d     D     B      T     C
    { 20,   47,   14, 15.25,   12},
    { 25,   52,   15, 16.25,   13},
    { 30,   62,   16, 17.25,   14},
    { 35,   72,   17, 18.25,   15},
    { 40,   80,   18, 19.75,   16},
    { 45,   85,   19, 20.75,   16},
    { 50,   90,   20, 21.75,   17},
    { 55,  100,   21, 22.75,   18},
    { 60,  110,   22, 23.75,   19},
    { 65,  120,   23, 24.75,   20},
    { 70,  125,   24, 26.25,   21},
    { 75,  130,   25, 27.25,   22},
    { 80,  140,   26, 28.25,   22},
    { 85,  150,   28,  30.5,   24},
    { 90,  160,   30,  32.5,   26},
    { 95,  170,   32,  34.5,   27},
    {100,  180,   34,    37,   29},
    {105,  190,   36,    39,   30},
    {110,  200,   38,    41,   32},
    {120,  215,   40,  43.5,   34},
    {130,  230,   40, 43.75,   34},
    {140,  250,   42, 45.75,   36},
    {150,  270,   45,    49,   38},
    {160,  290,   48,    52,   40},
    {170,  310,   52,    57,   43},
};

// ISO 355 series 322: the light wide series 7500 of ГОСТ 333 (322). [EPK] 7506 A = 32206 …
// 7538 A = 32238 and [Timken] 32206 … 32238; 70, 75, 105, 140, 160, 170 and 180 from [Timken]
// alone. At 95 [EPK] prints B 45,5, its T, where [Timken] 32219 and [URB] 32219 A print 43.
// Checked against [list]:
// 7506 = 32206 30×62×21,25, 7513 = 32213 65×120×32,75, 7530 = 32230 150×270×77; and against
// [Steyr] 32206 30×62×21,25, 32219 95×170×45,5, 32234 170×310×91.
constexpr BoundaryDimensions kSeries322[] = {
    // d     D     B      T     C
    { 30,   62,   20, 21.25,   17},
    { 35,   72,   23, 24.25,   19},
    { 40,   80,   23, 24.75,   19},
    { 45,   85,   23, 24.75,   19},
    { 50,   90,   23, 24.75,   19},
    { 55,  100,   25, 26.75,   21},
    { 60,  110,   28, 29.75,   24},
    { 65,  120,   31, 32.75,   27},
    { 70,  125,   31, 33.25,   27},
    { 75,  130,   31, 33.25,   27},
    { 80,  140,   33, 35.25,   28},
    { 85,  150,   36,  38.5,   30},
    { 90,  160,   40,  42.5,   34},
    { 95,  170,   43,  45.5,   37},
    {100,  180,   46,    49,   39},
    {105,  190,   50,    53,   43},
    {110,  200,   53,    56,   46},
    {120,  215,   58,  61.5,   50},
    {130,  230,   64, 67.75,   54},
    {140,  250,   68, 71.75,   58},
    {150,  270,   73,    77,   60},
    {160,  290,   80,    84,   67},
    {170,  310,   86,    91,   71},
    {180,  320,   86,    91,   71},
    {190,  340,   92,    97,   75},
};

// ISO 355 series 303: the medium series 7300 of ГОСТ 333 (303). [EPK] 7304 A = 30304 …
// 7319 A = 30319, 7322 A and [Timken] 30304 … 30322; 40 and 80 … 100 from [Timken] alone.
// Checked against [list]: 7304 = 30304 20×52×16,25, 7310 = 30310 50×110×29,25,
// 7318 = 30318 90×190×46,5; and against [Steyr] 30304 20×52×16,25, 30310 50×110×29,25,
// 30322 110×240×54,5.
constexpr BoundaryDimensions kSeries303[] = {
    // d     D     B      T     C
    { 20,   52,   15, 16.25,   13},
    { 25,   62,   17, 18.25,   15},
    { 30,   72,   19, 20.75,   16},
    { 35,   80,   21, 22.75,   18},
    { 40,   90,   23, 25.25,   20},
    { 45,  100,   25, 27.25,   22},
    { 50,  110,   27, 29.25,   23},
    { 55,  120,   29,  31.5,   25},
    { 60,  130,   31,  33.5,   26},
    { 65,  140,   33,    36,   28},
    { 70,  150,   35,    38,   30},
    { 75,  160,   37,    40,   31},
    { 80,  170,   39,  42.5,   33},
    { 85,  180,   41,  44.5,   34},
    { 90,  190,   43,  46.5,   36},
    { 95,  200,   45,  49.5,   38},
    {100,  215,   47,  51.5,   39},
    {110,  240,   50,  54.5,   42},
};

// ISO 355 series 323: the medium wide series 7600 of ГОСТ 333 (323). [EPK] 7605 A = 32305 …
// 7616 AKM = 32316 and [Timken] 32304 … 32324; 20, 50 and 85 … 120 from [Timken] alone.
// Checked against [list]: 7604 = 32304 20×52×22,25, 7610 = 32310 50×110×42,25,
// 7616 = 32316 80×170×61,5 ([list] gives 29 for 7606 and 54,5 for 7614, against 28,75 and 54
// in both catalogues); and against [Steyr] 32304 20×52×22,25, 32316 80×170×61,5,
// 32324 120×260×90,5.
constexpr BoundaryDimensions kSeries323[] = {
    // d     D     B      T     C
    { 20,   52,   21, 22.25,   18},
    { 25,   62,   24, 25.25,   20},
    { 30,   72,   27, 28.75,   23},
    { 35,   80,   31, 32.75,   25},
    { 40,   90,   33, 35.25,   27},
    { 45,  100,   36, 38.25,   30},
    { 50,  110,   40, 42.25,   33},
    { 55,  120,   43,  45.5,   35},
    { 60,  130,   46,  48.5,   37},
    { 65,  140,   48,    51,   39},
    { 70,  150,   51,    54,   42},
    { 75,  160,   55,    58,   45},
    { 80,  170,   58,  61.5,   48},
    { 85,  180,   60,  63.5,   49},
    { 90,  190,   64,  67.5,   53},
    { 95,  200,   67,  71.5,   55},
    {100,  215,   73,  77.5,   60},
    {105,  225,   77,  81.5,   63},
    {110,  240,   80,  84.5,   65},
    {120,  260,   86,  90.5,   69},
};

// ISO 355 series 313: the steep-angle bearings 1027300 of ГОСТ 7260 (313). [EPK] 1027305 A =
// 31305, 27706 A = 31306, 27308 AK, 27309 A = 31309, 27310 A = 31310, 1027314 A = 31314,
// 27317 = 31317, 1027318 A = 31318 and [Timken] 31307 … 31318; 25 and 30 from [EPK] alone, 35,
// 55 … 65, 75 and 80 from [Timken] alone. At 85 [EPK] prints C 30 where [Timken] 31317 and
// [URB] 31317 A print 28. Above 90 [Timken] 31320 X, 31322, 31324 X, 31326 and 31330, whose d, D
// and T [Steyr] 31320, 31322, 31324, 31326 and 31330 print alike (B and C from [Timken] alone;
// [URB] 31326 XA prints them alike), and at 140 [URB] 31328 XA and [Steyr] 31328 140×300×77
// (B 70 and C 47 from [URB] alone). Checked against [list]: 27310 = 31310 50×110×29,25,
// 27312 = 31312 60×130×33,5, 27313 = 31313 65×140×36; and against [Steyr] 31305 25×62×18,25,
// 31314 70×150×38, 31318 90×190×46,5.
constexpr BoundaryDimensions kSeries313[] = {
    // d     D     B      T     C
    { 25,   62,   17, 18.25,   13},
    { 30,   72,   19, 20.75,   14},
    { 35,   80,   21, 22.75,   15},
    { 40,   90,   23, 25.25,   17},
    { 45,  100,   25, 27.25,   18},
    { 50,  110,   27, 29.25,   19},
    { 55,  120,   29,  31.5,   21},
    { 60,  130,   31,  33.5,   22},
    { 65,  140,   33,    36,   23},
    { 70,  150,   35,    38,   25},
    { 75,  160,   37,    40,   26},
    { 80,  170,   39,  42.5,   27},
    { 85,  180,   41,  44.5,   28},
    { 90,  190,   43,  46.5,   30},
    {100,  215,   51,  56.5,   35},
    {110,  240,   57,    63,   38},
    {120,  260,   62,    68,   42},
    {130,  280,   66,    72,   44},
    {140,  300,   70,    77,   47},
    {150,  320,   75,    82,   50},
};

// ISO 355 series 320: the extra-light series 2007100 of ГОСТ 333 (320). The GOST bearing and
// its A design differ in the widths of the rings ([EPK] 2007109 B 19, C 16; 2007109 A = 32009 X
// B 20, C 15,5; likewise 2007128, 2007138), so the rows give the total width alone. [EPK]
// 2007104 A = 32004 X … 2007148 = 32048 X and [Timken] 32004 X … 32064 X; 50, 95, 260, 280, 300
// and 320 from [Timken] alone. Checked against [list]: 2007106 = 32006 30×55×17,
// 2007113 = 32013 65×100×23, 2007122 = 32022 110×170×38; [Steyr] 32004 … 32064 print the same
// total widths (32005 25×47×15, 32030 150×225×48, 32064 320×480×100), 50 and 95 among them.
constexpr BoundaryDimensions kSeries320[] = {
    // d     D     B      T     C
    { 20,   42,    0,    15,    0},
    { 25,   47,    0,    15,    0},
    { 30,   55,    0,    17,    0},
    { 35,   62,    0,    18,    0},
    { 40,   68,    0,    19,    0},
    { 45,   75,    0,    20,    0},
    { 50,   80,    0,    20,    0},
    { 55,   90,    0,    23,    0},
    { 60,   95,    0,    23,    0},
    { 65,  100,    0,    23,    0},
    { 70,  110,    0,    25,    0},
    { 75,  115,    0,    25,    0},
    { 80,  125,    0,    29,    0},
    { 85,  130,    0,    29,    0},
    { 90,  140,    0,    32,    0},
    { 95,  145,    0,    32,    0},
    {100,  150,    0,    32,    0},
    {105,  160,    0,    35,    0},
    {110,  170,    0,    38,    0},
    {120,  180,    0,    38,    0},
    {140,  210,    0,    45,    0},
    {150,  225,    0,    48,    0},
    {160,  240,    0,    51,    0},
    {180,  280,    0,    64,    0},
    {190,  290,    0,    64,    0},
    {200,  310,    0,    70,    0},
    {220,  340,    0,    76,    0},
    {240,  360,    0,    76,    0},
    {260,  400,    0,    87,    0},
    {280,  420,    0,    87,    0},
    {300,  460,    0,   100,    0},
    {320,  480,    0,   100,    0},
};

// ISO 355 series 329: the ultra-light series 2007900 of ГОСТ 333 (329). As in series 320 the GOST
// bearing and its A design differ in the widths of the rings ([EPK] 2007938 B 42, C 36;
// 2007938 A B 45, C 34), so the rows give the total width alone. [EPK] 2007913 A = 32913 …
// 2007952 A = 32952 and [Timken] 32924 … 32972 print the same total widths at 140 … 260; 65 and
// 80 from [EPK] alone, 150 from [Timken] alone; 120 … 360 (but 150) as [Timken] also in [Steyr]
// 32924 … 32972 (32924 120×165×29, 32944 220×300×51, 32972 360×480×76).
constexpr BoundaryDimensions kSeries329[] = {
    // d     D     B      T     C
    { 65,   90,    0,    17,    0},
    { 80,  110,    0,    20,    0},
    {120,  165,    0,    29,    0},
    {130,  180,    0,    32,    0},
    {140,  190,    0,    32,    0},
    {150,  210,    0,    38,    0},
    {170,  230,    0,    38,    0},
    {180,  250,    0,    45,    0},
    {190,  260,    0,    45,    0},
    {200,  280,    0,    51,    0},
    {220,  300,    0,    51,    0},
    {240,  320,    0,    51,    0},
    {260,  360,    0,  63.5,    0},
    {280,  380,    0,  63.5,    0},
    {300,  420,    0,    76,    0},
    {340,  460,    0,    76,    0},
    {360,  480,    0,    76,    0},
};

// The needle roller bearings of ГОСТ 4657 with the ISO 1206 dimension series 49: 4074900 (NA 49,
// with the inner ring) and 4024900 (RNA 49, without it). The bearing without its inner ring keeps
// the outer ring and the width of the one with it, and its designation the same bore code, so
// both take the same rows with d the bore of the inner ring: [EPK] prints 4024904 and 4074904
// alike 20×37×17 (likewise at 25, 35, 65, 75 … 90, 110, 130), and [NBS] RNA 4904 Fw 25 × 37 × 17
// beside NA 4904 20 × 25 × 37 × 17. Every row is printed alike by [EPK] 4074904 … 4074928 and
// [NBS] NA 4904 … NA 4928; 150 ([EPK] 4074930 and 4024930 150×210×60, which [NBS] does not
// print) has no row.
constexpr BoundaryDimensions kNeedle49[] = {
    // d     D     B
    { 20,   37,   17},
    { 25,   42,   17},
    { 35,   55,   20},
    { 60,   85,   25},
    { 65,   90,   25},
    { 75,  105,   30},
    { 80,  110,   30},
    { 85,  120,   35},
    { 90,  125,   35},
    { 95,  130,   35},
    {100,  140,   40},
    {110,  150,   40},
    {120,  165,   45},
    {130,  180,   50},
    {140,  190,   50},
};

// ISO 1206 dimension series 48: 4074800 (NA 48) and 4024800 (RNA 48) of ГОСТ 4657, taken alike as
// in series 49. [EPK] 4074836 and 4024836 and [NBS] NA 4836 (RNA 4836 Fw 195 × 225 × 45) print
// 180×225×45; 120 and 340 ([NBS] NA 4824 and NA 4868 alone) have no row.
constexpr BoundaryDimensions kNeedle48[] = {
    // d     D     B
    {180,  225,   45},
};

constexpr DimensionSeries kRollerSeries[] = {
    {"72",                             kSeries302},
    {"75",                             kSeries322},
    {"73",                             kSeries303},
    {"76",                             kSeries323},
    {"10273",                          kSeries313},
    {"20071",                          kSeries320},
    {"20079",                          kSeries329},
    {"40749 40249",                    kNeedle49},
    {"40748 40248",                    kNeedle48},
};

// clang-format on

}  // namespace

std::span<const DimensionSeries> RollerBearingDimensions() { return kRollerSeries; }

}  // namespace morx
