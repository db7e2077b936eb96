/*
 * Drives the game by text commands to check event windows in two ways. One test opens seven
 * windows in turn on a shared map and expects a single tap to close each; the other starts its own
 * game at level 22 and compares the chest window's text with the level whose win then raises the
 * chest count from 0 to 1.
 */
#include <gmock/gmock.h>

#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

using ui::WindowId;

/// The events' windows go on by their main button; the map stands at a level where every event is open.
class EventWindows : public GameOnTheMapAt {
protected:
    EventWindows() : GameOnTheMapAt(30) {}
};

TEST_F(EventWindows, TheFirstTapOnTheMainButtonCountsAsSoonAsTheWindowIsDrawnWhole) {
    const std::pair<WindowId, const char*> cases[] = {
        {WindowId::TREASURE_CHEST, "Continue"},    {WindowId::CROWN_RUSH, "Continue"},
        {WindowId::TOPSCORES_WELCOME, "Continue"}, {WindowId::TOPTEAM_WELCOME, "Continue"},
        {WindowId::ROYALRUSH_WELCOME, "Continue"}, {WindowId::DAYLY_TASK, "Continue"},
        {WindowId::FIRST_ATTEMPT, "Continue"},
    };
    for (const auto& [id, button] : cases) {
        SCOPED_TRACE(EnumName(id));
        driver.Do("open " + EnumName(id));
        // Tapping waits for this point because the tap is sent once, with no retry; a failure here
        // ends the whole test, so later windows go untried.
        ASSERT_TRUE(UntilDrawnWhole(driver, game, id));
        const Value tap = driver.Do(std::string("tap ") + button);
        driver.Do("wait 1.5");
        EXPECT_FALSE(IsOpen(driver, EnumName(id))) << tap.ToJson();
        // The check above does not stop the loop, so a window that stayed open is closed here
        // before the next case.
        game.Require<ui::IWindowsManager>().CloseAll();
        driver.Do("until idle");
    }
}

TEST(TreasureChestWindow, AsksForTheLevelWhoseWinGrantsTheChest) {
    // The week starts at the player's level, where the wood chest stands.
    Driver driver;
    const StartedGame game(driver, {.reach = 22});
    const auto& chest = game.Require<events::ITreasureChestManager>();
    ASSERT_EQ(chest.ReceivedChests(), 0);
    driver.Do("open TREASURE_CHEST");
    ASSERT_TRUE(UntilDrawnWhole(driver, game, WindowId::TREASURE_CHEST));
    const Value nodes = driver.Do("nodes");
    // Matching only the prefix lets a wrong number fail in the full comparison below, where both
    // texts are printed.
    const auto asked = std::ranges::find_if(nodes["nodes"].Items(),
                                            [](const Value& node) { return TextOf(node).starts_with("Beat level"); });
    ASSERT_NE(asked, nodes["nodes"].Items().end());
    const int offered = driver.Do("state")["level"].AsInt();
    EXPECT_EQ(TextOf(*asked), "Beat level " + std::to_string(offered) + " to win this chest!");
    game.Require<ui::IWindowsManager>().CloseAll();
    driver.Do("until idle");

    WinTheOfferedLevel(driver);
    EXPECT_EQ(chest.ReceivedChests(), 1) << "the win of the level that the window names grants the wood chest";
}

}  // namespace
}  // namespace hv::drive
