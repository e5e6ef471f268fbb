// Boundary dimensions of the radial dimension series of ISO 15, one table per series, shared by
// every bearing type that follows it: the bearings of one series have the same boundary
// dimensions whatever their type, so a ball, a cylindrical and a spherical roller bearing of
// series 23 share its rows. Each row is marked with the bearings whose catalogue pages checked
// it, and a type takes only the rows checked on it: the two kinds of bearing were checked in
// different ways, and a catalogue that prints no bearing of a bore has not checked that bore.
// - On ball bearings a table is written out from the plan of its series and checked at a small,
//   a middle and the largest bore that it holds against two independent lists, [list] and
//   [parts]; the largest bores against [EPK]. It ends at the largest bore so checked: the larger
//   bores of a series are left without dimensions rather than generated unchecked.
// - On roller bearings the rows are those that the makers' catalogues print for the series
//   ([EPK], [MPZ]), each table checked against a second, independent source ([list], [Steyr]) at
//   a small, a middle and a large bore. A bore that no catalogue prints for its series has no
//   row, however sure its plan value.
// The sources:
//   [list]   a dealer's catalogue of several makers' bearings, GOST designations with sizes
//            (repository Olegche1977/vinpidshypnik011023, src/constant_bearings.jsx)
//   [parts]  the parts library of repository oomlout/oomlout_oomp_builder, whose part folders are
//            named by designation and size ("parts/hardware_bearing_6000_series_6030_size_150_mm_
//            id_225_mm_od_35_mm_depth")
//   [EPK]    the general catalogue of the Russian maker EPK (2011), every bearing with its GOST
//            and its foreign designation (repository ArtemFilin1990/Baza,
//            07_Бренды_и_каталоги/Бренды/каталоги/Генеральный_каталог_EPK.md.txt); its roller
//            bearing tables print the series of every type (2000 … 92000, 3182000, 3000, 53000,
//            3003000 …) with the ISO designation of each bearing
//   [MPZ]    the catalogue of the Minsk bearing plant (2012), GOST designations beside the ISO
//            ones (repository ArtemFilin1990/Baza, Каталог подшипников MPZ.md)
//   [Steyr]  the delivery programme of the Austrian maker STC-Steyr (2011): d, D, B and the ISO
//            designation of its roller bearings (repository ArtemFilin1990/BearingsInfo,
//            data/katalogi/Общий_каталог_подшипников_STC-STEYR.md)
// Where the sources disagree on a dimension, the row is left out, unless two makers print the
// same value against a third.
//
// The construction variants that keep these sizes come by the rules of boundary_dimensions.cpp:
// 1135 and 1136 (tapered bore, [EPK] 113622 = 22322K, 113526 = 22226K, [MPZ] 113516 = 22216K) take
// the rows of 35 and 36, and the sleeve forms 135 and 136 take the bearing of their sleeve
// ([MPZ] 13520 = 22222K + H322, 13618 = 22320K + H2320; [EPK] 13620 = 22322K + H2322).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "reference/dimension_tables.h"

