#include "reference/iso_analogues.h"

#include <algorithm>
#include <array>

namespace morx {
namespace {

// GOST prefix, ISO series, ISO family suffix, nearest contact angle only.
//
// How the rows were settled. GOST 3189-89 reads a designation from the right: the bore code,
// the diameter series, the type, the design variant, the width series; ISO 15 (radial bearings)
// and ISO 355 (tapered roller bearings) give the boundary dimensions of each dimension series,
// and the makers' designations put the type, then the dimension series, then the same bore
// code. A row is here only where a public interchange table or maker's page shows a bearing of
// the family with its analogue in the other system:
//   [1] csklinok.ru/en/osnastka/tablica-podshipnikov.html: ISO 6003…6009 = GOST 103…109
//   [2] energosnab52.ru/listing/podshipniki-6206-206: 6206 = 206, to ISO 15
//   [3] prombirga.ru/prays-list/podshipniki/sharikovye-radialnye/odnoryadnye/podshipnik-308.html:
//       308 is 6308 in foreign catalogues; dvapodshipnika.ru/sharikovye/iso-6312: 6312 = 312
//   [4] detmeh.ru/60129-n318.html: N 318, Russian analogue 2318
//   [5] energosnab52.ru/listing/podshipniki-nu-208-gost-32208: NU 208 = GOST 32208
//   [6] dvapodshipnika.ru/sharikovye/gost-1308: 1308 made under the same number by the Russian
//       and the foreign makers
//   [7] energosnab52.ru/listing/podshipniki-6206-zz-80206: 6206 ZZ = 80206, so design 8 is two
//       shields; the catalogue's type "с одной и двумя защитными шайбами" holds the 60… and 80…
//       families, so 60… is one shield
//   [8] energosnab52.ru/?p=32755: N207 = GOST 2207 (the page's prose is machine-written and
//       wrong about the type; its designation pair agrees with [4])
//   [9] docs.cntd.ru/document/1200011579 (GOST 3189-89): the positions and the type digits
//  [10] github.com/Olegche1977/vinpidshypnik011023, src/constant_bearings.jsx: a bearing shop's
//       stock list, each GOST designation with the ISO one in brackets and d×D×B
//  [11] aprom.by, «Аналоги подшипников ГОСТ - ISO»: a dealer's table of GOST series beside ISO
//       series ("1500 2200", "3600 22300" …), kept as github.com/ArtemFilin1990/knowledge-base,
//       kb/ru/podshipniki-standards/analogi-podshipnikov-gost-iso/README.md
// A family that the sources above do not name stays out, however likely its analogue: 24, 321,
// 324 … 326, 122 … 126 and 424 (no source pairs a bearing of them), 361 and 463 (no source gives
// their contact angle), 462 ([10] pairs 46202 with 7202 AC but 46201 with 7201 B: the sources
// disagree), 1112, 1113 (only [11] pairs them with 12…K, 13…K), 1115, 1116, 31131, 32821, 30031,
// 20079 and 10273. The sleeve forms (112, 113, 115, 116, 135, 136) cannot be a row: their bore
// code is the shaft's, one step below the bearing's ([10]: 11205 = 1206 K + H206, 13520 =
// 22222 K + H322), and the finder finds no bearing on a sleeve.
// clang-format off
constexpr IsoAnalogue kRows[] = {
    {"601",   "60",   "Z",  false}, // [7]
    {"801",   "60",   "2Z", false}, // [7]
    {"602",   "62",   "Z",  false}, // [7]
    {"802",   "62",   "2Z", false}, // [7]
    {"603",   "63",   "Z",  false}, // [7]
    {"10008", "618",  "",   false}, // [10] 1180800 = 61800 2RS, sealed 1000800; 1180801 = 61801 2RS
    {"10009", "619",  "",   false}, // [10] 1000911 = 61911, 55×80×13
    {"70001", "160",  "",   false}, // [10] 7000102 = 16002 … 7000113 = 16013; [11] 7000100 = 16000
    {"1",     "60",   "",   false}, // [1][9]
    {"2",     "62",   "",   false}, // [2][9]
    {"3",     "63",   "",   false}, // [3][9]
    {"4",     "64",   "",   false}, // [10] 405 = 6405, 407 = 6407 … 411 = 6411; [11] 400 = 6400
    {"12",    "12",   "",   false}, // [11] 1200 = 1200
    {"15",    "22",   "",   false}, // [10] 1506 = 2206, 1507 = 2207, 1510 = 2210; [11] 1500 = 2200
    {"13",    "13",   "",   false}, // [6]; [11] 1300 = 1300
    {"16",    "23",   "",   false}, // [10] 1605 = 2305, 1608 = 2308 … 1611 = 2311; [11] 1600 = 2300
    {"461",   "70",   "AC", true},  // [10] 46109 = 7009 ACD (26° against 25°)
    {"362",   "72",   "C",  true},  // [10] 36202 = 7202 C (12° against 15°)
    {"663",   "73",   "B",  true},  // [11] 66300 = 7300 B, «угол контакта 36° (40°)»
    {"664",   "74",   "B",  true},  // [11] 66400 = 7400 B, «угол контакта 36° (40°)»
    {"21",    "N10",  "",   false}, // [11] 2100 = N1000
    {"22",    "N2",   "",   false}, // [4][8]; [10] 2208 = N208, 2210 = N210; [11] 2200 = N200
    {"322",   "NU2",  "",   false}, // [5]
    {"422",   "NJ2",  "",   false}, // [10] 42212 = NJ212, 60×110×22
    {"922",   "NUP2", "",   false}, // [11] 92200 = NUP200
    {"25",    "N22",  "",   false}, // [11] 2500 = N2200
    {"23",    "N3",   "",   false}, // [4]; [10] 2306 = N306 … 2317 = N317; [11] 2300 = N300
    {"323",   "NU3",  "",   false}, // [10] 32309 = NU 309, 45×100×25
    {"423",   "NJ3",  "",   false}, // [10] 42307 = NJ307, 35×80×21
    {"923",   "NUP3", "",   false}, // [11] 92300 = NUP300
    {"26",    "N23",  "",   false}, // [11] 2600 = N2300
    {"426",   "NJ23", "",   false}, // [10] 42616 = NJ2316, 80×170×58
    {"926",   "NUP23","",   false}, // [11] 92600 = NUP2300
    {"924",   "NUP4", "",   false}, // [11] 92400 = NUP400
    {"31821", "NN30", "K",  false}, // [10] 3182112 = NN3012 K, 3182120 = NN3020 K; [11] 3182100 = NN3000 K
    {"35",    "222",  "",   false}, // [10] 3513 = 22213, 3522 = 22222, 3526 = 22226; [11] 3500 = 22200
    {"1135",  "222",  "K",  false}, // [10] 113516 = 22216 K; [11] 113500 = 22200 K
    {"36",    "223",  "",   false}, // [10] 3612 = 22312 CA, 3618 = 22318; [11] 3600 = 22300
    {"1136",  "223",  "K",  false}, // [10] 113615 = 22315 EK; [11] 113600 = 22300 K
    {"20071", "320",  "",   false}, // [10] 2007106 = 32006, 2007107 = 32007 … 2007122 = 32022
    {"72",    "302",  "",   false}, // [10] 7202 = 30202 … 7217 = 30217; [11] 7200 = 30200
    {"75",    "322",  "",   false}, // [10] 7506 = 32206 … 7530 = 32230; [11] 7500 = 32200
    {"73",    "303",  "",   false}, // [10] 7304 = 30304 … 7318 = 30318; [11] 7300 = 30300
    {"76",    "323",  "",   false}, // [10] 7604 = 32304 … 7616 = 32316; [11] 7600 = 32300
};
// clang-format on

// The ISO basic designation's bore part: the code d/5 in two digits, from 500 mm "/d".
std::string IsoBore(std::int32_t d) {
    if (d >= 500) return "/" + std::to_string(d);
    const std::int32_t code = d / 5;
    return (code < 10 ? "0" : "") + std::to_string(code);
}

}  // namespace

std::span<const IsoAnalogue> IsoAnalogues() { return kRows; }

const IsoAnalogue* FindIsoAnalogueOfGost(std::string_view gostPrefix) {
    const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                    [&](const IsoAnalogue& row) { return row.gostPrefix == gostPrefix; });
    return found == std::end(kRows) ? nullptr : found;
}

