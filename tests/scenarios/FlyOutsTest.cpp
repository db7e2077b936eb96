/*
 * Runs the map's reward animations in a driven game and checks what they leave behind. Each test
 * starts a game on a scratch profile, hands a task to the scheduler's ExecuteImmediately and then
 * advances the game with short waits until the task's state changes. Between the waits it reads
 * the visible coins, the scene's objects, the open windows or a recording stub. The wait loops are
 * bounded, so a task that never ends fails an expectation instead of hanging the run.
 */
#include <gmock/gmock.h>

#include "contracts/ui/IWindowsManager.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "map/animations/AchieveItemsTasks.hpp"
#include "map/animations/AchievePostcardTask.hpp"
#include "map/hud/ResourcePanels.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "stubs/IPostcardManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::drive {
namespace {

/// Coins granted without showing them fly to the coins panel, which counts them in as they land.
TEST(FlyOuts, CoinsCountUpAsTheyLandAndEndExactAlsoWithoutThePanel) {
    // The 1000 coins land in seven parts of 142, which is 1000 / 7 rounded down. Six of them bring
    // 300 to 1152, and the last carries the remainder, 148, to end at exactly 1300. Without the
    // panel the count goes up in a single step.
    const struct {
        bool withPanel;
        std::vector<int> shown;
    } cases[] = {{true, {300, 442, 584, 726, 868, 1010, 1152, 1300}}, {false, {300, 1300}}};
    for (const auto& [withPanel, expected] : cases) {
        SCOPED_TRACE(withPanel ? "with the panel" : "without the panel");
        // A new profile for each case brings the balance back to 300. It is declared before the
        // driver, so the folder outlives the game that uses it.
        const ScratchFolder profile;
        Driver driver({.profile = profile.Path()});
        const StartedGame game(driver, {.reach = 3});
        auto& links = game.Require<ui::UILinkStorageManager>();
        auto* panel = Scene::FindComponent<map::CoinsPanelView>();
        ASSERT_TRUE(panel);
        if (withPanel)
            links.Link(ui::UILinkKey::BaseHudTopPanel_Coins, *panel);
        else
            links.Unlink(ui::UILinkKey::BaseHudTopPanel_Coins);
        auto& inventory = game.Require<economy::IInventoryManager>();
        ASSERT_EQ(inventory.VisibleCoins(), 300);
        inventory.AddCoins(1000, false);
        const auto task = std::make_shared<map::AnimateAchieveDeSyncRewardTask>(game.FindContext()->Injector());
        game.Require<IManageableTaskScheduler>().ExecuteImmediately(task);
        // Starting with the count just after the launch keeps back() valid, and also demands that
        // the task has not yet shown any coins at that point.
        std::vector<int> shown{inventory.VisibleCoins()};
        // At most 100 waits of 0.02, about 2 seconds of game time. Two landings within one wait
        // would merge into one entry and fail the comparison, so a longer step needs care.
        for (int i = 0; i < 100 && task->State() != TaskState::Completed; ++i) {
            driver.Do("wait 0.02");
            if (inventory.VisibleCoins() != shown.back()) shown.push_back(inventory.VisibleCoins());
        }
        EXPECT_EQ(task->State(), TaskState::Completed);
        EXPECT_EQ(shown, expected);
    }
}

/// The golden tickets in the scene that are still shown, flying or stranded.
int ShownTickets() {
    int shown = 0;
    for (const SceneObject* root : Scene::Roots()) {
        // An inactive ticket adds nothing, so a count of 0 accepts hidden tickets as well as
        // removed ones.
        for (const SceneObject* object : root->Tree())
            shown += object->Name() == "Ticket" && object->ActiveInHierarchy();
    }
    return shown;
}

/// A flight of golden tickets takes its tickets away when it lands, and also when it is cut short, as leaving the map
/// does; none stays behind in the scene.
TEST(FlyOuts, GoldenTicketsLeaveTheSceneWhenTheirFlightEndsOrIsCutShort) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.reach = 22});
    auto& tickets = game.Require<events::IKestruneTopScoresManager>();
    auto& scheduler = game.Require<IManageableTaskScheduler>();
    for (const bool cutShort : {true, false}) {
        SCOPED_TRACE(cutShort ? "cut short" : "landed");
        // Set anew on each pass, before the task is made, because either ending leaves it at 0.
        tickets.TicketsToVisualize = 40;
        const auto flight = std::make_shared<map::AnimateAchieveTopScoresTicketsTask>(game.FindContext()->Injector());
        scheduler.ExecuteImmediately(flight);
        driver.Do("wait 0.4");
        // Without tickets in the air here, the later check for 0 would prove nothing.
        ASSERT_GT(ShownTickets(), 0) << "the tickets are on their way";
        if (cutShort) flight->Abort();
        for (int i = 0; i < 200 && flight->State() == TaskState::Running; ++i) driver.Do("wait 0.05");
        driver.Do("wait 0.2");
        EXPECT_EQ(flight->State(), cutShort ? TaskState::Aborted : TaskState::Completed);
        EXPECT_EQ(ShownTickets(), 0);
        EXPECT_EQ(tickets.TicketsToVisualize, 0);
    }
}

