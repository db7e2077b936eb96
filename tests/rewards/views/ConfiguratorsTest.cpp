/*
 * Checks the lookups from items and chests to asset names, then the loading of chest templates
 * through the real prefab loader. An item or chest without an entry gives an empty result instead
 * of a throw.
 */
#include "rewards/views/Configurators.hpp"

#include <gtest/gtest.h>

#include "tests/shell/ShellFixture.hpp"

namespace hv::rewards {
namespace {

using economy::GeneralItemId;

TEST(RewardsConfigurators, TimedBoostersShowTheirBoostersIconAndUnknownChestsHaveNoTemplate) {
    const RewardsConfigurator rewards;
    EXPECT_EQ(rewards.GetName(GeneralItemId::InfinityBombBooster), "SHOP_BOMB");
    EXPECT_EQ(rewards.GetName(GeneralItemId::Coin), "SHOP_COINS");
    EXPECT_FALSE(rewards.GetName(GeneralItemId::PaintPoints));
    const ChestsConfigurator chests;
    EXPECT_FALSE(chests.TemplateName(ChestType::Unknown));
    EXPECT_EQ(chests.TemplateName(ChestType::RoyalRush_2), "TOPSCOREBOX2");
}

struct ChestTemplates : shell::ShellFixture {
    ChestTemplates() { Start(); }

    // Loading is asynchronous, so the run is driven until the result stops loading, for 5 at most,
    // before a caller may instantiate it.
    shell::PrefabResultPtr Loaded(ChestsConfigurator& chests) {
        const shell::PrefabResultPtr chest = chests.GetInstance(ChestType::TreasureWood, shell::PrefabPriority::High);
        EXPECT_TRUE(run.RunUntil([&] { return !chest->IsLoading(); }, 5));
        return chest;
    }
};

TEST_F(ChestTemplates, AChestTemplateUnloadedWhileNoChestWasOutIsLoadedAgain) {
    ChestsConfigurator chests;
    context->Injector().Inject(chests);
    // The one chest goes back at once, so the unload below meets a template that no instance uses.
    chests.Release(Loaded(chests)->Instantiate());
    chests.Unload(ChestType::TreasureWood, true);
    EXPECT_NO_THROW(Loaded(chests)->Instantiate());

    chests.UnloadChests(true);
    Prefabs().UnloadUnusedAssets();
    EXPECT_NO_THROW(Loaded(chests)->Instantiate());
}

}  // namespace
}  // namespace hv::rewards
