#include "reference/designation_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "calc/catalogue.h"
#include "tests/reference/text_pattern.h"

namespace morx {
namespace {

const std::set<std::int32_t> kCategoryNodes = {0, 1, 5, 13, 18, 23, 28, 34, 35, 43, 45, 49, 53, 61, 66};

TEST(DesignationTable, HoldsAllRules) { EXPECT_EQ(DesignationRules().size(), 112u); }

TEST(DesignationTable, HasAnEntryForEverySeriesNodeAndNoOther) {
    int entries = 0;
    for (std::int32_t node = -3; node < 75; ++node) {
        const bool series = node >= 0 && node <= 68 && !kCategoryNodes.contains(node);
        EXPECT_EQ(FindDesignationEntry(node) != nullptr, series) << "node " << node;
        entries += FindDesignationEntry(node) != nullptr;
    }
    EXPECT_EQ(entries, 54);
}

// The table agrees with the catalogue: entries exactly for its series nodes, and one standard
// per bearing type, shared by its series (node 60 is a type and its own series).
TEST(DesignationTable, FollowsTheCatalogue) {
    std::map<std::int32_t, std::string_view> standardOfType;
    std::set<std::string_view> standards;
    std::int32_t type = -1;
    for (const CatalogueNode& node : Catalogue()) {
        const DesignationEntry* entry = FindDesignationEntry(node.index);
        EXPECT_EQ(entry != nullptr, node.series) << "node " << node.index;
        EXPECT_EQ(entry != nullptr, !IsCategoryNode(node.index)) << "node " << node.index;
        if (node.level == 1) type = node.index;
        if (!entry) continue;
        const auto [known, added] = standardOfType.emplace(type, entry->standard);
        EXPECT_EQ(known->second, entry->standard) << "node " << node.index;
        if (added) {
            EXPECT_TRUE(standards.insert(entry->standard).second) << "node " << node.index;
        }
    }
    EXPECT_EQ(standardOfType.size(), 14u);
}

TEST(DesignationTable, EveryRuleBelongsToTheEntryOfItsNode) {
    std::size_t rulesInEntries = 0;
    for (std::int32_t node = 0; node <= 68; ++node) {
        const DesignationEntry* entry = FindDesignationEntry(node);
        if (!entry) continue;
        EXPECT_GE(entry->rules.size(), 1u) << "node " << node;
        EXPECT_LE(entry->rules.size(), 7u) << "node " << node;
        for (const DesignationRule& rule : entry->rules) EXPECT_EQ(rule.node, node);
        rulesInEntries += entry->rules.size();
    }
    EXPECT_EQ(rulesInEntries, DesignationRules().size());
}

TEST(DesignationTable, StandardsAreGostNumbersWithTheirYear) {
    for (std::int32_t node = 0; node <= 68; ++node) {
        if (const DesignationEntry* entry = FindDesignationEntry(node)) {
            EXPECT_TRUE(test_support::MatchesPattern(entry->standard, "ГОСТ  ###-##") ||
                        test_support::MatchesPattern(entry->standard, "ГОСТ  ####-##"))
                << "node " << node;
        }
    }
}

TEST(DesignationTable, PrefixesAreOneToFiveDigits) {
    for (const DesignationRule& rule : DesignationRules()) {
        EXPECT_TRUE(rule.prefix.size() >= 1 && rule.prefix.size() <= 5) << rule.prefix;
        EXPECT_TRUE(std::all_of(rule.prefix.begin(), rule.prefix.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) << rule.prefix;
    }
}

TEST(DesignationTable, DiametersAreMultiplesOfFiveFrom20To950) {
    for (const DesignationRule& rule : DesignationRules()) {
        int members = 0;
        for (std::int32_t d = 0; d < DiameterSet::kLimit; ++d) {
            if (!rule.diameters.Contains(d)) continue;
            ++members;
            EXPECT_TRUE(d % 5 == 0 && d >= 20 && d <= 950)
                << "rule " << rule.node << " " << rule.prefix << ": " << d;
        }
        EXPECT_GT(members, 0) << "rule " << rule.node << " " << rule.prefix;
    }
}

}  // namespace
}  // namespace morx
