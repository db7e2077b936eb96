#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/map/IInfoPointsManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "map/animations/FlyingViews.hpp"
#include "map/graph/MapCamera.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Nodes.hpp"

namespace hv::drive {
namespace {

using map::MapInfoPointStates;

/// The postcard of a sight that opened comes first; a tap on the mascot's words ends them, and another takes it.
void TakeNewPostcards(Driver& driver) {
    for (int tap = 0; tap < 12 && IsOpen(driver, "NEW_POSTCARD"); ++tap) {
        driver.Do("wait 1");
        driver.Execute("tap NewPostcardWindow/Frame/Content/Speech");
    }
    SettleOnTheMap(driver);
}

TEST(InfoPoints, ATapOnTheNewPostcardTakesItAsItsCaptionSaysOnceTheWindowHasSettled) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    driver.Do("open NEW_POSTCARD");
    driver.Do("wait 0.2");
    driver.Do("tap NewPostcardWindow/Frame/Content/Card");
    EXPECT_TRUE(IsOpen(driver, "NEW_POSTCARD")) << "a tap as it lands does nothing";
    driver.Do("wait 1");
    driver.Do("tap NewPostcardWindow/Frame/Content/Card");
    driver.Do("wait 1");
    EXPECT_FALSE(IsOpen(driver, "NEW_POSTCARD"));
}

TEST(InfoPoints, APassedLevelOpensItsSightAndATapTellsAboutItOnTheFarSide) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    auto& progress = game.Require<map::IMapProgressManager>();
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_Rijksmuseum").value().State, MapInfoPointStates::Closed);

    // Level 4 is open, so level 3, where the museum stands, is passed; the canal ring waits for level 8.
    driver.Do("reach 4");
    TakeNewPostcards(driver);
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_Rijksmuseum").value().State, MapInfoPointStates::Opened);
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_CanalRing").value().State, MapInfoPointStates::Closed);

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
    EXPECT_EQ(progress.GetInfoPoint("Amsterdam_Rijksmuseum").value().State, MapInfoPointStates::Passed);
    EXPECT_EQ(passes.count, 1);
    EXPECT_EQ(game.Require<map::IInfoPointsManager>().SelectedInfoPointNode()->Id, "Node_InfoPoint_0");

    tap();
    EXPECT_EQ(passes.count, 1) << "a sight is passed once";
}

/// The first sight of the first city opens with its third level.
constexpr const char* Rijksmuseum = "Amsterdam_Rijksmuseum";
constexpr const char* RijksmuseumFact =
    "The Rijksmuseum is home to Rembrandt's Night Watch, which he finished in 1642.";

/// Where the map's camera shows the info point, pixels from the top left.
std::string InfoPointOf(const DrivenGame& game, const std::string& id) {
    const auto node = map::HVMapNodeExtensions::FindInfoPoint(game.Require<map::IMapNodeManager>(), id);
    const auto* camera = Scene::FindComponent<map::MapCameraView>();
    if (!node || !camera) {
        ADD_FAILURE() << "no info point " << id << " on the map";
        return "0 0";
    }
    const Vec2 at = camera->GetCamera().WorldToScreenPoint(Vec2(node->Bounds.Center));
    const Value rect = RectFromTopLeft(Rect::FromCenter(at, Vec2(0)));
    return std::to_string(rect.Items()[0].AsInt()) + " " + std::to_string(rect.Items()[1].AsInt());
}

MapInfoPointStates StateOf(const DrivenGame& game, const std::string& id) {
    return game.Require<map::IMapProgressManager>().GetInfoPoint(id).value().State;
}

/// Back on the map after a win: the sight's new postcard is taken, and the next level's start window that the map
/// offers is closed, until the map rests with nothing open.
void SettleAfterTheWin(Driver& driver) {
    for (int look = 0; look < 120; ++look) {
        if (IsOpen(driver, "NEW_POSTCARD")) {
            driver.Execute("tap NewPostcardWindow/Frame/Content/Speech");  // still settling if it fails: tapped again
        }
        driver.Do("lesson");
        driver.Do("wait 0.5");
        const Value state = driver.Do("state");
        if (TextOf(state, "mapFlow") != "Idle") continue;
        if (IsOpen(driver, "LEVEL_START")) {
            driver.Do("until idle");
            driver.Do("back");
            continue;
        }
        if (state["windows"].Items().empty()) break;
    }
    driver.Do("until idle");
}

