/*
 * Tests the bridge between the board engine and the rest of the game in both directions. Going in,
 * it picks a level index and game type and loads that level from the config handler; going out, it
 * passes the board's colour and daily task events on to its own listeners. The fixture injects the
 * managers, then calls InitializeObject, and Dispose ends the forwarding.
 */
#include "level/host/Zirur2Bridge.hpp"

#include <gtest/gtest.h>

#include "contracts/events/IDailyTaskManager.hpp"
#include "engine/config/LevelConfig.hpp"
#include "framework/injection/Injector.hpp"
#include "stubs/ILevelConfigHandler.hpp"
#include "stubs/IMapManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::level {
namespace {

using engine::DailyTaskTypeEvent;
using engine::ElementColors;
using events::DailyTaskCondition;

/// Gives a level with two colours and a numbered set of odds for every index, and says what it was asked.
struct Levels final : game::ILevelConfigHandlerStub {
    // Builds a new config on each call and logs the request, so a test can check both the index
    // and the game type that the bridge asked for.
    std::shared_ptr<engine::LevelConfig> Get(int levelIndex, Zirur2GameType gameType) override {
        asked.emplace_back(levelIndex, gameType);
        auto level = std::make_shared<engine::LevelConfig>(test::MakeLevel({"RRG", "BYG"}));
        level->LevelOptions.ColorOption = {{ElementColors::Red, 60}, {ElementColors::Blue, 40}};
        // One set of odds: green at 100, with numConfig 2 and isEnable true, the values that the
        // colour test reads back.
        level->LevelOptions.ColorConfig = {{{{ElementColors::Green, 100}}, 2, true}};
        return level;
    }
    std::vector<std::pair<int, Zirur2GameType>> asked;
};
struct Progress final : map::IMapProgressManagerStub {
    // Differs from the rush's index of 4, so the result shows which manager was asked.
    int MaxOpenedLevelIndex() const override { return 11; }
};
struct RoyalRush final : events::IRoyalRushManagerStub {
    bool IsActive() const override { return isActive; }
    int RealLevelIndex() const override { return 4; }
    bool isActive = false;
};

struct Bridge : testing::Test {
    Bridge() {
        injector.Map<game::ILevelConfigHandler>().ToValue(levels);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<map::IMapManager>().ToValue(map);
        injector.Map<map::IMapProgressManager>().ToValue(progress);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        // Injection has to come before InitializeObject, which starts the forwarding that the
        // event test relies on.
        injector.Inject(bridge);
        bridge.InitializeObject();
    }
    // The engine's event objects are shared by all tests, so the bridge must let go of them before
    // it is destroyed.
    ~Bridge() override { bridge.Dispose(); }

    // Declared first and so destroyed last, after the bridge that listens to its events.
    test::TestBoard board{{"RRG", "BYG"}};
    Levels levels;
    services::IPlayerManagerStub player;
    map::IMapManagerStub map;
    Progress progress;
    ui::IWindowsManagerStub windows;
    RoyalRush royalRush;
    Injector injector;
    Zirur2Bridge bridge;
};

TEST_F(Bridge, TheHighestLevelIsTheRoyalRushOneWhileTheRushRuns) {
    // The same call is made twice with just the rush switched on in between: first index 11 as a
    // normal level, then index 4 as a rush level.
    bridge.SetMaxLevelIndex();
    royalRush.isActive = true;
    bridge.SetMaxLevelIndex();
    const std::vector<std::pair<int, Zirur2GameType>> expected{{11, Zirur2GameType::Normal},
                                                               {4, Zirur2GameType::RoyalRush}};
    EXPECT_EQ(levels.asked, expected);
    EXPECT_EQ(bridge.Zirur2SelectedIndex(), 4);
    EXPECT_EQ(bridge.GameType(), Zirur2GameType::RoyalRush);
}

TEST_F(Bridge, ColoursAreThoseOfTheChosenLevelAndNoneBeforeOne) {
    // Before a level is chosen there is no config to read, and the answer is an empty collection,
    // not a failure.
    EXPECT_TRUE(bridge.ColorOption().empty());
    EXPECT_TRUE(bridge.ColorConfigs().empty());
    bridge.SetZirur2SelectedIndex(3);
    const std::map<ElementColors, int> percents{{ElementColors::Red, 60}, {ElementColors::Blue, 40}};
    EXPECT_EQ(bridge.ColorOption(), percents);
    std::vector<engine::ColorConfig> configs = bridge.ColorConfigs();
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].numConfig, 2);
    EXPECT_TRUE(configs[0].isEnable);
    // A copy: changing it leaves the level's odds alone.
    configs[0].optionColor.clear();
    EXPECT_EQ(bridge.ColorConfigs()[0].optionColor.size(), 1u);
}

TEST_F(Bridge, TheBoardsColourAndDailyTaskEventsReachItsListenersOnlyWhileItLives) {
    test::Heard colours(bridge.OnActiveColorConditionChanged);
    test::Heard progress(bridge.OnDailyTaskProgressChanged);
    test::Heard effects(bridge.OnDailyTaskShowEffect);
    // Heard keeps the condition in its values, so the position is caught by a listener of its own.
    Vec2 effectAt{0};
    Tracked listener;
    bridge.OnDailyTaskShowEffect.Add(&listener, [&](DailyTaskCondition, Vec2 at) { effectAt = at; });

    // Clearing the condition is also an event that listeners must get.
    engine::Zirur2Events::Instance().SetActiveColorCondition(std::nullopt);
    engine::Zirur2DailyTasksEvents& tasks = engine::Zirur2DailyTasksEvents::Instance();
    // Task types without a matching condition, such as BeatLevels and UseRockets, are still passed
    // on, but as None. The number of events heard therefore equals the number of cases, and their
    // order is kept.
    const std::pair<DailyTaskTypeEvent, DailyTaskCondition> cases[] = {
        {DailyTaskTypeEvent::MixCompassesAndCompasses, DailyTaskCondition::MixCompassCompass},
        {DailyTaskTypeEvent::BeatLevels, DailyTaskCondition::None},
        {DailyTaskTypeEvent::CreateRocket, DailyTaskCondition::CreateRocketPU},
        {DailyTaskTypeEvent::CreateBomb, DailyTaskCondition::CreateBombPU},
        {DailyTaskTypeEvent::CreateCompass, DailyTaskCondition::CreateCompassPU},
        {DailyTaskTypeEvent::UseRockets, DailyTaskCondition::None},
    };
    for (const auto& [type, condition] : cases) tasks.TaskProgressChange(type);
    tasks.TaskShowEffect(DailyTaskTypeEvent::CreateBomb, Vec2(2, 3));
    ASSERT_EQ(progress.Count(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(progress.values[i], cases[i].second) << i;
    EXPECT_EQ(effects.values, std::vector{DailyTaskCondition::CreateBombPU});
    EXPECT_EQ(effectAt, Vec2(2, 3));
    EXPECT_EQ(colours.Count(), 1);

    bridge.Dispose();
    // The same events are raised again after Dispose; the counts must stay at 1 and at the number
    // of cases.
    engine::Zirur2Events::Instance().SetActiveColorCondition(std::nullopt);
    tasks.TaskProgressChange(DailyTaskTypeEvent::CreateRocket);
    EXPECT_EQ(colours.Count(), 1);
    EXPECT_EQ(progress.Count(), static_cast<int>(std::size(cases)));
    // The fixture's destructor disposes the bridge once more, so it is set up again to keep the
    // two calls in pairs.
    bridge.InitializeObject();
}

}  // namespace
}  // namespace hv::level
