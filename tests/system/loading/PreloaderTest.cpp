/*
 * Checks that the loading bar is held within its limit and that completion needs both a full bar
 * and the end of initialisation. The game state comes from a stub whose current state the test
 * moves by hand, and a counter on COMPLETE shows how often completion was announced.
 */
#include <gmock/gmock.h>

#include "contracts/game/GameState.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITimer.hpp"
#include "stubs/IGameStateManager.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "system/loading/PreloaderManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::system {
namespace {

using game::GameState;

struct States : game::IGameStateManagerStub {
    const GameState* Current() const override { return current; }
    const GameState* current = &GameState::Initialization;
};

TEST(Preloader, ReachesAHundredOnceAndIsCompleteOnlyAfterInitialisation) {
    test::TestRun run;
    States states;
    ITimer timer;
    HVLocalizationManager texts;
    Injector injector;
    injector.Map<game::IGameStateManager>().ToValue(states);
    injector.Map<ITimer>().ToValue(timer);
    injector.Map<game::IHVLocalizationManager>().ToValue(texts);
    const auto preloader = injector.Make<PreloaderManager>();
    int completions = 0;
    preloader->COMPLETE.Add([&] { ++completions; });

    preloader->Restart();
    EXPECT_EQ(preloader->PercentValue(), PreloaderManager::START_VALUE);
    // 150 is cut to 100, and the 40 that follows cannot lower it again.
    preloader->SetValue(150);
    EXPECT_EQ(preloader->PercentValue(), 100);
    preloader->SetValue(40);
    EXPECT_EQ(preloader->PercentValue(), 100) << "a full bar stays full";
    EXPECT_FALSE(preloader->IsCompleted());
    EXPECT_EQ(completions, 0);

    // The current state is moved before the event, so a listener that asks Current() sees the same
    // state as the one passed to it.
    states.current = &GameState::Welcome;
    states.CHANGE_STATE.Invoke(GameState::Welcome);
    EXPECT_TRUE(preloader->IsCompleted());
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace hv::system
