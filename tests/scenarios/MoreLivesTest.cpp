#include <gmock/gmock.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

struct MoreLives : GameOnTheMapAt {
    MoreLives() : GameOnTheMapAt(3) {}

    map::ILivesManager& lives = game.Require<map::ILivesManager>();
    economy::IInventoryManager& inventory = game.Require<economy::IInventoryManager>();
};

TEST_F(MoreLives, WithoutLivesARefillForCoinsFillsThemAndPlayCanGoOn) {
    lives.AddLives(-lives.LivesCount());
    driver.Do("open MORE_LIVES");
    driver.Do("until window MORE_LIVES");
    const Value nodes = driver.Do("nodes");
    const std::string json = ToJson(nodes);
    EXPECT_THAT(json, testing::HasSubstr("Next life in"));
    EXPECT_THAT(json, testing::HasSubstr("Refill"));
    EXPECT_THAT(json, testing::Not(testing::HasSubstr("Play on")));

    ASSERT_GE(inventory.Coins(), 100);
    const int coins = inventory.Coins();
    driver.Do("tap Buttons/Refill");
    driver.Do("until idle");
    EXPECT_EQ(lives.LivesCount(), lives.MaxLivesCount());
    EXPECT_EQ(inventory.Coins(), coins - 100);
    EXPECT_THAT(ToJson(driver.Do("nodes")), testing::HasSubstr("Play on")) << "the window stays, ready to play";
}

TEST_F(MoreLives, OpenedFromPlayWithAVideoAtHandItOffersBothTheRefillAndTheVideo) {
    // From here on the lives' video is offered.
    driver.Do("reach 9");
    driver.Do("until idle");
    lives.AddLives(-lives.LivesCount());
    driver.Do("wait 1");
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("until window MORE_LIVES");
    bool refill = false;
    bool watch = false;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* path = node.Find("path");
        const Value* tappable = node.Find("tappable");
        if (!path || !path->IsString() || !tappable || !tappable->AsBool()) continue;
        refill = refill || path->AsString().find("Buttons/Two/Refill") != std::string::npos;
        watch = watch || path->AsString().find("Buttons/Two/Watch") != std::string::npos;
    }
    EXPECT_TRUE(refill) << "a refill for coins";
    EXPECT_TRUE(watch) << "a life for a video";
}

TEST_F(MoreLives, TooFewCoinsLeadToTheBankAndLeavingItComesBack) {
    lives.AddLives(-lives.LivesCount());
    inventory.TrySpendCoins(inventory.Coins(), true);
    driver.Do("open MORE_LIVES");
    driver.Do("until window MORE_LIVES");
    driver.Do("tap Buttons/Refill");
    driver.Do("until window BANK");
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("MORE_LIVES")));
    driver.Do("back");
    driver.Do("until window MORE_LIVES");
    EXPECT_EQ(lives.LivesCount(), 0);
}

}  // namespace
}  // namespace hv::drive
