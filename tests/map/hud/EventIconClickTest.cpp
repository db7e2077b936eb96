#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/actions/ActionManager.hpp"
#include "framework/context/Context.hpp"
#include "map/hud/EventIconClicks.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IWindowsManager.hpp"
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
// back, unless the level was left meanwhile (its Next tapped as the event's window came in).
TEST(EventIconClick, TheCoveredWindowComesBackOnlyInTheStateItWasCoveredIn) {
    for (const bool levelLeft : {false, true}) {
        SCOPED_TRACE(levelLeft);
        test::TestRun run;
        Windows windows;
        States states;
        Context context;
        context.Install(TypeOf<ActionManager>());
        context.Initialize();
        context.Injector().Map<ui::IWindowsManager>().ToValue(windows);
        context.Injector().Map<game::IGameStateManager>().ToValue(states);

        const auto click = std::make_shared<CrownRushIconClickHierarchy>(WindowId::LEVEL_COMPLETE, nullptr);
        context.Require<ActionManager>().AddAction(click);
        ASSERT_THAT(windows.opened, ElementsAre(WindowId::CROWN_RUSH));

        if (levelLeft) states.current = &GameState::Main;
        windows.CLOSE.Invoke(WindowId::CROWN_RUSH);
        if (levelLeft) {
            EXPECT_THAT(windows.opened, ElementsAre(WindowId::CROWN_RUSH));
        } else {
            EXPECT_THAT(windows.opened, ElementsAre(WindowId::CROWN_RUSH, WindowId::LEVEL_COMPLETE));
        }
        EXPECT_TRUE(click->IsComplete());
    }
}

}  // namespace
}  // namespace hv::map
