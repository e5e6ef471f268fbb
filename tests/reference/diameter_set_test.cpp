#include "reference/diameter_set.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace morx {
namespace {

std::vector<std::int32_t> Members(const DiameterSet& set) {
    std::vector<std::int32_t> members;
    for (std::int32_t d = 0; d < DiameterSet::kLimit; ++d)
        if (set.Contains(d)) members.push_back(d);
    return members;
}

TEST(DiameterSet, NotationExpandsToExactlyItsDiameters) {
    const struct {
        DiameterSet set;
        std::vector<std::int32_t> members;
    } cases[] = {
        {Diameters("20"), {20}},
        {Diameters("20, 30, 100"), {20, 30, 100}},
        {Diameters("20-30"), {20, 25, 30}},
        {Diameters("140-180 by 10"), {140, 150, 160, 170, 180}},
        {Diameters("220-300 by 20"), {220, 240, 260, 280, 300}},
        {Diameters("25, 95-105, 110-130 by 10, 950"), {25, 95, 100, 105, 110, 120, 130, 950}},
    };
    for (const auto& c : cases) EXPECT_EQ(Members(c.set), c.members);
}

// ForEach visits exactly the members that Contains reports, smallest first, across word
// boundaries and at both ends of the capacity.
TEST(DiameterSet, ForEachVisitsTheMembersInOrder) {
    for (const DiameterSet& set :
         {Diameters("0, 63, 64, 127, 128, 1023"), Diameters("20-950"), DiameterSet{}}) {
        std::vector<std::int32_t> visited;
        set.ForEach([&](std::int32_t d) { visited.push_back(d); });
        EXPECT_EQ(visited, Members(set));
    }
}

TEST(DiameterSet, HoldsNothingOutsideItsCapacity) {
    const DiameterSet set = Diameters("0, 1023");
    EXPECT_TRUE(set.Contains(0));
    EXPECT_TRUE(set.Contains(1023));
    for (std::int32_t d : {-1, -1023, 1024, 1023 + 64, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()})
        EXPECT_FALSE(set.Contains(d)) << d;
}

}  // namespace
}  // namespace morx