const IsoAnalogue* FindIsoAnalogueOfIso(std::string_view isoSeries, std::string_view isoFamily) {
    const auto found = std::find_if(std::begin(kRows), std::end(kRows), [&](const IsoAnalogue& row) {
        return row.isoSeries == isoSeries && row.isoFamily == isoFamily;
    });
    return found == std::end(kRows) ? nullptr : found;
}

bool IsIsoAngularContactSeries(std::string_view isoSeries) {
    return isoSeries == "70" || isoSeries == "72" || isoSeries == "73" || isoSeries == "74";
}

std::string IsoBasicDesignation(const IsoAnalogue& row, std::int32_t d) {
    return std::string(row.isoSeries) + IsoBore(d);
}

std::string IsoDesignation(const IsoAnalogue& row, std::int32_t d) {
    std::string designation = IsoBasicDesignation(row, d);
    // Shields follow a dash, as the makers write them; the other suffixes follow directly.
    if (row.isoFamily == "Z" || row.isoFamily == "2Z") designation += '-';
    return designation.append(row.isoFamily);
}

std::string IsoAnalogueName(const IsoAnalogue& row, std::int32_t d) {
    return row.nearestAngle ? IsoDesignation(row, d) + " (аналог)" : IsoDesignation(row, d);
}

}  // namespace morx
