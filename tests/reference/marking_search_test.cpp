// The finder over markings: both readings, what each set aside, the ISO analogue of every
// row, and why nothing was found.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "line_designations.h"
#include "reference/designation_finder.h"
#include "reference/designation_table.h"
#include "reference/designations.h"
#include "reference/iso_analogues.h"

namespace morx {
namespace {

// A match as one line: designation, node, d, how it was read, its ISO column, what was set aside.
std::string Row(const DesignationMatch& m) {
    return m.designation + " " + std::to_string(m.node) + " " + std::to_string(m.d) + " " +
           (m.readAs == MarkingSystem::Gost ? "gost" : "iso") + " [" + m.iso + "] " + m.setAside;
}

std::vector<std::string> Rows(std::string_view marking) {
    std::vector<std::string> rows;
    for (const DesignationMatch& match : FindDesignations(marking)) rows.push_back(Row(match));
    return rows;
}

constexpr const char* kSealsNote = "уплотнения не учтены: в каталоге нет, показан подшипник тех же размеров";
constexpr const char* kShieldsNote =
    "защитные шайбы не учтены: в каталоге нет, показан подшипник тех же размеров";

struct Case {
    std::string marking;
    std::vector<std::string> rows;
};

TEST(MarkingSearch, FindsWhatTheMarkingNames) {
    const Case cases[] = {
        // GOST markings: class and suffixes set aside, the series kept
        {"6-208", {"208 10 40 gost [6208] класс 6-"}},
        {"76-7208А", {"7208 56 40 gost [30208] класс 76-, суффикс А"}},
        {"7208 Ш2 Т2", {"7208 56 40 gost [30208] суффиксы Ш2, Т2"}},
        // sealed and shielded GOST bearings the catalogue does not hold: the open one of their size
        {"6-180206", {std::string("206 10 30 gost [6206] класс 6-, исполнение 18…: ") + kSealsNote}},
        {"180206К1С9", {std::string("206 10 30 gost [6206] суффиксы К1, С9, исполнение 18…: ") + kSealsNote}},
        {"160305", {std::string("305 11 25 gost [6305] исполнение 16…: ") + kSealsNote}},
        {"80305", {std::string("305 11 25 gost [6305] исполнение 8…: ") + kShieldsNote}},
        // ... but a shielded bearing that the catalogue holds is that one
        {"80204", {"80204 3 20 gost [6204-2Z] "}},
        // ISO markings: the family suffix applied, the rest set aside
        {"6305-2RS1", {std::string("305 11 25 iso [6305] суффикс 2RS1: ") + kSealsNote}},
        {"6305 2RS1 C3", {std::string("305 11 25 iso [6305] суффикс C3, суффикс 2RS1: ") + kSealsNote}},
        {"6204-2Z", {"80204 3 20 iso [6204-2Z] "}},
        {"6204ZZ C3", {"80204 3 20 iso [6204-2Z] суффикс C3"}},
        {"6204-Z", {"60204 3 20 iso [6204-Z] "}},
        {"6305-2Z", {std::string("305 11 25 iso [6305] суффикс 2Z: ") + kShieldsNote}},
        {"N318 ECP", {"2318 40 90 iso [N318] суффикс ECP"}},
        {"NU 208 ECP", {"32208 38 40 iso [NU208] суффикс ECP"}},
        {"nu208", {"32208 38 40 iso [NU208] "}},
        // both readings, the GOST one first; one bearing both name is listed once
        {"2206", {"2206 38 30 gost [N206] ", "1506 15 30 iso [2206] "}},
        {"32208", {"32208 38 40 gost [NU208] ", "7508 57 40 iso [32208] "}},
        {"1306", {"1306 16 30 gost [1306] "}},
        // the shielded bearings of the size only begin with "6206": no reading of it
        {"6206", {"206 10 30 iso [6206] "}},
        {"NU22", {}},
        // nothing read, nothing guessed
        {"62O4", {}},
        {"6305-2RS1-2Z", {}},
        {"NN3020K+H3020", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.marking), c.rows) << "marking \"" << c.marking << "\"";
}

// Imported markings of each kind of family the analogue table maps: spherical roller, tapered
// roller, self-aligning ball, angular contact (shown as analogues), cylindrical roller of every
// rib form, and a tapered bore.
TEST(MarkingSearch, FindsTheGostBearingOfAnImportedMarking) {
    const Case cases[] = {
        {"22308E", {"3608 48 40 iso [22308] суффикс E"}},
        {"22308 E", {"3608 48 40 iso [22308] суффикс E"}},
        {"30204 J2", {"7204 56 20 iso [30204] суффикс J2"}},
        {"2307", {"2307 40 35 gost [N307] ", "1607 17 35 iso [2307] "}},
        // ISO 7208 without a letter is the 40° bearing; the 15° and 25° ones only begin with it
        {"7208", {"7208 56 40 gost [30208] "}},
        {"7208 C", {"36208 20 40 iso [7208C (аналог)] "}},
        {"7208 AC", {"46208 20 40 iso [7208AC (аналог)] "}},
        {"7009AC", {"46109 19 45 iso [7009AC (аналог)] "}},
        {"7309 AC", {"46309 21 45 iso [7309AC (аналог)] "}},
        {"7311", {"7311 58 55 gost [30311] ", "66311 21 55 iso [7311B (аналог)] "}},
        {"7004 C", {"36104 19 20 iso [7004C (аналог)] "}},
        {"7311 B", {"66311 21 55 iso [7311B (аналог)] "}},
        {"NU 2207 ECP", {"32507 39 35 iso [NU2207] суффикс ECP"}},
        {"NU 410", {"32410 42 50 iso [NU410] "}},
        {"N 411", {"2411 42 55 iso [N411] "}},
        {"NF 2309", {"12609 41 45 iso [NF2309] "}},
        {"NJ 412", {"42412 42 60 iso [NJ412] "}},
        {"NUP 2317", {"92617 41 85 iso [NUP2317] "}},
        {"NU1010", {"32110 37 50 iso [NU1010] "}},
        {"NJ 208 ECP", {"42208 38 40 iso [NJ208] суффикс ECP"}},
        {"NUP 206", {"92206 38 30 iso [NUP206] "}},
        {"N 1010", {"2110 37 50 iso [N1010] "}},
        {"NN3020K", {"3182120 44 100 iso [NN3020K] "}},
        {"22216 K", {"113516 47 80 iso [22216K] "}},
        {"22316 K", {"113616 48 80 iso [22316K] "}},
        {"32928", {"32928 36 140 gost [] ", "2007928 54 140 iso [32928] "}},
        {"23040", {"3003140 46 200 iso [23040] "}},
        {"31308", {"1027308 60 40 iso [31308] "}},
        {"6405", {"405 12 25 iso [6405] "}},
        {"61805", {"1000805 6 25 iso [61805] "}},
        {"61911", {"1000911 7 55 iso [61911] "}},
        {"16008", {"7000108 8 40 iso [16008] "}},
        // the 40° bearing that ISO 7208 names without a suffix is not in the catalogue
        {"7208 B", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.marking), c.rows) << "marking \"" << c.marking << "\"";
}

TEST(MarkingSearch, SaysWhyNothingWasFound) {
    const std::pair<std::string, std::string> cases[] = {
        {"62O4", "не прочитано с \"O\" в \"62O4\""},
        {"6204-XYZ", "не прочитано с \"Y\" в \"6204-XYZ\""},
        {"", "обозначение не прочитано"},
        {"9999", "серия не известна каталогу"},
        {"6804", "серия не известна каталогу"},
        {"6404", "в серии нет подшипника этого диаметра"},
        {"250 К1", "в серии нет подшипника этого диаметра"},
        {"6250", "в серии нет подшипника этого диаметра"},
        {"6-180299", "в серии нет подшипника этого диаметра"},
        {"2208K", "коническое отверстие: соответствие ГОСТ для этой серии не подтверждено"},
        {"1214K", "в серии нет подшипника этого диаметра"},  // 1112… has no 70 mm
        {"22308K", "в серии нет подшипника этого диаметра"},
        {"6308 K+H308", "на втулке: подшипник с втулкой ищите по обозначению ГОСТ"},
        {"22308 K+H2308", "на втулке: подшипник с втулкой ищите по обозначению ГОСТ"},
        {"3210", "серия не известна каталогу"},  // 32106 … only begin with it
    };
    for (const auto& [marking, reason] : cases) {
        const DesignationSearch search = SearchDesignations(marking);
        EXPECT_TRUE(FindDesignations(marking).empty()) << marking;
        EXPECT_EQ(search.notFound, reason) << marking;
    }
    EXPECT_EQ(SearchDesignations("208").notFound, "");
}

// Every designation of the table whose family has an ISO analogue, read back as that ISO
// designation, finds its own series and bore first among what the ISO reading lists; with any
// set-aside suffix after it, too. A GOST reading of the same digits ("2206", "32208") is listed
// before it, and a bearing that both readings name is listed once, as read by GOST.
TEST(MarkingSearch, EveryIsoAnalogueReadsBackAsItsOwnBearing) {
    std::size_t walked = 0;
    for (const test_support::LineDesignation& entry : test_support::EveryLineDesignation()) {
        std::string prefix;
        for (const DesignationRule& rule : DesignationRules())
            if (rule.node == entry.node && std::string(rule.prefix) + BoreCode(entry.d) == entry.designation)
                prefix = rule.prefix;
        const IsoAnalogue* row = FindIsoAnalogueOfGost(prefix);
        if (!row) continue;
        const std::string iso = IsoDesignation(*row, entry.d);
        ASSERT_EQ(IsoAnalogueName(*row, entry.d), row->nearestAngle ? iso + " (аналог)" : iso);
        for (const std::string& marking : {iso, iso + " C3", iso + "/P6"}) {
            const std::vector<DesignationMatch> found = FindDesignations(marking);
            const auto first = std::find_if(found.begin(), found.end(), [&](const DesignationMatch& m) {
                return m.readAs == MarkingSystem::Iso || m.designation == entry.designation;
            });
            ASSERT_NE(first, found.end()) << marking;
            EXPECT_EQ(first->designation, entry.designation) << marking;
            EXPECT_EQ(first->node, entry.node) << marking;
            EXPECT_EQ(first->d, entry.d) << marking;
            EXPECT_EQ(first->iso, IsoAnalogueName(*row, entry.d)) << marking;
        }
        ++walked;
    }
    EXPECT_GT(walked, 150u);
}

// The analogue table names prefixes of the designation table, each once, and its ISO families once.
TEST(IsoAnalogues, RowsNameTheTablesFamiliesOnce) {
    std::set<std::string_view> gost;
    std::set<std::pair<std::string_view, std::string_view>> iso;
    for (const IsoAnalogue& row : IsoAnalogues()) {
        EXPECT_TRUE(gost.insert(row.gostPrefix).second) << row.gostPrefix;
        EXPECT_TRUE(iso.insert({row.isoSeries, row.isoFamily}).second) << row.isoSeries << row.isoFamily;
        bool inTable = false;
        for (const DesignationRule& rule : DesignationRules())
            inTable = inTable || rule.prefix == row.gostPrefix;
        EXPECT_TRUE(inTable) << row.gostPrefix;
        EXPECT_EQ(FindIsoAnalogueOfGost(row.gostPrefix), &row);
        EXPECT_EQ(FindIsoAnalogueOfIso(row.isoSeries, row.isoFamily), &row);
    }
    EXPECT_EQ(FindIsoAnalogueOfGost("20979"), nullptr);
}

TEST(IsoAnalogues, WritesTheDesignationAsMakersDo) {
    const IsoAnalogue* deepGroove = FindIsoAnalogueOfGost("2");
    const IsoAnalogue* shields = FindIsoAnalogueOfGost("802");
    const IsoAnalogue* cylindrical = FindIsoAnalogueOfGost("322");
    ASSERT_TRUE(deepGroove && shields && cylindrical);
    EXPECT_EQ(IsoDesignation(*deepGroove, 20), "6204");
    EXPECT_EQ(IsoDesignation(*deepGroove, 220), "6244");
    EXPECT_EQ(IsoDesignation(*shields, 30), "6206-2Z");
    EXPECT_EQ(IsoBasicDesignation(*shields, 30), "6206");
    EXPECT_EQ(IsoDesignation(*cylindrical, 40), "NU208");
    EXPECT_EQ(IsoDesignation(*cylindrical, 500), "NU2/500");
}

}  // namespace
}  // namespace morx
