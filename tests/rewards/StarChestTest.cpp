/*
 * Checks how stars fill a chest, which chest comes next, what the save brings back and what a poor
 * configuration does. The fixture writes the configuration file first, then injects the manager
 * and calls `EarlyInit`, and counts the change notices from there on.
 */
#include <gtest/gtest.h>

#include "rewards/chests/StarChestManager.hpp"
#include "tests/rewards/RewardFakes.hpp"

namespace hv::rewards {
namespace {

/// Fifteen chests, each known by its id, ten stars apiece.
std::string FifteenChests() {
    std::string chests;
    // Doubled braces are how fmt writes a single one. The comma goes before every chest but the
    // first, so id 2 adds `,{"id": 2, "r": []}` and the list has no trailing comma.
    for (int id = 1; id <= 15; ++id) chests += (id > 1 ? "," : "") + fmt::format(R"({{"id": {}, "r": []}})", id);
    return R"({"s": 10, "OverfullStars": 4, "starChests": [)" + chests + "]}";
}

struct StarChest : testing::Test, test::RewardWorld {
    StarChest() {
        localData.files["StarChests"] = FifteenChests();
        injector.Inject(chest);
        chest.EarlyInit();
        chest.OnChange.Add([this] { ++changes; });
    }

    StarChestManager chest;
    int changes = 0;
};

TEST_F(StarChest, OpeningTakesOnlyTheNeededStarsAndTellsTheSaveTwice) {
    chest.SetTotalStars(9);
    EXPECT_FALSE(chest.ReadyToOpen());
    chest.SetTotalStars(13);
    ASSERT_TRUE(chest.ReadyToOpen());
    // Setting the stars may have sent notices of its own; from here the count covers the opening
    // alone.
    changes = 0;
    chest.OnOpenStarChest();
    EXPECT_EQ(chest.TotalStars(), 3) << "the surplus stays for the next chest";
    EXPECT_EQ(chest.StarChestsOpen(), 1);
    EXPECT_EQ(chest.SpendStars(), 10);
    EXPECT_EQ(changes, 2);
}

TEST_F(StarChest, AfterTheFirstPassTheLastTenChestsComeRoundInTurn) {
    // Up to fourteen opened, the next chest is simply opened + 1. From fifteen on it is 6 +
    // (opened - 15) % 10: 24 gives 6 + 9 = 15, 25 gives 6 again, and 31 gives 6 + 6 = 12.
    const struct {
        int opened, chestId;
    } cases[] = {{0, 1}, {14, 15}, {15, 6}, {24, 15}, {25, 6}, {31, 12}};
    for (const auto& [opened, chestId] : cases) {
        chest.SetStarChestsOpen(opened);
        EXPECT_EQ(chest.CurrentStarChest().Id, chestId) << opened << " opened";
    }
    chest.SetStarChestsOpen(0);
    EXPECT_EQ(chest.PreviousStarChest().Id, 1) << "before the first comes the first";
}

TEST_F(StarChest, TheSaveKeepsStarsAndChestsAndAnotherRecordStartsAfresh) {
    chest.SetTotalStars(7);
    chest.SetStarChestsOpen(3);
    const persistence::SaveRecord saved = chest.GetSaveDTO();
    chest.Reset();
    chest.ApplySaveDTO(saved);
    EXPECT_EQ(chest.TotalStars(), 7);
    EXPECT_EQ(chest.StarChestsOpen(), 3);
    // The record holds a reward item instead of star chest progress, so the manager falls back to
    // zero and does not keep the 7 and 3 from before.
    chest.ApplySaveDTO(persistence::SaveRecord(persistence::RewardItem()));
    EXPECT_EQ(chest.TotalStars(), 0);
    EXPECT_EQ(chest.StarChestsOpen(), 0);
}

TEST(StarChestConfiguration, WithoutChestsTheChestNeverFills) {
    for (const std::string file : {R"({"s": 0, "starChests": [{"id": 1}]})", R"({"s": 10, "starChests": []})", ""}) {
        // A new world and manager for each file, so no configuration carries over from the pass
        // before.
        test::RewardWorld world;
        world.localData.files["StarChests"] = file;
        StarChestManager chest;
        world.injector.Inject(chest);
        chest.EarlyInit();
        // Enough for three chests at the usual ten stars, so it is not a lack of stars that keeps
        // the chest shut.
        chest.SetTotalStars(30);
        EXPECT_FALSE(chest.ReadyToOpen()) << file;
    }
}

}  // namespace
}  // namespace hv::rewards
