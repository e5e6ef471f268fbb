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
// Families that no source settled have no row: the catalogue's GOST designation of such a
// bearing is found, its ISO marking is not (the README names them).
// clang-format off
constexpr IsoAnalogue kRows[] = {
    {"601", "60", "Z", false},  // [7]
    {"801", "60", "2Z", false}, // [7]
    {"602", "62", "Z", false},  // [7]
    {"802", "62", "2Z", false}, // [7]
    {"603", "63", "Z", false},  // [7]
    {"1",   "60", "", false},   // [1][9]
    {"2",   "62", "", false},   // [2][9]
    {"3",   "63", "", false},   // [3][9]
    {"13",  "13", "", false},   // [6]
    {"22",  "N2", "", false},   // [4][8]
    {"23",  "N3", "", false},   // [4]
    {"322", "NU2", "", false},  // [5]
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
