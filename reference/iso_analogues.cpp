#include "reference/iso_analogues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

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
//  [11] aprom.by, «Аналоги подшипников ГОСТ - ISO» and «… ISO - ГОСТ»: a dealer's tables of GOST
//       series beside ISO series ("1500 2200", "7200AC 46200 угол контакта 26° (25°)" …), kept as
//       github.com/ArtemFilin1990/knowledge-base, kb/ru/podshipniki-standards/
//       analogi-podshipnikov-gost-iso/README.md and analogi-podshipnikov-iso-gost/README.md
//  [12] «Номенклатура аналогов»: GOST designations with the ISO ones that makers sell them as
//       (BBC, CRAFT, FAG, NSK, 10-ГПЗ …), kept in the same repository as
//       kb/ru/podshipniki-standards/nomenklatura-analogov-1-dup2/README.md; it does not say where
//       it comes from, so it may be the same dealer as [11]
//  [13] The general catalogue of the Russian maker EPK (Европейская подшипниковая корпорация,
//       2011), table 6, its designations beside SKF's and FAG's ("111300 1300К 1300К", "3282100
//       NN3000 NN3000A", "176300 QJ300", "62600 NJ2300+HJ2300"), kept as
//       github.com/ArtemFilin1990/Baza, 07_Бренды_и_каталоги/Бренды/каталоги/Генеральный_каталог_EPK.md.txt
// A family that is not in the rows stays out, however likely its analogue: a row needs two
// sources that do not copy each other, here the maker [13] beside a dealer ([11] or [12]), or
// the standards' positions beside a dealer. Left out for want of a second source: 1115 and 1116
// (22…K, 23…K), which neither the maker nor the tables of [11] name: [13] gives a tapered bore
// only to 111200 and 111300 (table 6; its product tables print 111219 … 111322 and no 1115… or
// 1116…), [11] gives 1500 = 2200 and 1600 = 2300 with their cylindrical bore alone, and [10]
// names only the sleeve kits 11506 = 2207 K + H307 and 11609 = 2310 K + H2310, the bearing in
// its ISO form only; 526 (NU 23…+HJ 23…), named only by [13], whose 62500 =
// NJ 2200+HJ 2200 [11] gives as NU 2200+HJ 2200; the paired sets 2…, 3…, 4… (/DB, /DF, /DT),
// named only by [13]; the other four-point contact series 11769, 1161, 11767, 1162, 1163, named
// by none. [10] pairs 46201 with 7201 B, against 46202 = 7202 AC and [11][12]; 46201 (12 mm) is
// no bearing of the catalogue, whose 462 family begins at 20 mm, where no source disagrees. The
// sleeve forms (112, 113, 115, 116, 135, 136) cannot be a row: their bore code is the shaft's, one
// step below the bearing's ([10]: 11205 = 1206 K + H206, 13520 = 22222 K + H322), and the finder
// finds no bearing on a sleeve by its ISO form. An angle ring ("+HJ") is no sleeve: it has the
// bearing's own series and bore code.
// clang-format off
constexpr IsoAnalogue kRows[] = {
    {"601",   "60",   "Z",  false}, // [7]
    {"801",   "60",   "2Z", false}, // [7]
    {"602",   "62",   "Z",  false}, // [7]
    {"802",   "62",   "2Z", false}, // [7]
    {"603",   "63",   "Z",  false}, // [7]
    {"10008", "618",  "",   false}, // [10] 1180800 = 61800 2RS; [11] 61800 = 1000800; [12] 1000818 = 61818
    {"10009", "619",  "",   false}, // [10] 1000911 = 61911, 55×80×13; [12] 1000903 = 61903 …
    {"70001", "160",  "",   false}, // [10] 7000102 = 16002 … 7000113 = 16013; [11] 7000100 = 16000
    {"1",     "60",   "",   false}, // [1][9]
    {"2",     "62",   "",   false}, // [2][9]
    {"3",     "63",   "",   false}, // [3][9]
    {"4",     "64",   "",   false}, // [10] 405 = 6405, 407 = 6407 … 411 = 6411; [11] 400 = 6400
    {"12",    "12",   "",   false}, // [11] 1200 = 1200; [12] CRAFT 1206 = 1206 …
    {"1112",  "12",   "K",  false}, // [13] 111200 = 1200К; [11] 111200 = 1200К
    {"15",    "22",   "",   false}, // [10] 1506 = 2206, 1507 = 2207, 1510 = 2210; [11] 1500 = 2200
    {"13",    "13",   "",   false}, // [6]; [11] 1300 = 1300
    {"1113",  "13",   "K",  false}, // [13] 111300 = 1300К; [11] 111300 = 1300К
    {"16",    "23",   "",   false}, // [10] 1605 = 2305, 1608 = 2308 … 1611 = 2311; [11] 1600 = 2300
    {"1761",  "QJ10", "",   false}, // [13] 176100 = QJ1000; [11] 176100 = QJ1000
    {"1762",  "QJ2",  "",   false}, // [13] 176200 = QJ200; [11] 176200 = QJ200
    {"1763",  "QJ3",  "",   false}, // [13] 176300 = QJ300; [11] 176300 = QJ300
    {"361",   "70",   "C",  true},  // [11] 7000С = 36100, «12° (15°)»; [12] BBC 36103 = 7003 C …
    {"461",   "70",   "AC", true},  // [10] 46109 = 7009 ACD; [11] 7000AC = 46100, «26° (25°)»
    {"362",   "72",   "C",  true},  // [10] 36202 = 7202 C; [12] CRAFT 36200 = 7200 C … 36219 = 7219 C
    {"462",   "72",   "AC", true},  // [10] 46202 = 7202 AC; [11] 7200AC = 46200; [12] CRAFT 46205 = 7205 AC …
    {"463",   "73",   "AC", true},  // [11] 7300AC = 46300; [12] BBC 46309 = 7309 AC …
    {"663",   "73",   "B",  true},  // [11] 66300 = 7300 B, «36° (40°)»; [12] BBC 66307 = 7307 B …
    {"664",   "74",   "B",  true},  // [11] 66400 = 7400 B; [12] BBC 66405 = 7405 B …
    {"21",    "N10",  "",   false}, // [11] 2100 = N1000; [12] BBC 2107 = N 1007 …
    {"321",   "NU10", "",   false}, // [12] BBC 32107 = NU 1007 …, CRAFT 32106 = NU1006 …
    {"22",    "N2",   "",   false}, // [4][8]; [10] 2208 = N208, 2210 = N210; [11] 2200 = N200
    {"122",   "NF2",  "",   false}, // [12] BBC 12206 = NF 206 … 12213 = NF 213, CRAFT 12214 = NF214 …
    {"322",   "NU2",  "",   false}, // [5]; [12] 10-ГПЗ 32205 = NU205 …
    {"422",   "NJ2",  "",   false}, // [10] 42212 = NJ212, 60×110×22; [12] CRAFT 42202 = NJ202 …
    {"922",   "NUP2", "",   false}, // [11] 92200 = NUP200; [12] CRAFT 92203 = NUP203 …
    {"25",    "N22",  "",   false}, // [11] 2500 = N2200; [12] BBC 2506 = N 2206, CRAFT 2507 = N2207 …
    {"325",   "NU22", "",   false}, // [12] CRAFT 32510 = NU2210 … 32544 = NU2244
    {"23",    "N3",   "",   false}, // [4]; [10] 2306 = N306 … 2317 = N317; [11] 2300 = N300
    {"123",   "NF3",  "",   false}, // [12] CRAFT 12304 = NF304 …, NSK 12308 = NF308, 10-ГПЗ 12311 = NF311
    {"323",   "NU3",  "",   false}, // [10] 32309 = NU 309, 45×100×25; [12] CRAFT 32303 = NU303 …
    {"423",   "NJ3",  "",   false}, // [10] 42307 = NJ307, 35×80×21; [12] BBC 42305 = NJ 305 …
    {"623",   "NJ3",  "HJ", false}, // [13] 62300 = NJ300+HJ300; [11] 62300 = NJ300+HJ300
    {"923",   "NUP3", "",   false}, // [11] 92300 = NUP300; [12] BBC 92305 = NUP 305 …
    {"26",    "N23",  "",   false}, // [11] 2600 = N2300; [12] CRAFT 2605 = N2305 …
    {"126",   "NF23", "",   false}, // [12] 10-ГПЗ 12605 = NF2305, BBC 12612 = NF 2312 …
    {"326",   "NU23", "",   false}, // [12] CRAFT 32604 = NU2304 …, BBC 32615 = NU 2315 …
    {"426",   "NJ23", "",   false}, // [10] 42616 = NJ2316, 80×170×58; [12] BBC 42605 = NJ 2305 …
    {"626",   "NJ23", "HJ", false}, // [13] 62600 = NJ2300+HJ2300; [11] 62600 = NJ2300+HJ2300
    {"926",   "NUP23","",   false}, // [11] 92600 = NUP2300; [12] BBC 92610 = NUP 2310 …
    {"24",    "N4",   "",   false}, // [12] BBC 2406 = N 406 …, 10-ГПЗ 2409 = N409, FAG 2409КМ = N409
    {"324",   "NU4",  "",   false}, // [12] BBC 32406 = NU 406 … 32414 = NU 414
    {"424",   "NJ4",  "",   false}, // [12] CRAFT 42406 = NJ406 … 42422 = NJ422
    {"624",   "NJ4",  "HJ", false}, // [13] 62400 = NJ400+HJ400; [11] 62400 = NJ400+HJ400
    {"924",   "NUP4", "",   false}, // [11] 92400 = NUP400; [12] CRAFT 92406 = NUP406 …
    {"31821", "NN30", "K",  false}, // [10] 3182112 = NN3012 K, 3182120 = NN3020 K; [11] 3182100 = NN3000 K
    {"32821", "NN30", "",   false}, // [13] 3282100 = NN3000 (cylindrical bore); [11] 3282100 = NN3000
    {"30031", "230",  "",   false}, // [11] 23000 = 3003100; [12] BBC 3003117 = 23017 …, CRAFT 3003140 = 23040
    {"31131", "230",  "K",  false}, // [13] 3113100 = 23000K; [11] 3113100 = 23000К
    {"35",    "222",  "",   false}, // [10] 3513 = 22213, 3522 = 22222, 3526 = 22226; [11] 3500 = 22200
    {"1135",  "222",  "K",  false}, // [10] 113516 = 22216 K; [11] 113500 = 22200 K; [12] BBC 113508 = 22208 K
    {"36",    "223",  "",   false}, // [10] 3612 = 22312 CA, 3618 = 22318; [11] 3600 = 22300; [12] 3608 = 22308
    {"1136",  "223",  "K",  false}, // [10] 113615 = 22315 EK; [11] 113600 = 22300 K; [12] 113608 = 22308 K
    {"20079", "329",  "",   false}, // [11] 32900 = 2007900; [12] BBC 2007928 = 32928 …, CRAFT 2007944 = 32944
    {"20071", "320",  "",   false}, // [10] 2007106 = 32006, 2007107 = 32007 … 2007122 = 32022
    {"72",    "302",  "",   false}, // [10] 7202 = 30202 … 7217 = 30217; [11] 7200 = 30200
    {"75",    "322",  "",   false}, // [10] 7506 = 32206 … 7530 = 32230; [11] 7500 = 32200
    {"73",    "303",  "",   false}, // [10] 7304 = 30304 … 7318 = 30318; [11] 7300 = 30300
    {"76",    "323",  "",   false}, // [10] 7604 = 32304 … 7616 = 32316; [11] 7600 = 32300
    {"10273", "313",  "",   false}, // [11] 31300 = 1027300, «угол контакта 20°... 30°»
};
// clang-format on

