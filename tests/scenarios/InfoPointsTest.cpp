#include <gtest/gtest.h>

#include "contracts/map/IInfoPointsManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "game/startup/Privacy.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

using map::MapInfoPointStates;

bool Shows(Driver& driver, std::string_view id) {
    return driver.Do("state")["windows"].ToJson().find(id) != std::string::npos;
}

/// The postcard of a sight that opened comes first; a tap on the mascot's words ends them, and another takes it.
void TakeNewPostcards(Driver& driver) {
    for (int tap = 0; tap < 12 && Shows(driver, "NEW_POSTCARD"); ++tap) {
        driver.Do("wait 1");
        driver.Execute("tap NewPostcardWindow/Frame/Content/Speech");
    }
    SettleOnTheMap(driver);
}

TEST(InfoPoints, APassedLevelOpensItsSightAndATapTellsAboutItOnTheFarSide) {
    Driver driver;
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    const DrivenGame game(driver);
    driver.Do("until state Main");
    SettleOnTheMap(driver);
    auto& progress = game.Require<map::IMapProgressManager>();
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_Rijksmuseum")->State, MapInfoPointStates::Closed);

    // Level 4 is open, so level 3, where the museum stands, is passed; the canal ring waits for level 8.
    driver.Do("reach 4");
    TakeNewPostcards(driver);
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_Rijksmuseum")->State, MapInfoPointStates::Opened);
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_CanalRing")->State, MapInfoPointStates::Closed);

    struct Passes : Tracked {
        int count = 0;
    } passes;
    game.Require<map::IInfoPointsManager>().OnInfoPointPassedEvent.Add(
        &passes, [&](const map::MapInfoPoint&) { ++passes.count; });
    const auto tap = [&] {
        const auto node =
            map::HVMapNodeExtensions::FindInfoPoint(game.Require<map::IMapNodeManager>(), "Amsterdam_Rijksmuseum");
        ASSERT_TRUE(node);
        game.Require<map::IMapManager>().RaiseOnInfoPointClicked(node);
        // The museum stands left of the trunk, so the mascot speaks from the right.
        driver.Do("until window INFO_POINT_RIGHT");
        driver.Do("wait 1");
        driver.Do("back");
        SettleOnTheMap(driver);
    };
    tap();
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_Rijksmuseum")->State, MapInfoPointStates::Passed);
    EXPECT_EQ(passes.count, 1);
    EXPECT_EQ(game.Require<map::IInfoPointsManager>().SelectedInfoPointNode()->Id, "Node_InfoPoint_0");

    tap();
    EXPECT_EQ(passes.count, 1) << "a sight is passed once";
}

}  // namespace
}  // namespace hv::drive
