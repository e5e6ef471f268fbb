// Markings as they stand on rings and in makers' catalogues, by the kind of reading each needs,
// with the bearings each must find (designation, series node, bore) and, for each kind, markings
// that must find nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/designation_finder.h"

namespace morx {
namespace {

// The readings' bearings as "designation node d".
std::vector<std::string> Found(std::string_view marking) {
    std::vector<std::string> rows;
    for (const DesignationMatch& m : FindDesignations(marking))
        rows.push_back(m.designation + " " + std::to_string(m.node) + " " + std::to_string(m.d));
    return rows;
}

struct Case {
    std::string marking;
    std::vector<std::string> found;  // empty: nothing
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(Found(c.marking), c.found) << "marking \"" << c.marking << "\"";
}

// A suffix is a sequence of groups; where one split leaves letters over, another is tried.
TEST(MarkingKinds, SuffixGroupsAreReadByEverySplit) {
    ExpectAll({
        {"1308 ETN9", {"1308 16 40"}},     // E + TN9, not ET + N9
        {"1308 EKTN9", {"111308 16 40"}},  // the K inside chooses the tapered bore
        {"7311 BE", {"66311 21 55"}},      // B, 40°, of the optimized design E
        {"7311 BEP", {"66311 21 55"}},
        {"7311 BECBM", {"66311 21 55"}},  // … for universal matching, brass cage
        {"7311 BECBP", {"66311 21 55"}},
        {"7208 ACD", {"46208 20 40"}},  // 25° of the optimized design
        {"6208 CM", {"208 10 40"}},     // motor clearance, no contact angle of a 62
        {"30208A", {"7208 56 40"}},     // a modified internal design
        {"30208 J2/Q", {"7208 56 40"}},
        {"6208-2RSH/C3", {"208 10 40"}},
        {"6208-ZNR", {"60208 3 40"}},  // shield, snap ring with its groove
        {"1308 ETN8", {}},             // nothing reads the 8
        {"7208 ACB", {}},              // two contact angles
        {"6208 CD", {}},               // a group no source settles
        {"7208 A", {"7208 56 40"}},    // ISO's 30° is no family here; GOST 7208 with А
    });
}

// Tapered bores, angle rings and the double-row cylindrical bearings in their ISO form.
TEST(MarkingKinds, TaperedBoresAndAngleRingsInIsoForm) {
    ExpectAll({
        {"1308 K", {"111308 16 40"}},
        {"1216 K", {"111216 14 80"}},
        {"23040 K", {"3113140 46 200"}},
        {"NN 3028", {"3282128 44 140"}},    // the cylindrical bore
        {"NN 3028 K", {"3182128 44 140"}},  // the tapered one
        {"NJ 2313 + HJ 2313", {"62613 41 65"}},
        {"NJ313+HJ313", {"62313 40 65"}},
        {"NJ 2313 + HJ 2312", {}},  // a ring of another size
        {"NU 2313 + HJ 2313", {}},  // 526…: one source only
        {"6308 K+H308", {}},        // on a sleeve
        {"2310 K", {}},             // 1116…: one source only
    });
}

TEST(MarkingKinds, FourPointContactInIsoForm) {
    ExpectAll({
        {"QJ 310 N2MA", {"176310 33 50"}},
        {"QJ 220", {"176220 32 100"}},
        {"QJ 1019", {"176119 30 95"}},
        {"QJ 210 N2MA", {}},  // 1762… has no 50 mm
    });
}

// The left part of a GOST marking, Latin look-alikes of its suffix letters, a dash before them.
TEST(MarkingKinds, GostClassesMarksAndLookAlikes) {
    ExpectAll({
        {"6Х-7310", {"7310 58 50"}},
        {"X-7310", {"7310 58 50"}},  // Latin X for the class 6X
        {"N-7310", {"7310 58 50"}},  // the normal class of a tapered bearing
        {"Т-46208", {"46208 20 40"}},
        {"76-7310A", {"7310 58 50"}},   // Latin A for А
        {"180308 C17", {"308 11 40"}},  // Latin C for С
        {"7310-А", {"7310 58 50"}},
        {"6Y-7310", {}},
    });
    const std::vector<DesignationMatch> found = FindDesignations("6Х-7310А");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].setAside, "класс 6Х-, суффикс А");
}

// GOST designs that keep the open bearing's boundary dimensions: that bearing, with what it lacks.
TEST(MarkingKinds, GostDesignsOfTheSameSize) {
    ExpectAll({
        {"53610", {"3610 48 50"}},
        {"50308", {"308 11 40"}},
        {"150305", {"305 11 25"}},
        {"1180906", {"1000906 7 30"}},
        {"1080906", {"1000906 7 30"}},
        {"273308", {}},  // 31300X: the dimensions changed to ISO's, not those of 1027308
    });
    const std::vector<DesignationMatch> found = FindDesignations("50308");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].setAside,
              "исполнение 5…: канавка под упорное кольцо не учтена: в каталоге нет, показан подшипник тех же "
              "размеров");
}

// What only begins with the text is listed after the readings, as such, and is no reading.
TEST(MarkingKinds, RowsThatOnlyBeginWithTheTextAreNoReadings) {
    ExpectAll({
        {"7210", {"7210 56 50"}},  // ISO's 40° 7210 is not in the catalogue
        {"3210", {}},
    });
    const DesignationSearch search = SearchDesignations("7210");
    ASSERT_GE(search.matches.size(), 3u);
    EXPECT_FALSE(search.matches[0].onlyBegins);
    for (std::size_t i = 1; i < search.matches.size(); ++i) {
        EXPECT_TRUE(search.matches[i].onlyBegins) << search.matches[i].designation;
        EXPECT_EQ(search.matches[i].setAside, "");
    }
    EXPECT_EQ(search.matches[1].designation, "36210");
    EXPECT_EQ(search.notFound, "");
    const DesignationSearch none = SearchDesignations("3210");
    EXPECT_FALSE(none.matches.empty());  // 32106, 32109 … begin with it
    EXPECT_EQ(none.notFound, "серия не известна каталогу");
}

}  // namespace
}  // namespace morx
