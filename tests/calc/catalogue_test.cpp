#include "calc/catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace morx {
namespace {

TEST(Catalogue, IndexIsThePreOrderPosition) {
    const auto& nodes = Catalogue();
    for (int i = 0; i < kCatalogueSize; ++i) EXPECT_EQ(nodes[i].index, i);
    EXPECT_EQ(nodes[0].level, 0);
    for (int i = 1; i < kCatalogueSize; ++i)
        EXPECT_LE(nodes[i].level, nodes[i - 1].level + 1) << "node " << i;
}

// A node is a category exactly when it is a bearing kind or a type with series under it.
TEST(Catalogue, CategoriesAreTheNodesWithChildren) {
    const auto& nodes = Catalogue();
    std::set<int> categories;
    for (int i = 0; i < kCatalogueSize; ++i) {
        const bool hasChildren = i + 1 < kCatalogueSize && nodes[i + 1].level > nodes[i].level;
        EXPECT_EQ(!nodes[i].series, hasChildren) << "node " << i;
        EXPECT_EQ(IsCategoryNode(i), !nodes[i].series) << "node " << i;
        if (!nodes[i].series) categories.insert(i);
    }
    EXPECT_EQ(categories, (std::set<int>{0, 1, 5, 13, 18, 23, 28, 34, 35, 43, 45, 49, 53, 61, 66}));
    for (int beyond : {-1, 69, 70, 71, 72}) EXPECT_FALSE(IsCategoryNode(beyond)) << beyond;
}

TEST(Catalogue, RangesAreMultiplesOfFiveAndCategoriesTakeTheGeneralRange) {
    for (const CatalogueNode& node : Catalogue()) {
        EXPECT_EQ(node.dMin % 5, 0) << node.index;
        EXPECT_EQ(node.dMax % 5, 0) << node.index;
        EXPECT_LE(node.dMin, node.dMax) << node.index;
        if (!node.series) {
            EXPECT_EQ(node.dMin, 5) << node.index;
            EXPECT_EQ(node.dMax, 995) << node.index;
        }
    }
}

TEST(Catalogue, NodesTheUserMeetsFirst) {
    const auto& nodes = Catalogue();
    EXPECT_STREQ(nodes[10].caption, "Легкая серия диаметров 2, ширин 0");
    EXPECT_EQ(nodes[10].dMin, 20);
    EXPECT_EQ(nodes[10].dMax, 220);
    EXPECT_STREQ(nodes[34].caption, "Роликоподшипники");
    EXPECT_EQ(nodes[34].level, 0);
    // A type without series is itself a series.
    EXPECT_EQ(nodes[60].level, 1);
    EXPECT_TRUE(nodes[60].series);
    EXPECT_EQ(nodes[60].dMin, 30);
    EXPECT_EQ(nodes[60].dMax, 200);
    EXPECT_EQ(nodes[29].dMax - nodes[29].dMin, 10);  // the narrowest range: 190, 195, 200
    EXPECT_STREQ(nodes[8].caption, "Особолегкая серия диаметров 1, ширин  1");  // two spaces, as shown
}

TEST(Catalogue, TypeCaptionIsTheTypeAboveTheNode) {
    const std::pair<int, const char*> cases[] = {
        {10, "Радиальные однорядные"},  // a series under its type
        {5, "Радиальные однорядные"},   // the type itself
        {60, "Радиально-упорные конические однорядные с большим углом конусности"},  // type and series
        {36, "Радиальные с короткими цилиндрическими роликами однорядные"},  // the first series of a kind
        {68, "Радиально-упорные конические четырехрядные"},                  // the last node
        {34, ""},                                                            // a bearing kind
    };
    for (const auto& [node, type] : cases) EXPECT_STREQ(TypeCaption(Catalogue()[node]), type) << node;
}

}  // namespace
}  // namespace morx