// The ISO basic designation's bore part: the code d/5 in two digits, from 500 mm "/d".
void AppendIsoBore(std::string& text, std::int32_t d) {
    char digits[12];
    if (d >= 500) {
        text += '/';
        text.append(digits, std::to_chars(digits, digits + sizeof digits, d).ptr);
        return;
    }
    const std::int32_t code = d / 5;
    if (code < 10) text += '0';
    text.append(digits, std::to_chars(digits, digits + sizeof digits, code).ptr);
}

void AppendIsoBasicDesignation(std::string& text, const IsoAnalogue& row, std::int32_t d) {
    AppendIsoBore(text.append(row.isoSeries), d);
}

void AppendIsoDesignation(std::string& text, const IsoAnalogue& row, std::int32_t d) {
    const std::size_t start = text.size();
    AppendIsoBasicDesignation(text, row, d);
    // The angle ring of the bearing's own series and bore: "NJ2313+HJ2313".
    if (row.isoFamily == "HJ") {
        const std::size_t basic = text.size() - start;
        text.append("+HJ").append(text, start + 2, basic - 2);
        return;
    }
    // Shields follow a dash, as the makers write them; the other suffixes follow directly.
    if (row.isoFamily == "Z" || row.isoFamily == "2Z") text += '-';
    text.append(row.isoFamily);
}

}  // namespace