namespace morx {
namespace {

// The bearings whose catalogue pages checked a row.
enum CheckedOn : unsigned char { kBall = 1, kRoller = 2, kBoth = kBall | kRoller };

struct IsoSeriesRow {
    double d, D, B;  // mm
    CheckedOn checked;
};

constexpr std::int32_t kEveryBore = 10000;  // mm, beyond every bore of the catalogue

constexpr bool Takes(const IsoSeriesRow& row, CheckedOn type, std::int32_t last) {
    return (row.checked & type) != 0 && row.d <= last;
}

// The rows of a series that were checked on bearings of `type`, up to bore `last`: for a
// series whose bearings of one kind the sources settle only as far as that.
template <const auto& series, CheckedOn type, std::int32_t last = kEveryBore>
constexpr auto RowsCheckedOn() {
    constexpr auto count =
        std::ranges::count_if(series, [](const IsoSeriesRow& row) { return Takes(row, type, last); });
    std::array<BoundaryDimensions, count> rows{};
    std::size_t next = 0;
    for (const IsoSeriesRow& row : series)
        if (Takes(row, type, last)) rows[next++] = {row.d, row.D, row.B};
    return rows;
}

template <const auto& series, CheckedOn type, std::int32_t last = kEveryBore>
constexpr auto kRowsCheckedOn = RowsCheckedOn<series, type, last>();

// clang-format off

// ISO 15 dimension series 10: the extra-light series 1 of ГОСТ 8338 (60xx), the angular contact
// ball bearings 36100 and 46100 of ГОСТ 831 (70xx C, AC), the four-point contact 176100 of
// ГОСТ 8995 (QJ10xx), and the cylindrical roller bearings 2100 and 32100 of ГОСТ 8328 (N10, NU10).
// On ball bearings: 106 30×55×13, 114 70×110×20, 50115 75×115×20, 122 110×170×28, 36106 30×55×13,
// 46118 90×140×24, 46120 100×150×24, 46124 120×180×28 ([list]); 6030 150×225×35 ([parts]);
// [EPK] 132 160×240×38, 134 170×260×42, 136 180×280×46, 138 190×290×46, 140 200×310×51,
// 144 220×340×56, 148 240×360×56, 152 260×400×65, 46132 160×240×38, 176134 = QJ1034 170×260×42,
// 176144 = QJ1044 220×340×56.
// On roller bearings: [EPK] 92109 45×75×16, 2124 = N1024 120×180×28, 42130 = NJ1030 150×225×35,
// 2132 = N1032, 32134 = NU1034, 32136, 32138, 32140 = NU1040, 32144, 32152 = NU1052,
// 32160 = NU1060, and the ball bearings of the series 106, 112, 113, 114, 110E5, 118 (6006 …
// 6018); 55, 80 and 110 from [list] 111 = 6011 and 180111 = 6011 2RS, 116 = 6016, 122 = 6022.
// Checked against [list]: 106 30×55×13, 114 70×110×20, 32134 А 170×260×42; and against [Steyr]
// NU1010 50×80×16, NU1022 110×170×28, NU1038 190×290×46. 85, 95, 100, 105, 130 and 140 from
// [Steyr] alone: NU1017, NU1019, NU1020, NU1021, NU1026, NU1028.
constexpr IsoSeriesRow kSeries10[] = {
    // d     D     B   checked on
    { 20,   42,   12, kBall},
    { 25,   47,   12, kBall},
    { 30,   55,   13, kBoth},
    { 35,   62,   14, kBall},
    { 40,   68,   15, kBall},
    { 45,   75,   16, kBoth},
    { 50,   80,   16, kBoth},
    { 55,   90,   18, kBoth},
    { 60,   95,   18, kBoth},
    { 65,  100,   18, kBoth},
    { 70,  110,   20, kBoth},
    { 75,  115,   20, kBoth},
    { 80,  125,   22, kBoth},
    { 85,  130,   22, kBoth},
    { 90,  140,   24, kBoth},
    { 95,  145,   24, kBoth},
    {100,  150,   24, kBoth},
    {105,  160,   26, kBoth},
    {110,  170,   28, kBoth},
    {120,  180,   28, kBoth},
    {130,  200,   33, kBoth},
    {140,  210,   33, kBoth},
    {150,  225,   35, kBoth},
    {160,  240,   38, kBoth},
    {170,  260,   42, kBoth},
    {180,  280,   46, kBoth},
    {190,  290,   46, kBoth},
    {200,  310,   51, kBoth},
    {220,  340,   56, kBoth},
    {240,  360,   56, kBoth},
    {260,  400,   65, kBoth},
    {300,  460,   74, kRoller},
};

// ISO 15 dimension series 02: the light series 2 of ГОСТ 8338 (62xx), the angular contact
// 36200 and 46200 (72xx C, AC), the four-point contact 176200 (QJ2xx), the self-aligning
// light series 1200 of ГОСТ 5720, and the light series 2200, 12200, 32200, 42200 and 92200 of
// ГОСТ 8328 (N2, NF2, NU2, NJ2, NUP2).
// On ball bearings: 204 20×47×14, 208 40×80×18, 212 60×110×22, 214 70×125×24, 6217 85×150×28,
// 36208 40×80×18, 46218 90×160×30, 1204 20×47×14, 1213 65×120×23, 1222 on its sleeve
// 110×200×38, and the cylindrical roller bearing 2224 120×215×40 ([list]); 6220 100×180×34,
// 6230 150×270×45 ([parts]); [EPK] 232 160×290×48, 234 170×310×52, 236 180×320×52,
// 238 190×340×55, 46234 170×310×52, 176220 = QJ220 100×180×34, 176222 = QJ222 110×200×38,
// 1219 95×170×32, 1221 105×190×36, 111222 = 1222K 110×200×38.
// On roller bearings: [EPK] 42204 … 42248 (45 and 95 from the ball bearings 209 and 219 of the
// same series). Checked against [list]: 42204 20×47×14, 2208 = N208 40×80×18,
// 42212 = NJ212 60×110×22, 2224 Л = N224 120×215×40; and against [Steyr] NU205 25×52×15,
// NU220 100×180×34, 20240 200×360×58, 20248 240×440×72.
constexpr IsoSeriesRow kSeries02[] = {
    // d     D     B   checked on
    { 20,   47,   14, kBoth},
    { 25,   52,   15, kBoth},
    { 30,   62,   16, kBoth},
    { 35,   72,   17, kBoth},
    { 40,   80,   18, kBoth},
    { 45,   85,   19, kBoth},
    { 50,   90,   20, kBoth},
    { 55,  100,   21, kBoth},
    { 60,  110,   22, kBoth},
    { 65,  120,   23, kBoth},
    { 70,  125,   24, kBoth},
    { 75,  130,   25, kBoth},
    { 80,  140,   26, kBoth},
    { 85,  150,   28, kBoth},
    { 90,  160,   30, kBoth},
    { 95,  170,   32, kBoth},
    {100,  180,   34, kBoth},
    {105,  190,   36, kBoth},
    {110,  200,   38, kBoth},
    {120,  215,   40, kBoth},
    {130,  230,   40, kBoth},
    {140,  250,   42, kBoth},
    {150,  270,   45, kBoth},
    {160,  290,   48, kBoth},
    {170,  310,   52, kBoth},
    {180,  320,   52, kBoth},
    {190,  340,   55, kBoth},
    {200,  360,   58, kRoller},
    {220,  400,   65, kRoller},
    {240,  440,   72, kRoller},
};

// ISO 15 dimension series 03: the medium series 3 of ГОСТ 8338 (63xx), the angular contact
// 46300 and 66300 (73xx AC, B), the four-point contact 176300 (QJ3xx), the self-aligning
// medium series 1300 of ГОСТ 5720, and the medium series 2300, 12300, 32300, 42300, 62300 and
// 92300 of ГОСТ 8328 (N3, NF3, NU3, NJ3, NJ3 + HJ3, NUP3).
// On ball bearings: 304 20×52×15, 6310 50×110×27, 318 90×190×43, 180319 95×200×45,
// 46312 60×130×31, 66309 45×100×25, 1304 20×52×15, 1310 50×110×27, 1320 100×215×47 ([list]);
// 6330 150×320×65 ([parts]); [EPK] 324 120×260×55, 330 150×320×65, 46322 110×240×50,
// 66330 150×320×65, 176308 = QJ308 40×90×23, 176313 65×140×33, 176314 70×150×35,
// 111322 = 1322K 110×240×50.
// On roller bearings: [EPK] 102304 … 32340 = NU340 (30 from the ball bearing 306). Checked
// against [list]: 2306 КМ = N306 30×72×19, 32309 = NU309 45×100×25, 2317 = N317 85×180×41; and
// against [Steyr] NU306 30×72×19, NU334 170×360×72, NU336 180×380×75.
constexpr IsoSeriesRow kSeries03[] = {
    // d     D     B   checked on
    { 20,   52,   15, kBoth},
    { 25,   62,   17, kBoth},
    { 30,   72,   19, kBoth},
    { 35,   80,   21, kBoth},
    { 40,   90,   23, kBoth},
    { 45,  100,   25, kBoth},
    { 50,  110,   27, kBoth},
    { 55,  120,   29, kBoth},
    { 60,  130,   31, kBoth},
    { 65,  140,   33, kBoth},
    { 70,  150,   35, kBoth},
    { 75,  160,   37, kBoth},
    { 80,  170,   39, kBoth},
    { 85,  180,   41, kBoth},
    { 90,  190,   43, kBoth},
    { 95,  200,   45, kBoth},
    {100,  215,   47, kBoth},
    {105,  225,   49, kBall},
    {110,  240,   50, kBoth},
    {120,  260,   55, kBoth},
    {130,  280,   58, kBoth},
    {140,  300,   62, kBoth},
    {150,  320,   65, kBoth},
    {160,  340,   68, kRoller},
    {170,  360,   72, kRoller},
    {180,  380,   75, kRoller},
    {200,  420,   80, kRoller},
};

// ISO 15 dimension series 04: the heavy series 4 of ГОСТ 8338 (64xx), the angular contact
// 66400, and the heavy series 2400, 32400, 42400, 62400 and 92400 of ГОСТ 8328 (N4, NU4, NJ4,
// NJ4 + HJ4, NUP4).
// On ball bearings: 405 25×80×21, 407 35×100×25, 50410 50×130×31, 411 55×140×33,
// 66412 60×150×35 ([list]); [EPK] 413 65×160×37, 66414 70×180×42, 46416 80×200×48,
// 66418 90×225×54, and the cylindrical 42415 75×190×45.
// On roller bearings: [EPK] 102407 = N407, 42409 … 42428 = NJ428, 102416 = N416; 40 from [list]:
// 408 = 6408 and 50408 = 6408 N. Checked against [list]: 407 = 6407 35×100×25,
// 411 = 6411 55×140×33, 42415 75×190×45; and against [Steyr] NU410 50×130×31, NU424 120×310×72.
// 30 and 70 from [Steyr] alone: NU406, NU414.
constexpr IsoSeriesRow kSeries04[] = {
    // d     D     B   checked on
    { 25,   80,   21, kBall},
    { 30,   90,   23, kBoth},
    { 35,  100,   25, kBoth},
    { 40,  110,   27, kBoth},
    { 45,  120,   29, kBoth},
    { 50,  130,   31, kBoth},
    { 55,  140,   33, kBoth},
    { 60,  150,   35, kBoth},
    { 65,  160,   37, kBoth},
    { 70,  180,   42, kBoth},
    { 75,  190,   45, kBoth},
    { 80,  200,   48, kBoth},
    { 85,  210,   52, kBoth},
    { 90,  225,   54, kBoth},
    { 95,  240,   55, kRoller},
    {100,  250,   58, kRoller},
    {105,  260,   60, kRoller},
    {110,  280,   65, kRoller},
    {120,  310,   72, kRoller},
    {130,  340,   78, kRoller},
    {140,  360,   82, kRoller},
};

// ISO 15 dimension series 22: the self-aligning light wide series 1500 of ГОСТ 5720 (22xx), the
// light wide series 2500 and 32500 of ГОСТ 8328 (N22, NU22) and the spherical roller bearings
// 3500 and 53500 of ГОСТ 5721 (222).
// On ball bearings: 1506 30×62×20, 1507 35×72×23, 1510 50×90×23, 62206 30×62×20,
// 62208 40×80×23 ([list]); from 55 to 85 mm the rows of the roller bearings below
// ([EPK] 32516 80×140×33 among them).
// On roller bearings: [EPK] 2505 = N2205, 12507, 42512 = NJ2212, 32516 = NU2216 … 32544 = NU2244,
// 612515 and 612517 (SL1822 of the same series), 53519 = 22219, 53522, 3524 … 3580 = 22280; 30,
// 40, 50 and 65 from [list]: 1506 = 2206 and 180506 = 62206, 53508 = 22208 and
// 180508 = 62208, 1510 = 2210, 3513 = 22213. Checked against [list]: 12507 = N2207 35×72×23,
// 53518 = 22218 90×160×40, 3522 = 22222 110×200×53, 3526 = 22226 130×230×64; and against
// [Steyr] 22210 50×90×23, 22244 220×400×108, 22256 280×500×130. 45, 55, 70, 170, 190, 240, 260
// and 300 from [Steyr] alone: 22209 and NU2209, 22211, 22214 and NU2214, 22234 and NU2234,
// 22238 and NU2238, 22248, 22252, 22260.
constexpr IsoSeriesRow kSeries22[] = {
    // d     D     B   checked on
    { 25,   52,   18, kRoller},
    { 30,   62,   20, kBoth},
    { 35,   72,   23, kBoth},
    { 40,   80,   23, kBoth},
    { 45,   85,   23, kBoth},
    { 50,   90,   23, kBoth},
    { 55,  100,   25, kBoth},
    { 60,  110,   28, kBoth},
    { 65,  120,   31, kBoth},
    { 70,  125,   31, kBoth},
    { 75,  130,   31, kBoth},
    { 80,  140,   33, kBoth},
    { 85,  150,   36, kBoth},
    { 90,  160,   40, kRoller},
    { 95,  170,   43, kRoller},
    {100,  180,   46, kRoller},
    {110,  200,   53, kRoller},
    {120,  215,   58, kRoller},
    {130,  230,   64, kRoller},
    {140,  250,   68, kRoller},
    {150,  270,   73, kRoller},
    {160,  290,   80, kRoller},
    {170,  310,   86, kRoller},
    {180,  320,   86, kRoller},
    {190,  340,   92, kRoller},
    {200,  360,   98, kRoller},
    {220,  400,  108, kRoller},
    {240,  440,  120, kRoller},
    {260,  480,  130, kRoller},
    {280,  500,  130, kRoller},
    {300,  540,  140, kRoller},
    {320,  580,  150, kRoller},
    {360,  650,  170, kRoller},
    {400,  720,  185, kRoller},
};

// ISO 15 dimension series 23: the self-aligning medium wide series 1600 of ГОСТ 5720 (23xx), the
// medium wide series 2600 … 92600 of ГОСТ 8328 (N23 … NUP23, 52600 and 62600 with their angle
// rings, [EPK] 52618 = NU2318 + HJ2318, 62612 = NJ2312 + HJ2312) and the spherical roller
// bearings 3600 and 53600 of ГОСТ 5721 (223).
// On ball bearings: 1605 25×62×24, 1607 35×80×31, 1608 40×90×33, 1610 50×110×40,
// 1611 55×120×43, 62309 45×100×36, 180612 60×130×46 ([list]); [EPK] 1616 = 2316 80×170×58, and
// the cylindrical 32613 65×140×48, 2614 70×150×51, 32615 75×160×55.
// On roller bearings: [EPK] 32605 = NU2305 … 32634 = NU2334, 53614 = 22314 … 3680 = 22380, and
// at 240 the bearing 22348 that 73644 puts on its withdrawal sleeve; 45 from [list]:
// 53609 = 22309 and 180609 = 62309. Checked against [list]: 32605 КМ 25×62×24,
// 3612 = 22312 60×130×46, 42616 = NJ2316 80×170×58, 3618 = 22318 90×190×64; and against [Steyr]
// 22310 50×110×40, NU2334 170×360×120, 22340 200×420×138. 30, 140, 190 and 260 from [Steyr]
// alone: NU2306, 22328 and NU2328, 22338 and NU2338, 22352.
constexpr IsoSeriesRow kSeries23[] = {
    // d     D     B   checked on
    { 25,   62,   24, kBoth},
    { 30,   72,   27, kBoth},
    { 35,   80,   31, kBoth},
    { 40,   90,   33, kBoth},
    { 45,  100,   36, kBoth},
    { 50,  110,   40, kBoth},
    { 55,  120,   43, kBoth},
    { 60,  130,   46, kBoth},
    { 65,  140,   48, kBoth},
    { 70,  150,   51, kBoth},
    { 75,  160,   55, kBoth},
    { 80,  170,   58, kBoth},
    { 85,  180,   60, kRoller},
    { 90,  190,   64, kRoller},
    { 95,  200,   67, kRoller},
    {100,  215,   73, kRoller},
    {110,  240,   80, kRoller},
    {120,  260,   86, kRoller},
    {130,  280,   93, kRoller},
    {140,  300,  102, kRoller},
    {150,  320,  108, kRoller},
    {160,  340,  114, kRoller},
    {170,  360,  120, kRoller},
    {180,  380,  126, kRoller},
    {190,  400,  132, kRoller},
    {200,  420,  138, kRoller},
    {220,  460,  145, kRoller},
    {240,  500,  155, kRoller},
    {260,  540,  165, kRoller},
    {280,  580,  175, kRoller},
    {400,  820,  243, kRoller},
};

// ISO 15 dimension series 18: the extra-light series 1000800 of ГОСТ 8338 (618xx), on ball
// bearings only: 1000805 25×37×7 ([list]); 61805 25×37×7, 61815 75×95×10, 61826 130×165×18,
// 61830 150×190×20 ([parts]); [EPK] 1000830 150×190×20, 1000832 160×200×20,
// 1000834 170×215×22, 1000840 200×250×24, 1000856 280×350×33, 1000868 340×420×38.
constexpr IsoSeriesRow kSeries18[] = {
    // d     D     B   checked on
    { 25,   37,    7, kBall},
    { 30,   42,    7, kBall},
    { 35,   47,    7, kBall},
    { 40,   52,    7, kBall},
    { 45,   58,    7, kBall},
    { 50,   65,    7, kBall},
    { 55,   72,    9, kBall},
    { 60,   78,   10, kBall},
    { 65,   85,   10, kBall},
    { 70,   90,   10, kBall},
    { 75,   95,   10, kBall},
    { 80,  100,   10, kBall},
    { 85,  110,   13, kBall},
    { 90,  115,   13, kBall},
    { 95,  120,   13, kBall},
    {100,  125,   13, kBall},
    {105,  130,   13, kBall},
    {110,  140,   16, kBall},
    {120,  150,   16, kBall},
    {130,  165,   18, kBall},
    {140,  175,   18, kBall},
    {150,  190,   20, kBall},
    {160,  200,   20, kBall},
    {170,  215,   22, kBall},
    {180,  225,   22, kBall},
    {190,  240,   24, kBall},
    {200,  250,   24, kBall},
    {220,  270,   24, kBall},
    {240,  300,   28, kBall},
    {260,  320,   28, kBall},
    {280,  350,   33, kBall},
    {300,  380,   38, kBall},
    {320,  400,   38, kBall},
    {340,  420,   38, kBall},
};

// ISO 15 dimension series 19: the extra-light series 1000900 of ГОСТ 8338 (619xx), on ball
// bearings only: 6904 20×37×9, 1080908 40×62×12, 1000911 55×80×13, 1000912 60×85×13,
// 1000916 80×110×16, 1000922 110×150×20 ([list]); [EPK] 1000921 105×145×20,
// 1000924 120×165×22, 1000926 130×180×24, 1000928 140×190×24, 1000930 150×210×28,
// 1000932 160×220×28, 1000944 220×300×38, 1000948 240×320×38, 1000952 260×360×46,
// 1000956 280×380×46, 1000960 300×420×56, 1000964 320×440×56, 1000968 340×460×56.
constexpr IsoSeriesRow kSeries19[] = {
    // d     D     B   checked on
    { 20,   37,    9, kBall},
    { 25,   42,    9, kBall},
    { 30,   47,    9, kBall},
    { 35,   55,   10, kBall},
    { 40,   62,   12, kBall},
    { 45,   68,   12, kBall},
    { 50,   72,   12, kBall},
    { 55,   80,   13, kBall},
    { 60,   85,   13, kBall},
    { 65,   90,   13, kBall},
    { 70,  100,   16, kBall},
    { 75,  105,   16, kBall},
    { 80,  110,   16, kBall},
    { 85,  120,   18, kBall},
    { 90,  125,   18, kBall},
    { 95,  130,   18, kBall},
    {100,  140,   20, kBall},
    {105,  145,   20, kBall},
    {110,  150,   20, kBall},
    {120,  165,   22, kBall},
    {130,  180,   24, kBall},
    {140,  190,   24, kBall},
    {150,  210,   28, kBall},
    {160,  220,   28, kBall},
    {170,  230,   28, kBall},
    {180,  250,   33, kBall},
    {190,  260,   33, kBall},
    {200,  280,   38, kBall},
    {220,  300,   38, kBall},
    {240,  320,   38, kBall},
    {260,  360,   46, kBall},
    {280,  380,   46, kBall},
    {300,  420,   56, kBall},
    {320,  440,   56, kBall},
    {340,  460,   56, kBall},
};

// ISO 15 dimension series 00: the extra-light narrow series 7000100 of ГОСТ 8338 (160xx), on ball
// bearings only: 7000105 25×47×8, 7000106 30×55×9, 7000108 40×68×9, 7000112 60×95×11,
// 7000113 65×100×11 ([list]); 16014 70×110×13 ([parts]).
constexpr IsoSeriesRow kSeries00[] = {
    // d     D     B   checked on
    { 25,   47,    8, kBall},
    { 30,   55,    9, kBall},
    { 35,   62,    9, kBall},
    { 40,   68,    9, kBall},
    { 45,   75,   10, kBall},
    { 50,   80,   10, kBall},
    { 55,   90,   11, kBall},
    { 60,   95,   11, kBall},
    { 65,  100,   11, kBall},
    { 70,  110,   13, kBall},
};

// ISO 15 dimension series 30, on roller bearings only: the double row cylindrical roller bearings
// 3182100 (tapered bore) and 3282100 of ГОСТ 7634 (NN30 K, NN30) and the spherical roller
// bearings 3003100 and 3113100 (tapered bore) of ГОСТ 5721 (230, 230 K). [EPK] 3182106 K …
// 3182164 K1 = NN3064 K, 3282111 K = NN3011, 3282120 K … 3282156 K = NN3056; 3053132 = 23032 …
// 3003196 = 23096, 31131/600; both product lines print the same rows where they meet (160 …
// 320); [MPZ] 3113124 = 23024 K … 3113172 = 23072 K. Checked against [list]: 3182108 40×68×21,
// 3182110 50×80×23, 3182120 = NN3020 K 100×150×37, 3182121 105×160×41; and against [Steyr]
// 23024 120×180×46, 23048 240×360×92, 23096 480×700×165. 380, 420 and 500 from [Steyr] alone:
// 23076, 23084, 230/500.
constexpr IsoSeriesRow kSeries30[] = {
    // d     D     B   checked on
    { 30,   55,   19, kRoller},
    { 35,   62,   20, kRoller},
    { 40,   68,   21, kRoller},
    { 45,   75,   23, kRoller},
    { 50,   80,   23, kRoller},
    { 55,   90,   26, kRoller},
    { 60,   95,   26, kRoller},
    { 65,  100,   26, kRoller},
    { 70,  110,   30, kRoller},
    { 75,  115,   30, kRoller},
    { 80,  125,   34, kRoller},
    { 85,  130,   34, kRoller},
    { 90,  140,   37, kRoller},
    { 95,  145,   37, kRoller},
    {100,  150,   37, kRoller},
    {105,  160,   41, kRoller},
    {110,  170,   45, kRoller},
    {120,  180,   46, kRoller},
    {130,  200,   52, kRoller},
    {140,  210,   53, kRoller},
    {150,  225,   56, kRoller},
    {160,  240,   60, kRoller},
    {170,  260,   67, kRoller},
    {180,  280,   74, kRoller},
    {190,  290,   75, kRoller},
    {200,  310,   82, kRoller},
    {220,  340,   90, kRoller},
    {240,  360,   92, kRoller},
    {260,  400,  104, kRoller},
    {280,  420,  106, kRoller},
    {300,  460,  118, kRoller},
    {320,  480,  121, kRoller},
    {340,  520,  133, kRoller},
    {360,  540,  134, kRoller},
    {380,  560,  135, kRoller},
    {400,  600,  148, kRoller},
    {420,  620,  150, kRoller},
    {440,  650,  157, kRoller},
    {460,  680,  163, kRoller},
    {480,  700,  165, kRoller},
    {500,  720,  167, kRoller},
    {530,  780,  185, kRoller},
    {560,  820,  195, kRoller},
    {600,  870,  200, kRoller},
};

constexpr DimensionSeries kIsoSeries[] = {
    {"1 361 461 1761",                 kRowsCheckedOn<kSeries10, kBall>},
    {"21 321",                         kRowsCheckedOn<kSeries10, kRoller>},
    {"2 362 462 1762",                 kRowsCheckedOn<kSeries02, kBall>},
    // The self-aligning light series is checked to 1222 only.
    {"12",                             kRowsCheckedOn<kSeries02, kBall, 110>},
    {"22 122 322 422 922",             kRowsCheckedOn<kSeries02, kRoller>},
    {"3 463 663 1763",                 kRowsCheckedOn<kSeries03, kBall>},
    // The self-aligning medium series is checked to 1322 only.
    {"13",                             kRowsCheckedOn<kSeries03, kBall, 110>},
    {"23 123 323 423 623 923",         kRowsCheckedOn<kSeries03, kRoller>},
    {"4 664",                          kRowsCheckedOn<kSeries04, kBall>},
    {"24 324 424 624 924",             kRowsCheckedOn<kSeries04, kRoller>},
    {"15",                             kRowsCheckedOn<kSeries22, kBall>},
    {"25 325 35",                      kRowsCheckedOn<kSeries22, kRoller>},
    {"16",                             kRowsCheckedOn<kSeries23, kBall>},
    {"26 126 326 426 526 626 926 36",  kRowsCheckedOn<kSeries23, kRoller>},
    {"10008",                          kRowsCheckedOn<kSeries18, kBall>},
    {"10009",                          kRowsCheckedOn<kSeries19, kBall>},
    {"70001",                          kRowsCheckedOn<kSeries00, kBall>},
    {"31821 32821 30031 31131",        kRowsCheckedOn<kSeries30, kRoller>},
};

// clang-format on

}  // namespace

std::span<const DimensionSeries> IsoDimensionSeries() { return kIsoSeries; }

}  // namespace morx
