// Boundary dimensions of the roller bearing series, as the makers' catalogues print them.
//
// Every table is a dimension series of ISO 15 (radial bearings) or ISO 355 (metric tapered
// roller bearings): the bearings of one series have the same boundary dimensions whatever
// their type, so a cylindrical, a spherical and a ball bearing of series 23 share their rows.
// The rows are those that the makers' catalogues print for the series, and each table is checked
// against a second, independent source at a small, a middle and a large bore. The sources:
//   [EPK]    the general catalogue of the Russian maker EPK (2011), GOST designations beside the
//            foreign ones, kept as repository ArtemFilin1990/Baza, file
//            07_Бренды_и_каталоги/Бренды/каталоги/Генеральный_каталог_EPK.md.txt; its roller
//            bearing tables print the series of every type (2000 … 92000, 3182000, 3000, 53000,
//            3003000, 7000, 2007000, 27000 …) with the ISO designation of each bearing
//   [Timken] Timken, «Metric tapered roller bearings» (E0400-GB, 2015), the same repository,
//            TIMKEN_METRIC_TAPERED_ROLLER_BEARINGS.md: d, D, T, B, C with the ISO 355 series
//   [list]   a dealer's catalogue of several makers' bearings, GOST designations with sizes
//            (repository Olegche1977/vinpidshypnik011023, src/constant_bearings.jsx)
//   [MPZ]    the catalogue of the Minsk bearing plant (2012), GOST designations beside the ISO
//            ones (repository ArtemFilin1990/Baza, Каталог подшипников MPZ.md)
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
//
// The construction variants that keep these sizes come by the rules of boundary_dimensions.cpp:
// 1135 and 1136 (tapered bore, [EPK] 113622 = 22322K, 113526 = 22226K, [MPZ] 113516 = 22216K) take
// the rows of 35 and 36, and the sleeve forms 135 and 136 take the bearing of their sleeve
// ([MPZ] 13520 = 22222K + H322, 13618 = 22320K + H2320; [EPK] 13620 = 22322K + H2322).

#include "reference/dimension_tables.h"