std::span<const IsoAnalogue> IsoAnalogues() { return kRows; }

const IsoAnalogue* FindIsoAnalogueOfGost(std::string_view gostPrefix) {
    // Looked up for every designation of every line of a table: indexed once, the first row
    // of a prefix winning as in a search from the top.
    static const std::unordered_map<std::string_view, const IsoAnalogue*> byPrefix = [] {
        std::unordered_map<std::string_view, const IsoAnalogue*> index;
        for (const IsoAnalogue& row : kRows) index.emplace(row.gostPrefix, &row);
        return index;
    }();
    const auto found = byPrefix.find(gostPrefix);
    return found == byPrefix.end() ? nullptr : found->second;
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
    std::string designation;
    AppendIsoBasicDesignation(designation, row, d);
    return designation;
}

std::string IsoDesignation(const IsoAnalogue& row, std::int32_t d) {
    std::string designation;
    AppendIsoDesignation(designation, row, d);
    return designation;
}

void AppendIsoAnalogueName(std::string& text, const IsoAnalogue& row, std::int32_t d) {
    AppendIsoDesignation(text, row, d);
    if (row.nearestAngle) text.append(" (аналог)");
}

std::string IsoAnalogueName(const IsoAnalogue& row, std::int32_t d) {
    std::string name;
    AppendIsoAnalogueName(name, row, d);
    return name;
}

}  // namespace morx