TEST(InfoPoints, ARealTapOnTheSightThatItsLevelOpenedTellsItsFactAndARestartFindsItPassed) {
    const ScratchFolder profile;
    ReachInAnEarlierRun(profile.Path(), 3);
    {
        Driver driver({.profile = profile.Path()});
        driver.Do("ads watch");
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        EXPECT_EQ(StateOf(game, Rijksmuseum), MapInfoPointStates::Closed);

        driver.Do("tap-at " + PointOf(driver, "3"));
        driver.Do("until window LEVEL_START");
        driver.Do("until idle");
        driver.Do("tap Play");
        driver.Do("until state Game");
        driver.Do("until idle");
        ASSERT_EQ(TextOf(driver.Do("bot"), "window"), "LEVEL_COMPLETE");
        driver.Do("tap Next");
        driver.Do("until state Main");
        SettleAfterTheWin(driver);
        EXPECT_EQ(StateOf(game, Rijksmuseum), MapInfoPointStates::Opened);

        // The sight stands left of the trunk, so the mascot tells its fact from the right.
        const Value tap = driver.Do("tap-at " + InfoPointOf(game, Rijksmuseum));
        EXPECT_TRUE(tap["ok"].AsBool()) << TextOf(tap, "error");
        driver.Do("until window INFO_POINT_RIGHT");
        driver.Do("until idle");
        EXPECT_EQ(StateOf(game, Rijksmuseum), MapInfoPointStates::Passed);
        const Value answer = driver.Do("nodes");
        EXPECT_TRUE(std::ranges::any_of(answer["nodes"].Items(), [](const Value& node) {
            const std::string text = TextOf(node);
            return !text.empty() && std::string_view(RijksmuseumFact).starts_with(text) && text.size() > 20;
        })) << "the mascot tells the sight's fact";
        driver.Do("wait 1");  // The window takes the back key once it has settled.
        driver.Do("back");
        driver.Do("until idle");
        EXPECT_FALSE(IsOpen(driver, "INFO_POINT_RIGHT"));
    }
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    EXPECT_EQ(StateOf(game, Rijksmuseum), MapInfoPointStates::Passed);
    EXPECT_EQ(game.Require<map::IMapProgressManager>().GetInfoPoint(Rijksmuseum).value().NextFactIndex, 0)
        << "a sight of one fact tells it again";
}

// A window that comes up as the new postcard rises over the darkened map holds the postcard's window back; the
// darkening lets that window be answered, and the postcard comes after it.
TEST(InfoPoints, AWindowThatOpensAsTheNewPostcardRisesIsAnsweredFirstAndThePostcardComesAfter) {
    const ScratchFolder profile;
    ReachInAnEarlierRun(profile.Path(), 3);
    Driver driver({.profile = profile.Path()});
    driver.Do("ads watch");
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    driver.Do("tap-at " + PointOf(driver, "3"));
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    Step(driver, "tap Play");
    Step(driver, "until state Game");
    Step(driver, "until idle");
    ASSERT_EQ(TextOf(driver.Do("bot"), "window"), "LEVEL_COMPLETE");
    Step(driver, "tap Next");
    Step(driver, "until state Main");

    const auto& flow = game.Require<game::IMainStateFlowManager>();
    ASSERT_TRUE(driver.Frames().RunUntil(
        [&] {
            return flow.State() == game::MainFlowStates::DispatchAccumulatedPostcards &&
                   !Scene::FindComponents<map::SpriteView>().empty();
        },
        60))
        << "the postcard did not rise";
    Step(driver, "open SETTINGS");
    Step(driver, "wait 5");
    ASSERT_THAT(OpenWindows(driver), testing::ElementsAre("SETTINGS", "NEW_POSTCARD"));
    Step(driver, "tap SettingsWindow/Frame/Close");
    Step(driver, "wait 1");
    EXPECT_FALSE(IsOpen(driver, "SETTINGS")) << "the darkening took the tap";
    EXPECT_TRUE(IsOpen(driver, "NEW_POSTCARD"));
    SettleAfterTheWin(driver);
    EXPECT_EQ(flow.State(), game::MainFlowStates::Idle);
    EXPECT_EQ(StateOf(game, Rijksmuseum), MapInfoPointStates::Opened);
}

}  // namespace
}  // namespace hv::drive
