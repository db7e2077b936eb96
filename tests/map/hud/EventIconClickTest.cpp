#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/actions/ActionManager.hpp"
#include "framework/context/Context.hpp"
#include "map/hud/EventIconClicks.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2Manager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::map {
namespace {

using game::GameState;
using testing::ElementsAre;
using ui::WindowId;

struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr) override { opened.push_back(id); }
    void Close(WindowId) override {}
    std::vector<WindowId> opened;
};

struct States final : game::IGameStateManagerStub {
    const GameState* Current() const override { return current; }
    const GameState* current = &GameState::Game;
};

// An event's icon on a level's window covers that window with the event's; closing it brings the level's window
// back, unless the level was left meanwhile: its Next, tapped as the event's window came in, finished it, and the
// event's window may close behind the loading screen before the game has left the level's state.
TEST(EventIconClick, TheCoveredWindowComesBackOnlyWhileItsLevelGoesOn) {
    enum class Meanwhile { Nothing, StateLeft, LevelFinished, LevelRestarted };
    for (const Meanwhile meanwhile :
         {Meanwhile::Nothing, Meanwhile::StateLeft, Meanwhile::LevelFinished, Meanwhile::LevelRestarted}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        test::TestRun run;
        Windows windows;
        States states;
        level::IZirur2ManagerStub level;
        Context context;
        context.Install(TypeOf<ActionManager>());
        context.Initialize();
        context.Injector().Map<ui::IWindowsManager>().ToValue(windows);
        context.Injector().Map<game::IGameStateManager>().ToValue(states);
        context.Injector().Map<level::IZirur2Manager>().ToValue(level);

        const auto click = std::make_shared<CrownRushIconClickHierarchy>(WindowId::LEVEL_COMPLETE, nullptr);
        context.Require<ActionManager>().AddAction(click);
        ASSERT_THAT(windows.opened, ElementsAre(WindowId::CROWN_RUSH));

        if (meanwhile == Meanwhile::StateLeft) states.current = &GameState::Main;
        if (meanwhile == Meanwhile::LevelFinished) level.OnLevelFinish.Invoke();
        if (meanwhile == Meanwhile::LevelRestarted) level.OnLevelRestart.Invoke();
        windows.CLOSE.Invoke(WindowId::CROWN_RUSH);
        if (meanwhile == Meanwhile::Nothing) {
            EXPECT_THAT(windows.opened, ElementsAre(WindowId::CROWN_RUSH, WindowId::LEVEL_COMPLETE));
        } else {
            EXPECT_THAT(windows.opened, ElementsAre(WindowId::CROWN_RUSH));
        }
        EXPECT_TRUE(click->IsComplete());
        // Done, it hears the level no more.
        level.OnLevelFinish.Invoke();
        windows.CLOSE.Invoke(WindowId::CROWN_RUSH);
        EXPECT_EQ(windows.opened.size(), meanwhile == Meanwhile::Nothing ? 2u : 1u);
    }
}

}  // namespace
}  // namespace hv::map
