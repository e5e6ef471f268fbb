// The finder over markings: both readings, what each set aside, the ISO analogue of every
// row, and why nothing was found.

#include <gtest/gtest.h>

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
        {"76-7208А", {"7208 56 40 gost [] класс 76-, суффикс А"}},
        {"7208 Ш2 Т2", {"7208 56 40 gost [] суффиксы Ш2, Т2"}},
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
        {"2206", {"2206 38 30 gost [N206] "}},
        {"1306", {"1306 16 30 gost [1306] "}},
        {"6206", {"206 10 30 iso [6206] ", "60206 3 30 iso [6206-Z] ", "80206 3 30 iso [6206-2Z] "}},
        // typing on: the ISO designations that begin with what is typed, each family of a size
        {"6204", {"204 10 20 iso [6204] ", "60204 3 20 iso [6204-Z] ", "80204 3 20 iso [6204-2Z] "}},
        {"NU22",
         {"32220 38 100 iso [NU220] ", "32221 38 105 iso [NU221] ", "32222 38 110 iso [NU222] ",
          "32224 38 120 iso [NU224] ", "32226 38 130 iso [NU226] ", "32228 38 140 iso [NU228] "}},
        // nothing read, nothing guessed
        {"62O4", {}},
        {"6305-2RS1-2Z", {}},
        {"NN3020K+H3020", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.marking), c.rows) << "marking \"" << c.marking << "\"";
}

TEST(MarkingSearch, SaysWhyNothingWasFound) {
    const std::pair<std::string, std::string> cases[] = {
        {"62O4", "обозначение не прочитано"},
        {"", "обозначение не прочитано"},
        {"9999", "серия не известна каталогу"},
        {"6404", "серия не известна каталогу"},
        {"22308E", "серия не известна каталогу"},
        {"250 К1", "в серии нет подшипника этого диаметра"},
        {"6250", "в серии нет подшипника этого диаметра"},
        {"6-180299", "в серии нет подшипника этого диаметра"},
        {"22308K", "коническое отверстие: такого исполнения в каталоге нет"},
        {"6308 K+H308", "на втулке: такого исполнения в каталоге нет"},
    };
    for (const auto& [marking, reason] : cases) {
        const DesignationSearch search = SearchDesignations(marking);
        EXPECT_TRUE(search.matches.empty()) << marking;
        EXPECT_EQ(search.notFound, reason) << marking;
    }
    EXPECT_EQ(SearchDesignations("208").notFound, "");
}

// Every designation of the table whose family has an ISO analogue, read back as that ISO
// designation, finds its own series and bore first; with any set-aside suffix after it, too.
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
            ASSERT_FALSE(found.empty()) << marking;
            EXPECT_EQ(found.front().designation, entry.designation) << marking;
            EXPECT_EQ(found.front().node, entry.node) << marking;
            EXPECT_EQ(found.front().d, entry.d) << marking;
            EXPECT_EQ(found.front().iso, IsoAnalogueName(*row, entry.d)) << marking;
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
