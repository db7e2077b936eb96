/*
 * Checks the postcard records by value: a postcard that is found is a copy of its own, a
 * collection is complete when its postcards are Opened or Passed, and sorting goes by OpenOrder.
 */
#include "contracts/rewards/Postcards.hpp"

#include <gtest/gtest.h>

namespace hv::rewards {
namespace {

TEST(PostcardRecords, CopiesAreTheirOwnAndCompletenessCountsOpenedAsPassed) {
    PostcardCollectionProgress progress{
        .Id = "Rome",
        .Postcards = {{.Id = "a", .State = PostcardStates::Opened}, {.Id = "b", .State = PostcardStates::Passed}}};
    EXPECT_TRUE(progress.IsRewardAvailable());
    auto copy = progress.FindPostcard([](const PostcardProgress& p) { return p.Id == "a"; });
    copy.value().State = PostcardStates::Closed;
    EXPECT_EQ(progress.Postcards[0].State, PostcardStates::Opened);
    EXPECT_TRUE(PostcardCollectionProgress{}.IsRewardAvailable()) << "a city without postcards is complete";

    PostcardCollectionMeta meta{
        .Postcards = {{.Id = "x", .OpenOrder = 2}, {.Id = "y", .OpenOrder = 1}, {.Id = "z", .OpenOrder = 1}}};
    meta.ReplacePostcard({.Id = "y", .OpenOrder = 1});
    EXPECT_EQ(meta.Postcards.back().Id, "y");
    // The list is now x, z, y. Sorting must give z, y, x, so the tie at 1 keeps z ahead of y.
    meta.SortPostcards();
    EXPECT_EQ(meta.Postcards[0].Id, "z");
    EXPECT_EQ(meta.Postcards[2].Id, "x");
}

}  // namespace
}  // namespace hv::rewards
