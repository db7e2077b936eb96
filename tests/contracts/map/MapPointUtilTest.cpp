/*
 * Checks the text form of attempt counts per mechanic, in both directions.
 */
#include "contracts/map/MapPointUtil.hpp"

#include <gmock/gmock.h>

namespace hv::test {
namespace {

using testing::ElementsAre;

TEST(AttemptsMask, HoldsTwoDigitsACount) {
    using map::MapPointUtil;
    using enum map::AttemptMechanics;
    // Four digits per mechanic, in a fixed order whatever the input order: Main 3 and 1 give 0301,
    // the absent DDA 0000, and FA 12 and 0 give 1200.
    EXPECT_EQ(MapPointUtil::Encode({{FA, 12, 0}, {Main, 3, 1}}), "030100001200");
    // Counts above 99 are capped, since a third digit would shift whatever follows.
    EXPECT_EQ(MapPointUtil::Encode({{Main, 100, 250}}), "999900000000");
    // Unreadable digits count as 0, so xy07 becomes 0 and 7. A length that is no multiple of four,
    // as below, yields nothing at all, not even the intact first group.
    EXPECT_THAT(MapPointUtil::DecodeAttempts("0301xy07"),
                ElementsAre(map::MapPointAttemps{Main, 3, 1}, map::MapPointAttemps{DDA, 0, 7}));
    EXPECT_THAT(MapPointUtil::DecodeAttempts("03010"), ElementsAre());
}

}  // namespace
}  // namespace hv::test
