#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "calc/catalogue.h"
#include "calc/force_coefficients.h"
#include "calc/puller_thresholds.h"
#include "calc/result_texts.h"

namespace morx {
namespace {

template <typename Table>
void ExpectOneRowPerSeriesNode(const Table& table, const char* name) {
    std::map<int, int> rows;
    int previous = -1;
    for (const auto& row : table) {
        ++rows[row.node];
        EXPECT_GT(row.node, previous) << name << ": rows out of node order";
        previous = row.node;
    }
    EXPECT_EQ(rows.size(), 54u) << name;
    for (const CatalogueNode& node : Catalogue()) {
        EXPECT_EQ(rows[node.index], node.series ? 1 : 0) << name << ", node " << node.index;
    }
}

TEST(TableKeys, EverySeriesNodeHasExactlyOneRowAndNoCategoryHasOne) {
    ExpectOneRowPerSeriesNode(CoefficientTable(), "coefficients");
    ExpectOneRowPerSeriesNode(StandardThresholdTable(), "thresholds");
    for (const CatalogueNode& node : Catalogue()) {
        EXPECT_EQ(FindCoefficients(node.index) != nullptr, node.series) << node.index;
        EXPECT_EQ(FindThresholds(node.index) != nullptr, node.series) << node.index;
    }
    for (int beyond : {-1, 69, 71}) {
        EXPECT_EQ(FindCoefficients(beyond), nullptr);
        EXPECT_EQ(FindThresholds(beyond), nullptr);
    }
}

// Limits ascend and end at the node's largest diameter, so every valid d is covered;
// capacities ascend through the standard series, and the hydraulic verdict comes last.
TEST(TableKeys, EveryThresholdListAscendsAndEndsAtTheNodesMaximum) {
    const std::map<std::string_view, int> rank = {{"1", 1},  {"2", 2},  {"3", 3},  {"5", 4},
                                                  {"10", 5}, {"15", 6}, {"30", 7}, {kHydraulicVerdict, 8}};
    for (const ThresholdRow& row : StandardThresholdTable()) {
        const CatalogueNode& node = Catalogue()[row.node];
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
            const ThresholdList& list = row.ForFit(fit);
            const std::string where =
                "node " + std::to_string(row.node) + ", fit " + std::to_string(int(fit));
            ASSERT_FALSE(list.empty()) << where;
            EXPECT_EQ(list.back().limit, node.dMax) << where;
            EXPECT_GE(list.front().limit, node.dMin) << where;
            for (std::size_t i = 0; i < list.size(); ++i) {
                ASSERT_TRUE(rank.count(list[i].capacity)) << where << ": " << list[i].capacity;
                EXPECT_EQ(list[i].limit % 5, 0) << where;
                if (i == 0) continue;
                EXPECT_GT(list[i].limit, list[i - 1].limit) << where;
                EXPECT_GT(rank.at(list[i].capacity), rank.at(list[i - 1].capacity)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace morx
