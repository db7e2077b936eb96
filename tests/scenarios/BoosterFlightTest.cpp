#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "contracts/economy/IInventoryManager.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/board/BoardSnapshot.hpp"
#include "tools/board/BoardWatcher.hpp"

// A booster's picture flies from its button to the tapped cell and strikes on it, wherever the level's camera has
// put the board for the window's shape.
namespace hv::drive {
namespace {

/// Where on the screen the picture that flies from the HUD stands, if one is on its way.
std::optional<Vec2> FlyingPictureOnScreen() {
    for (engine::AbilityItemView* icon : Scene::FindComponents<engine::AbilityItemView>()) {
        const SceneObject& object = icon->Object();
        if (object.Parent() && object.Parent()->Name() == "Abilities")
            return Canvas::WorldToScreen(object, Vec2(object.Position()));
    }
    return std::nullopt;
}

class BoosterFlight : public testing::TestWithParam<Vec2i> {};

TEST_P(BoosterFlight, TheHammerStrikesOnTheTappedCellNearTheTopInTheMiddleAndNearTheBottom) {
    Driver driver(DriverOptions{.size = GetParam()});
    const DrivenGame game(driver);
    for (const char* line : {"until state Main", "until idle", "reach 30", "until idle"}) Step(driver, line);
    game.Require<economy::IInventoryManager>().Add(economy::GeneralItemId::Eraser, 3, true);
    IntoTheLevel(driver);

    // Plain cubes of the top row, the middle one and the bottom row.
    std::vector<Vec2i> cubes;
    for (const tools::CellSnapshot& cell : tools::BoardSnapshot::Take().cells) {
        if (cell.type == engine::ElementTypes::Cell) cubes.push_back(cell.cell);
    }
    ASSERT_GE(cubes.size(), 3u);
    std::ranges::sort(cubes, {}, [](Vec2i cell) { return std::pair(cell.y, cell.x); });
    const Vec2i cells[] = {cubes.front(), cubes[cubes.size() / 2], cubes.back()};

    for (const Vec2i cell : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.x << "," << cell.y);
        const Vec2 centre = tools::ScreenPointOf(cell);
        Step(driver, "tap Hud - BoosterItem[0]");
        Step(driver, "tap-cell " + std::to_string(cell.x) + " " + std::to_string(cell.y));
        Step(driver, "wait 1");
        const std::optional<Vec2> picture = FlyingPictureOnScreen();
        ASSERT_TRUE(picture) << "no picture flew";
        EXPECT_NEAR(picture->x, centre.x, 4);
        EXPECT_NEAR(picture->y, centre.y, 4);
        Step(driver, "until idle");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BoosterFlight, testing::Values(Vec2i{540, 960}, Vec2i{540, 1200}, Vec2i{1280, 720}),
                         [](const testing::TestParamInfo<Vec2i>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace hv::drive
