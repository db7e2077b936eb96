/*
 * Checks which loading tips may be drawn for a selected level and how a tip is found by its key.
 * The service gets its player level, selected index and configuration from stubs that the tests
 * change between draws. As a tip is drawn at random, the fixture collects many draws into a set,
 * and the tests look at what the set holds or lacks.
 */
#include <gmock/gmock.h>

#include "contracts/persistence/config/ConfigJson.hpp"
#include "framework/injection/Injector.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "system/services/LoadingTipsService.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tests/system/LocalDataStub.hpp"

namespace hv::system {
namespace {

struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 1;
};

struct Bridge : level::IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return index; }
    int index = 0;
};

struct Data : persistence::ILocalDataManagerStub {
    const persistence::ConfigJson& Config() const override { return config; }
    persistence::ConfigJson config;
};

struct LoadingTips : testing::Test {
    LoadingTips() {
        // Puts the ability tutorial at level 10, the number that the indexes and player levels in
        // the tests are chosen around.
        data.config.levelAbilityTutorial = 10;
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<persistence::ILocalDataManager>().ToValue(data);
        tips = injector.Make<LoadingTipsService>();
    }

    /// The tips drawn for the selected level over many starts.
    std::set<std::string> Drawn(int index) {
        bridge.index = index;
        std::set<std::string> drawn;
        // Enough draws for an absent tip to mean that it is excluded. With ten equally likely
        // tips, one of them would be missed by chance with a probability of 0.9 to the power of
        // 200, less than one in a billion.
        for (int start = 0; start < 200; ++start) drawn.insert(tips->GetLevelStartLoadingTip());
        return drawn;
    }

    test::TestRun run;
    Player player;
    Bridge bridge;
    Data data;
    Injector injector;
    std::shared_ptr<LoadingTipsService> tips;
};

TEST_F(LoadingTips, TheFirstLevelsAndTheAbilityLevelHaveTheirOwnTip) {
    player.level = 12;
    // ElementsAre on the set demands that all 200 draws gave this one tip, so it is fixed for the
    // index and not merely possible.
    EXPECT_THAT(Drawn(0), testing::ElementsAre("GAMELOGO"));
    EXPECT_THAT(Drawn(2), testing::ElementsAre("TIP_BOMB"));
    EXPECT_THAT(Drawn(10), testing::ElementsAre("TIP_LEVEL_ABILITY"));
    const std::set<std::string> later = Drawn(11);
    EXPECT_FALSE(later.contains("GAMELOGO")) << "past the first level the logo is no tip";
    EXPECT_TRUE(later.contains("TIP_LEVEL_ABILITY"));

    player.level = 1;
    // Both the player's level, 1, and the index, 4, lie below the tutorial level of 10 here.
    const std::set<std::string> early = Drawn(4);
    EXPECT_TRUE(early.contains("GAMELOGO"));
    EXPECT_FALSE(early.contains("TIP_LEVEL_ABILITY")) << "before its tutorial the ability is no tip";
}

TEST_F(LoadingTips, AnUnknownKeyGivesTheLogo) {
    const std::shared_ptr<LoadingWindowData> logo = tips->GetSpecificLoadingTip("TIP_NONE");
    // An unknown key still yields an object, which is why the pointer is read without a null
    // check.
    EXPECT_EQ(logo->loadingTip, "GAMELOGO");
    EXPECT_FALSE(logo->enableDecor);
    EXPECT_EQ(tips->GetSpecificLoadingTip("TIP_ROCKET_ROTATES")->additionalTip, "TXT_ROCKET_ROTATION");
}

}  // namespace
}  // namespace hv::system