namespace morx {
namespace {

// clang-format off

// ISO 15 dimension series 10: the extra-light series 2100 and 32100 of ГОСТ 8328 (N10, NU10).
// [EPK] 92109 45×75×16, 2124 = N1024 120×180×28, 42130 = NJ1030 150×225×35, 2132 = N1032,
// 32134 = NU1034, 32136, 32138, 32140 = NU1040, 32144, 32152 = NU1052, 32160 = NU1060, and the
// ball bearings of the series 106, 112, 113, 114, 110E5, 118 (6006 … 6018); 55, 80 and 110 from
// [list] 111 = 6011 and 180111 = 6011 2RS, 116 = 6016, 122 = 6022. Checked against [list]:
// 106 30×55×13, 114 70×110×20, 32134 А 170×260×42; and against [Steyr] NU1010 50×80×16,
// NU1022 110×170×28, NU1038 190×290×46. 85, 95, 100, 105, 130 and 140 from [Steyr] alone:
// NU1017, NU1019, NU1020, NU1021, NU1026, NU1028.
constexpr BoundaryDimensions kSeries10[] = {
    // d     D     B
    { 30,   55,   13},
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
    {300,  460,   74},
};

// ISO 15 dimension series 02: the light series 2200, 12200, 32200, 42200 and 92200 of ГОСТ 8328
// (N2, NF2, NU2, NJ2, NUP2). [EPK] 42204 … 42248 (45 and 95 from the ball bearings 209 and 219 of
// the same series). Checked against [list]: 42204 20×47×14, 2208 = N208 40×80×18,
// 42212 = NJ212 60×110×22, 2224 Л = N224 120×215×40; and against [Steyr] NU205 25×52×15,
// NU220 100×180×34, 20240 200×360×58, 20248 240×440×72.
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
    {200,  360,   58},
    {220,  400,   65},
    {240,  440,   72},
};

// ISO 15 dimension series 22: the light wide series 2500 and 32500 of ГОСТ 8328 (N22, NU22) and
// the spherical roller bearings 3500 and 53500 of ГОСТ 5721 (222). [EPK] 2505 = N2205,
// 12507, 42512 = NJ2212, 32516 = NU2216 … 32544 = NU2244, 612515 and 612517 (SL1822 of the
// same series), 53519 = 22219, 53522, 3524 … 3580 = 22280; 30, 40, 50 and 65 from [list]:
// 1506 = 2206 and 180506 = 62206, 53508 = 22208 and 180508 = 62208, 1510 = 2210,
// 3513 = 22213. Checked against [list]: 12507 = N2207 35×72×23, 53518 = 22218 90×160×40,
// 3522 = 22222 110×200×53, 3526 = 22226 130×230×64; and against [Steyr] 22210 50×90×23,
// 22244 220×400×108, 22256 280×500×130. 45, 55, 70, 170, 190, 240, 260 and 300 from [Steyr]
// alone: 22209 and NU2209, 22211, 22214 and NU2214, 22234 and NU2234, 22238 and NU2238, 22248,
// 22252, 22260.
constexpr BoundaryDimensions kSeries22[] = {
    // d     D     B
    { 25,   52,   18},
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
    { 90,  160,   40},
    { 95,  170,   43},
    {100,  180,   46},
    {110,  200,   53},
    {120,  215,   58},
    {130,  230,   64},
    {140,  250,   68},
    {150,  270,   73},
    {160,  290,   80},
    {170,  310,   86},
    {180,  320,   86},
    {190,  340,   92},
    {200,  360,   98},
    {220,  400,  108},
    {240,  440,  120},
    {260,  480,  130},
    {280,  500,  130},
    {300,  540,  140},
    {320,  580,  150},
    {360,  650,  170},
    {400,  720,  185},
};

// ISO 15 dimension series 03: the medium series 2300, 12300, 32300, 42300, 62300 and 92300 of
// ГОСТ 8328 (N3, NF3, NU3, NJ3, NJ3 + HJ3, NUP3). [EPK] 102304 … 32340 = NU340 (30 from the
// ball bearing 306). Checked against [list]: 2306 КМ = N306 30×72×19, 32309 = NU309 45×100×25,
// 2317 = N317 85×180×41; and against [Steyr] NU306 30×72×19, NU334 170×360×72,
// NU336 180×380×75.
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
    {110,  240,   50},
    {120,  260,   55},
    {130,  280,   58},
    {140,  300,   62},
    {150,  320,   65},
    {160,  340,   68},
    {170,  360,   72},
    {180,  380,   75},
    {200,  420,   80},
};

// ISO 15 dimension series 23: the medium wide series 2600 … 92600 of ГОСТ 8328 (N23 … NUP23,
// 52600 and 62600 with their angle rings, [EPK] 52618 = NU2318 + HJ2318, 62612 = NJ2312 + HJ2312)
// and the spherical roller bearings 3600 and 53600 of ГОСТ 5721 (223). [EPK] 32605 = NU2305 …
// 32634 = NU2334, 53614 = 22314 … 3680 = 22380, and at 240 the bearing 22348 that 73644 puts on
// its withdrawal sleeve; 45 from [list]: 53609 = 22309 and 180609 = 62309. Checked against
// [list]: 32605 КМ 25×62×24, 3612 = 22312 60×130×46, 42616 = NJ2316 80×170×58,
// 3618 = 22318 90×190×64; and against [Steyr] 22310 50×110×40, NU2334 170×360×120,
// 22340 200×420×138. 30, 140, 190 and 260 from [Steyr] alone: NU2306, 22328 and NU2328,
// 22338 and NU2338, 22352.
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
    { 85,  180,   60},
    { 90,  190,   64},
    { 95,  200,   67},
    {100,  215,   73},
    {110,  240,   80},
    {120,  260,   86},
    {130,  280,   93},
    {140,  300,  102},
    {150,  320,  108},
    {160,  340,  114},
    {170,  360,  120},
    {180,  380,  126},
    {190,  400,  132},
    {200,  420,  138},
    {220,  460,  145},
    {240,  500,  155},
    {260,  540,  165},
    {280,  580,  175},
    {400,  820,  243},
};