struct Postcards final : rewards::IPostcardManagerStub {
    // Every call is kept, repeated ones too, so a postcard reported twice shows up as a second
    // entry.
    void ReportPostcardProgressState(const std::string& infoPointId, rewards::PostcardStates state) override {
        reports.push_back(infoPointId + " " + std::string(EnumName(state)));
    }
    std::vector<std::string> reports;
};

/// A postcard is collected once, when it has flown; without its info point or its icon it is not flown, but still
/// collected.
TEST(FlyOuts, APostcardIsCollectedOnceAtTheEndOfItsFlightsEvenWithoutItsInfoPoint) {
    const ScratchFolder profile;
    // Declared before the driver so that it outlives the game, whose injector is given it below.
    Postcards postcards;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    driver.Do("wait 3");
    auto& windows = game.Require<ui::IWindowsManager>();
    ASSERT_EQ(windows.CurrentPopupId(), ui::WindowId::WELCOME_MESSAGE);
    IInjector& injector = game.FindContext()->Injector();
    // Mapped before the task is built from the same injector, so that the task's report reaches
    // this recorder.
    injector.Map<rewards::IPostcardManager>().ToValue(postcards);
    const auto task = std::make_shared<map::AnimateAchievePostcardTask>(
        injector, map::MapInfoPointMeta{.Id = "nowhere"},
        rewards::PostcardMeta{.FullCardResourceId = "Cards/Tulips.png"});
    game.Require<IManageableTaskScheduler>().ExecuteImmediately(task);
    driver.Do("wait 3");
    EXPECT_EQ(driver.Do("state")["windows"].ToJson(), R"(["WELCOME_MESSAGE"])")
        << "the postcard waits behind the welcome, whose button its flight would cover";
    windows.Close(ui::WindowId::WELCOME_MESSAGE);
    driver.Do("wait 0.2");
    EXPECT_TRUE(postcards.reports.empty()) << "not before it has flown";
    driver.Do("until window NEW_POSTCARD");
    const auto flyingCard = [&] {
        const Value tree = driver.Do("tree");
        for (const Value& line : tree["tree"].Items()) {
            if (line.AsString().starts_with("Postcard")) return line.AsString();
        }
        return std::string();
    };
    EXPECT_EQ(flyingCard(), "Postcard (inactive): SpriteView") << "the window shows the card in its place, alone";
    for (int i = 0; i < 100 && task->State() != TaskState::Completed; ++i) {
        // The player takes the new postcard's window.
        game.Require<ui::IWindowsManager>().Close(ui::WindowId::NEW_POSTCARD);
        driver.Do("wait 0.1");
    }
    EXPECT_EQ(task->State(), TaskState::Completed);
    // ElementsAre matches the whole list, so a second report fails as surely as a missing one.
    EXPECT_THAT(postcards.reports, testing::ElementsAre("nowhere Passed"));
    EXPECT_EQ(postcards.DiscoveredPostcardsCount, 1);
    driver.Do("until idle");
}

}  // namespace
}  // namespace hv::drive
