#include <gmock/gmock.h>

#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "devtools/panels/ManagerSubPanels.hpp"
#include "devtools/panels/Numbers.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/time/ITimer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IDailyTaskManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

TEST(TypedNumbers, WhiteSpaceAndASignAreTakenAndTrailingTextAndOverflowAreNot) {
    const struct {
        std::string_view text;
        std::optional<int> value;
    } cases[] = {{"5", 5},
                 {" 12 ", 12},
                 {"+7", 7},
                 {"-7", -7},
                 {"\t3\n", 3},
                 {"", std::nullopt},
                 {"  ", std::nullopt},
                 {"abc", std::nullopt},
                 {"12a", std::nullopt},
                 {"+-1", std::nullopt},
                 {"2147483647", 2147483647},
                 {"2147483648", std::nullopt},
                 {"-2147483649", std::nullopt},
                 {"1 2", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << '"' << text << '"';
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
}

struct RoyalRush : events::IRoyalRushManagerStub {
    void SetLevelIndex(int index) override { levelIndex = index; }
    int LevelIndex() const override { return levelIndex; }
    int levelIndex = -1;
};

struct DailyTask : events::IDailyTaskManagerStub {
    void OnCheatComplete() override { status = "Pending"; }
    void OnCheatResetProgress() override { status = "Active"; }
    std::string TextSummary() const override { return "Status: " + status; }
    std::string status = "Active";
};

struct MapProgress : map::IMapProgressManagerStub {
    std::string ToString() const override { return "episode Amsterdam"; }
};

/// The debug panel's template, whose pages are mediated one at a time against fakes.
struct Pages : testing::Test {
    Pages() {
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        injector.Map<events::IDailyTaskManager>().ToValue(dailyTask);
        injector.Map<map::IMapProgressManager>().ToValue(mapProgress);
        injector.Map<ITimer>().ToValue(timer);
        panel.FindDescendant("Panel")->SetActive(true);  // As the activity button leaves it.
    }

    template <class Mediator, class View>
    std::shared_ptr<Mediator> Mediate() {
        auto mediator = std::make_shared<Mediator>();
        injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(*panel.GetComponentInChildren<View>(Inactive::Include)));
        mediator->Mediate();
        mediator->Show();
        return mediator;
    }

    test::TestRun run;
    Injector injector;
    RoyalRush royalRush;
    DailyTask dailyTask;
    MapProgress mapProgress;
    ITimer timer;
    SceneObject& panel = Template::Load("Windows/BaseHud/Development Panels/DebugPanel - Panel").Instantiate();
};

TEST_F(Pages, TheRoyalRushTakesTheTypedPositionLessOne) {
    const auto mediator = Mediate<RoyalRushDebugMediator, RoyalRushDebugView>();
    InputField& field = panel.FindDescendant("RoyalRush")->FindDescendant("Level")->RequireComponent<InputField>();
    Button& apply = panel.FindDescendant("RoyalRush")->FindDescendant("Apply")->RequireComponent<Button>();
    const struct {
        std::string text;
        int levelIndex;
    } cases[] = {{"5", 4}, {" 12 ", 11}, {"1", 0}, {"0", 0}, {"-7", 0}, {"abc", 0}, {"", 0}, {"99999999999", 0}};
    const Text& next = panel.FindDescendant("RoyalRush")->FindDescendant("Next")->RequireComponent<Text>();
    for (const auto& [text, levelIndex] : cases) {
        field.SetText(text);
        apply.Click();
        EXPECT_EQ(royalRush.levelIndex, levelIndex) << '"' << text << '"';
        EXPECT_EQ(next.GetText(), "Next level: " + std::to_string(levelIndex + 1)) << "the page says what it set";
    }
    mediator->Hide();
    royalRush.levelIndex = -1;
    apply.Click();
    EXPECT_EQ(royalRush.levelIndex, -1) << "a hidden page does nothing";
}

TEST_F(Pages, ASummaryShowsAsSoonAsItsPageDoesNotAtTheNextSecond) {
    Mediate<MapProgressDebugMediator, MapProgressDebugView>();
    EXPECT_EQ(panel.GetComponentInChildren<MapProgressDebugView>(Inactive::Include)->GetText(), "episode Amsterdam");
    Mediate<DailyTaskDebugMediator, DailyTaskDebugView>();
    EXPECT_EQ(panel.GetComponentInChildren<DailyTaskDebugView>(Inactive::Include)->GetText(), "Status: Active");
}

TEST_F(Pages, TheDailyTaskShowsItsStateAtOnceAfterItsButtons) {
    const auto mediator = Mediate<DailyTaskDebugMediator, DailyTaskDebugView>();
    auto& view = *panel.GetComponentInChildren<DailyTaskDebugView>(Inactive::Include);
    panel.FindDescendant("DailyTask")->FindDescendant("First")->RequireComponent<Button>().Click();
    EXPECT_EQ(view.GetText(), "Status: Pending");
    panel.FindDescendant("DailyTask")->FindDescendant("Second")->RequireComponent<Button>().Click();
    EXPECT_EQ(view.GetText(), "Status: Active");
    mediator->Hide();
    mediator->Show();
    panel.FindDescendant("DailyTask")->FindDescendant("First")->RequireComponent<Button>().Click();
    EXPECT_EQ(view.GetText(), "Status: Pending") << "shown again, one handler still";
}

}  // namespace
}  // namespace hv::devtools

#include "devtools/logs/ConsoleLogHandlerManager.hpp"

namespace hv::devtools {
namespace {

TEST(EngineLogHook, OnlyTheFirstExceptionBeforeStartUpIsKept) {
    test::TestRun run;
    ConsoleLogHandlerManager hook;
    hook.Initialize();
    Console::Write(LogType::Warning, "a warning");
    Console::Write(LogType::Log, "a line");
    EXPECT_FALSE(hook.HasError());
    EXPECT_TRUE(hook.IsListening());
    {
        const test::ExpectLoggedError first("first failure");
        const test::ExpectLoggedError second("second failure");
        Console::Write(LogType::Exception, "first failure");
        Console::Write(LogType::Exception, "second failure");
    }
    EXPECT_TRUE(hook.HasError());
    EXPECT_EQ(hook.Condition(), "first failure");
    EXPECT_FALSE(hook.IsListening());
    hook.InitializeHandler();
    hook.Dispose();
    EXPECT_FALSE(hook.IsListening());
}

}  // namespace
}  // namespace hv::devtools

#include "contracts/game/Initialization.hpp"

namespace hv::devtools {
namespace {

TEST(EngineLogHook, StopsListeningWhenStartUpReportsItIsComplete) {
    test::TestRun run;
    game::InitializationManager initialization;
    Injector injector;
    injector.Map<game::InitializationManager>().ToValue(initialization);
    ConsoleLogHandlerManager hook;
    injector.Inject(hook);
    hook.Initialize();
    initialization.INITIALIZED.Invoke();
    EXPECT_FALSE(hook.IsListening());
    {
        const test::ExpectLoggedError late("late failure");
        Console::Write(LogType::Exception, "late failure");
    }
    EXPECT_FALSE(hook.HasError()) << "an exception after start-up is not kept";
    initialization.INITIALIZED.Invoke();  // Raised again: nothing of the hook is subscribed any more.
    hook.Dispose();
}

}  // namespace
}  // namespace hv::devtools