// ISO 15 dimension series 04: the heavy series 2400, 32400, 42400, 62400 and 92400 of ГОСТ 8328
// (N4, NU4, NJ4, NJ4 + HJ4, NUP4). [EPK] 102407 = N407, 42409 … 42428 = NJ428, 102416 = N416;
// 40 from [list]: 408 = 6408 and 50408 = 6408 N. Checked against [list]: 407 = 6407 35×100×25,
// 411 = 6411 55×140×33, 42415 75×190×45; and against [Steyr] NU410 50×130×31,
// NU424 120×310×72. 30 and 70 from [Steyr] alone: NU406, NU414.
constexpr BoundaryDimensions kSeries04[] = {
    // d     D     B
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
    { 95,  240,   55},
    {100,  250,   58},
    {105,  260,   60},
    {110,  280,   65},
    {120,  310,   72},
    {130,  340,   78},
    {140,  360,   82},
};

// ISO 15 dimension series 30: the double row cylindrical roller bearings 3182100 (tapered bore)
// and 3282100 of ГОСТ 7634 (NN30 K, NN30) and the spherical roller bearings 3003100 and
// 3113100 (tapered bore) of ГОСТ 5721 (230, 230 K). [EPK] 3182106 K … 3182164 K1 = NN3064 K,
// 3282111 K = NN3011, 3282120 K … 3282156 K = NN3056; 3053132 = 23032 … 3003196 = 23096,
// 31131/600; both product lines print the same rows where they meet (160 … 320); [MPZ]
// 3113124 = 23024 K … 3113172 = 23072 K. Checked against [list]: 3182108 40×68×21,
// 3182110 50×80×23, 3182120 = NN3020 K 100×150×37, 3182121 105×160×41; and against [Steyr]
// 23024 120×180×46, 23048 240×360×92, 23096 480×700×165. 380, 420 and 500 from [Steyr] alone:
// 23076, 23084, 230/500.
constexpr BoundaryDimensions kSeries30[] = {
    // d     D     B
    { 30,   55,   19},
    { 35,   62,   20},
    { 40,   68,   21},
    { 45,   75,   23},
    { 50,   80,   23},
    { 55,   90,   26},
    { 60,   95,   26},
    { 65,  100,   26},
    { 70,  110,   30},
    { 75,  115,   30},
    { 80,  125,   34},
    { 85,  130,   34},
    { 90,  140,   37},
    { 95,  145,   37},
    {100,  150,   37},
    {105,  160,   41},
    {110,  170,   45},
    {120,  180,   46},
    {130,  200,   52},
    {140,  210,   53},
    {150,  225,   56},
    {160,  240,   60},
    {170,  260,   67},
    {180,  280,   74},
    {190,  290,   75},
    {200,  310,   82},
    {220,  340,   90},
    {240,  360,   92},
    {260,  400,  104},
    {280,  420,  106},
    {300,  460,  118},
    {320,  480,  121},
    {340,  520,  133},
    {360,  540,  134},
    {380,  560,  135},
    {400,  600,  148},
    {420,  620,  150},
    {440,  650,  157},
    {460,  680,  163},
    {480,  700,  165},
    {500,  720,  167},
    {530,  780,  185},
    {560,  820,  195},
    {600,  870,  200},
};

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
    {"21 321",                         kSeries10},
    {"22 122 322 422 922",             kSeries02},
    {"25 325 35",                      kSeries22},
    {"23 123 323 423 623 923",         kSeries03},
    {"26 126 326 426 526 626 926 36",  kSeries23},
    {"24 324 424 624 924",             kSeries04},
    {"31821 32821 30031 31131",        kSeries30},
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
