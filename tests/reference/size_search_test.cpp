// Finding a bearing by the sizes measured on it: tolerance, order, what each row says, and the
// answer when nothing of the catalogue has the sizes.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "reference/designation_finder.h"
#include "reference/designation_table.h"
#include "reference/measured_size.h"

namespace morx {
namespace {

// Whether a catalogue bearing matches a measured size within the finder's tolerance.
bool Matches(const BoundaryDimensions& size, const std::vector<double>& measured) {
    const double catalogue[] = {size.d, size.D, MeasuredWidth(size)};
    for (std::size_t i = 0; i < measured.size(); ++i)
        if (std::abs(measured[i] - catalogue[i]) > 0.5 + 1e-9) return false;
    return true;
}

TEST(SizeSearch, MeasuredSizeLeadsToTheOpenBearingFirst) {
    const std::pair<std::string, std::string> cases[] = {
        {"40×80×18", "208"},  // the light series 2 of ГОСТ 8338
        {"50x110x27", "310"},
        {"50 х 110 х 27", "310"},
        {"20*42*12", "104"},
    };
    for (const auto& [query, first] : cases) {
        const DesignationSearch search = SearchDesignations(query);
        ASSERT_FALSE(search.matches.empty()) << query;
        EXPECT_EQ(search.matches.front().designation, first) << query;
        EXPECT_EQ(search.notFound, "") << query;
        for (const DesignationMatch& match : search.matches) {
            EXPECT_EQ(match.readAs, MarkingSystem::Size) << query;
            EXPECT_EQ(match.setAside, "") << query << " " << match.designation;  // all exact
        }
    }
}

// Every catalogue bearing within 0.5 mm of each measured number, and nothing else; the exact
// ones first, then by the largest deviation, open bearings before their variants at each step.
TEST(SizeSearch, ListsEveryBearingWithinHalfAMillimetreInOrder) {
    const std::pair<std::string, std::vector<double>> cases[] = {
        {"40,1х79,9х18", {40.1, 79.9, 18}},   {"40×80×18,5", {40, 80, 18.5}}, {"40x80", {40, 80}},
        {"59,6*110*22,4", {59.6, 110, 22.4}}, {"100x180", {100, 180}},
    };
    for (const auto& [query, measured] : cases) {
        const auto matches = SearchDesignations(query).matches;
        ASSERT_FALSE(matches.empty()) << query;
        std::set<std::string> listed;
        double previousLargest = 0;
        for (const DesignationMatch& match : matches) {
            ASSERT_TRUE(match.dimensions) << match.designation;
            EXPECT_TRUE(Matches(*match.dimensions, measured)) << query << " " << match.designation;
            listed.insert(match.designation);
            const BoundaryDimensions& size = *match.dimensions;
            const double catalogue[] = {size.d, size.D, MeasuredWidth(size)};
            double largest = 0;
            for (std::size_t i = 0; i < measured.size(); ++i)
                largest = std::max(largest, std::abs(measured[i] - catalogue[i]));
            EXPECT_GE(largest + 1e-9, previousLargest) << query << " " << match.designation;
            EXPECT_EQ(match.setAside.empty(), largest < 1e-9) << query << " " << match.designation;
            previousLargest = largest;
        }
        EXPECT_EQ(listed.size(), matches.size()) << query;  // each bearing once
        // Nothing that matches is left out: every designation of the table, looked up by its rule.
        std::size_t matching = 0;
        for (const DesignationRule& rule : DesignationRules()) {
            rule.diameters.ForEach([&](std::int32_t d) {
                const auto size = FindBoundaryDimensions(rule.prefix, d);
                if (size && Matches(*size, measured)) ++matching;
            });
        }
        EXPECT_EQ(matches.size(), matching) << query;
    }
}

// «Прочитано» names how far the measurement lies from the catalogue, measured minus catalogue.
TEST(SizeSearch, EachRowSaysHowFarTheMeasurementLies) {
    const auto matches = SearchDesignations("40,1х79,9х18").matches;
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.front().designation, "208");
    EXPECT_EQ(matches.front().setAside, "d +0,1, D −0,1");
    const auto wide = SearchDesignations("40×80×18,2").matches;
    ASSERT_FALSE(wide.empty());
    EXPECT_EQ(wide.front().setAside, "B +0,2");
}

// Two numbers list every width of that d×D.
TEST(SizeSearch, TwoNumbersListEveryWidth) {
    const auto matches = SearchDesignations("40x80").matches;
    std::set<double> widths;
    for (const DesignationMatch& match : matches) widths.insert(MeasuredWidth(*match.dimensions));
    EXPECT_TRUE(widths.contains(18));  // 208
    EXPECT_TRUE(widths.contains(23));  // 1508
}

TEST(SizeSearch, NothingOfTheCatalogueHasTheSizes) {
    // The nearest bearing of each bore that matches the measured d.
    auto search = SearchDesignations("25×80×25");
    EXPECT_TRUE(search.matches.empty());
    EXPECT_EQ(search.notFound, "нет подшипника каталога с такими размерами; ближайший: 405 (25×80×21)");
    // No catalogue bore within half a millimetre of d: nothing nearer to name.
    search = SearchDesignations("23×50×12");
    EXPECT_TRUE(search.matches.empty());
    EXPECT_EQ(search.notFound, "нет подшипника каталога с такими размерами");
}

// A marking with blanks stays a marking.
TEST(SizeSearch, BlanksAloneReadAsAMarking) {
    for (const char* marking : {"6 205", "20979 / 950"}) {
        const DesignationSearch search = SearchDesignations(marking);
        for (const DesignationMatch& match : search.matches)
            EXPECT_NE(match.readAs, MarkingSystem::Size) << marking;
        EXPECT_FALSE(search.notFound.starts_with("нет подшипника каталога")) << marking;
    }
    EXPECT_FALSE(SearchDesignations("20979 / 950").matches.empty());
}

// Every bearing found by its marking carries its dimensions, as the table gives them.
TEST(SizeSearch, MarkingMatchesCarryTheirDimensions) {
    const auto matches = SearchDesignations("208").matches;
    ASSERT_FALSE(matches.empty());
    ASSERT_TRUE(matches.front().dimensions);
    EXPECT_EQ(DimensionsText(*matches.front().dimensions), "40×80×18");
}

}  // namespace
}  // namespace morx
