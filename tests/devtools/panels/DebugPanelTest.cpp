/*
 * Checks the testers' panels mostly inside a started game, where text steps tap and wait while the
 * tests read the scene, the stored settings and the managers directly. An open panel holds the map
 * through the IsCheating flag, and the tests follow that flag through closing, switching panels,
 * leaving the map and the welcome window. The debug panel also remembers its chosen page by index,
 * within a run and across a restart. One test builds the panel by hand with an injector, to see
 * which mappings mediation leaves and which its end removes.
 */
#include <gmock/gmock.h>

#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "devtools/panels/CheatPanelView.hpp"
#include "devtools/panels/DebugPanel.hpp"
#include "devtools/panels/LogTagsPanel.hpp"
#include "devtools/panels/ManagerSubPanels.hpp"
#include "devtools/panels/SubPanels.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Dropdown.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/input/InputService.hpp"

namespace hv::devtools {
namespace {

using drive::Step;

/// A player on the map of a run that carries the testers' panels.
struct DebugPanel : testing::Test {
    // Must stay above the game, which is started on this driver.
    drive::Driver driver{{.settings = {"devtools.panels=true"}}};
    drive::StartedGame game{driver, {.reach = 11}};
    // Taken once and read throughout a test, also after the map has been left and entered again.
    map::IMapCheatsManager& cheats = game.Require<map::IMapCheatsManager>();

    // Looked up on each call, because leaving the map and coming back brings a new panel that a
    // kept reference would miss. A panel must be in the scene, as the result is dereferenced
    // unchecked.
    SceneObject& Panel() { return Scene::FindComponent<DebugPanelView>()->Object(); }
    // Inactive objects are included so that the list can be read while the panel is still closed,
    // as the first test does.
    Dropdown& Pages() { return *Panel().GetComponentInChildren<Dropdown>(Inactive::Include); }
    std::string MessageOf(std::string_view page) {
        // Goes through the page first, because more than one page has a child called "Message".
        return Panel().FindDescendant(page)->FindDescendant("Message")->RequireComponent<Text>().GetText();
    }
    /// The page mediators, by the class of their view, whose pages are shown.
    std::vector<std::string> VisiblePages() {
        std::vector<std::string> visible;
        // Hidden pages are collected too and then filtered by their own active flag. The label has
        // the same form as the entries of the dropdown, so the two can be compared by name.
        for (ui::DebugSubPanelView* view : Panel().GetComponentsInChildren<ui::DebugSubPanelView>(Inactive::Include)) {
            if (view->Object().ActiveSelf()) visible.push_back(DebugPanelView::Label(*view));
        }
        return visible;
    }
};

TEST_F(DebugPanel, TheActivityButtonOpensTheStoredPageAndMakesTheMapBusyUntilItCloses) {
    EXPECT_THAT(Pages().Options(), testing::ElementsAre("PromoPack", "MapProgress", "InputService", "ClanSystem",
                                                        "WheelOfFortune", "SoundManager", "TopScores", "MultiOffer",
                                                        "HillClimb", "DailyTask", "Ads", "RoyalRush", "DailyBonus"))
        << "the pages in the order of the template";
    Step(driver, "tap DebugPanel - Panel/Activity");
    EXPECT_TRUE(cheats.IsCheating);
    EXPECT_THAT(VisiblePages(), testing::ElementsAre("PromoPack")) << "with nothing stored, the first page";

    Step(driver, "tap Pages");
    // As a tap on the row does, which the list would first have to scroll to.
    Pages().SetValue(8);
    Pages().Close();
    // The stored number is the zero-based place in the list above: PromoPack is 0, SoundManager 5
    // and HillClimb 8.
    EXPECT_EQ(StoredSettings::GetInt(DebugPanelMediator::LAST_INDEX_KEY), 8);
    EXPECT_THAT(VisiblePages(), testing::ElementsAre("HillClimb"));
    EXPECT_THAT(drive::TextOf(driver, "HillClimb/Message"), testing::Optional(testing::StartsWith("Lives: ")));

    Step(driver, "wait 0.5");
    // A second tap on the same button closes the panel, and the flag must fall with it.
    Step(driver, "tap DebugPanel - Panel/Activity");
    EXPECT_FALSE(cheats.IsCheating);
    Step(driver, "wait 0.5");
    // Opening the settings proves that taps really reach the map again, which the flag alone would
    // not. The restart test makes the same tap with the panel open and expects no window.
    Step(driver, "tap Button - Settings");
    Step(driver, "until idle");
    EXPECT_TRUE(drive::IsOpen(driver, "SETTINGS")) << "the map takes taps again";
}

TEST_F(DebugPanel, AStoredPageOpensFirstAndTheSoundPageHoldsEverySoundOnEachShowing) {
    // Stored before the panel is opened, since the opening is what reads it.
    StoredSettings::SetInt(DebugPanelMediator::LAST_INDEX_KEY, 5);
    Step(driver, "tap DebugPanel - Panel/Activity");
    EXPECT_EQ(Pages().GetValue(), 5);
    EXPECT_THAT(VisiblePages(), testing::ElementsAre("SoundManager"));
    const auto items = [&] {
        std::vector<std::string> captions;
        for (SoundDebugItemView* item : Panel().GetComponentsInChildren<SoundDebugItemView>()) {
            // Narrows the views found to those on objects named "item", so that one under another
            // name does not enter the count.
            if (item->Object().Name() == "item") captions.push_back(item->Caption());
        }
        return captions;
    };
    // Stops the test on a wrong count, as front() and back() need a list that is not empty.
    ASSERT_EQ(items().size(), 23u);
    EXPECT_EQ(items().front(), "LobbyMusic");
    EXPECT_EQ(items().back(), "RewardReceivedAllStarsSparkleSound");

    Step(driver, "tap Pages");
    // Going to another page and back shows the sound page a second time. If each showing added its
    // rows to the old ones, the count would be 46 instead of 23.
    Step(driver, "tap Options/Viewport/Rows/PromoPack");
    Pages().SetValue(5);
    Step(driver, "wait 0.1");
    EXPECT_EQ(items().size(), 23u) << "rebuilt, not added to";
}

TEST_F(DebugPanel, AStoredPageThatIsNoLongerThereCountsAsTheFirst) {
    // The template has 13 pages, at 0 to 12, so 40 points past the end and the panel falls back to
    // 0.
    StoredSettings::SetInt(DebugPanelMediator::LAST_INDEX_KEY, 40);
    Step(driver, "tap DebugPanel - Panel/Activity");
    EXPECT_EQ(Pages().GetValue(), 0);
    EXPECT_THAT(VisiblePages(), testing::ElementsAre("PromoPack"));
}

TEST_F(DebugPanel, LeavingTheMapWithThePanelOpenHidesItsPageAndFreesTheMap) {
    auto& hillClimb = game.Require<events::IHillClimbLivesManager>();
    StoredSettings::SetInt(DebugPanelMediator::LAST_INDEX_KEY, 8);
    Step(driver, "tap DebugPanel - Panel/Activity");
    Step(driver, "wait 0.5");
    ASSERT_TRUE(cheats.IsCheating);
    // Gives the button something to spend, so that the zero below comes from the tap and not from
    // a count that was zero already.
    hillClimb.AddLives(2);
    Step(driver, "tap SpendAll");
    EXPECT_EQ(hillClimb.LivesCount(), 0);
    EXPECT_THAT(drive::TextOf(driver, "HillClimb/Message"), testing::Optional(std::string("Lives: 0\n")));

    // As the map cheats window leaves the map, behind the loading screen.
    game.Require<game::IGameStateManager>().SetCurrent(game::GameState::Temporary);
    // No tap closes the panel here; the change of state alone has to release the map.
    Step(driver, "wait 0.5");
    EXPECT_FALSE(cheats.IsCheating) << "no panel is open any more";
    game.Require<game::IGameStateManager>().SetCurrent(game::GameState::Main);
    Step(driver, "until idle");
    // Checked again after the return, because a panel that came back open would take hold of the
    // map once more.
    EXPECT_FALSE(cheats.IsCheating);
    EXPECT_FALSE(Scene::FindComponent<DebugPanelView>() == nullptr) << "a new panel on the new map";
}

TEST_F(DebugPanel, OnePanelShowsAtATimeAndTheOneLeftOpenStillHoldsTheMap) {
    const auto shown = [&] {
        std::vector<std::string> panels;
        // Goes over the cheat panels found in the scene, so a result with one name also says that
        // the others are closed.
        for (const CheatPanelView* view : Scene::FindComponents<CheatPanelView>()) {
            if (view->IsCheatPanelShown()) panels.push_back(view->Object().Name());
        }
        return panels;
    };
    Step(driver, "tap DebugPanel - Panel/Activity");
    Step(driver, "wait 0.5");
    Step(driver, "tap MainCheats - Panel/Activity");
    Step(driver, "wait 0.5");
    EXPECT_THAT(shown(), testing::ElementsAre("MainCheats - Panel")) << "the debug panel made way";
    // Opening one panel closes the other, and both touch the same flag. Were the closing panel to
    // clear it last, the map would be free under the panel just opened, so the flag is checked
    // after each switch.
    EXPECT_TRUE(cheats.IsCheating);
    Step(driver, "tap SendLogs - Panel/Activity");
    Step(driver, "wait 0.5");
    EXPECT_THAT(shown(), testing::ElementsAre("SendLogs - Panel"));
    EXPECT_TRUE(cheats.IsCheating) << "the cheats closing did not free the map under the log panel";
    // Closes the open panel by its own button, with no other taking over, so this time the flag
    // has to fall.
    Step(driver, "tap SendLogs - Panel/Activity");
    Step(driver, "wait 0.5");
    EXPECT_THAT(shown(), testing::IsEmpty());
    EXPECT_FALSE(cheats.IsCheating);
}

TEST_F(DebugPanel, TheLogUploadPanelLeftOpenFreesTheMapToo) {
    Step(driver, "tap SendLogs - Panel/Activity");
    Step(driver, "wait 0.5");
    ASSERT_TRUE(cheats.IsCheating);
    // The same exit as for the debug panel, tried on the log panel because the flag must fall
    // whichever panel held it.
    game.Require<game::IGameStateManager>().SetCurrent(game::GameState::Temporary);
    Step(driver, "wait 0.5");
    EXPECT_FALSE(cheats.IsCheating);
}

TEST_F(DebugPanel, TheLogTagsPanelListsEveryTagAsTheLogHoldsItAndSwitchesIt) {
    Step(driver, "tap LogTabs - Panel/Activity");
    Step(driver, "wait 0.5");
    LogTagsPanelView& panel = *Scene::FindComponent<LogTagsPanelView>();
    const std::vector<Handle<LogTagItemView>>& items = panel.TagItems();
    // The loop below reads the rows and the enum's values by one index, row n standing for value
    // n. Equal sizes keep that index in range for both.
    ASSERT_EQ(items.size(), EnumValues<LogTags>().size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const LogTags tag = EnumValues<LogTags>()[index];
        EXPECT_EQ(items[index]->Object().GetComponentInChildren<Toggle>()->IsOn(), DebugLogger::IsTagAllowable(tag))
            << EnumName(tag);
    }
    // Read before the tap, as the tag may start either way; the test expects the opposite of this
    // value rather than a fixed one.
    const bool wasOn = DebugLogger::IsTagAllowable(LogTags::Default);
    Step(driver, "tap LogTabs - Panel/Panel/Tags/Viewport/Rows/Default");
    EXPECT_EQ(DebugLogger::IsTagAllowable(LogTags::Default), !wasOn);
    EXPECT_EQ(items.front()->Object().GetComponentInChildren<Toggle>()->IsOn(), !wasOn);

    // The switch for all, whatever the panel showed when it opened.
    for (const bool all : {true, false}) {
        // A tap flips the switch, so it is made just when the switch stands at the other value.
        // The first pass leaves it on, and the second therefore has to tap it off.
        if (panel.SelectAllItem()->GetToggle().IsOn() != all) Step(driver, "tap LogTabs - Panel/Panel/All");
        for (const LogTags tag : EnumValues<LogTags>())
            EXPECT_EQ(DebugLogger::IsTagAllowable(tag), all) << EnumName(tag);
        // The loop above asks the logger; this looks at the last row, so that the list is seen to
        // follow the switch as well.
        EXPECT_EQ(items.back()->Object().GetComponentInChildren<Toggle>()->IsOn(), all);
    }
}

TEST_F(DebugPanel, EachManagersPageShowsWhatTheManagerHolds) {
    Step(driver, "tap DebugPanel - Panel/Activity");
    Step(driver, "wait 0.5");
    // Pairs a page's place in the dropdown with its label and with the text its manager gives.
    // Pages 4, 5, 8, 10 and 11 have no entry here.
    const struct {
        int index;
        const char* page;
        // A function and not a stored string, so the manager is asked at the moment of comparison,
        // after the waits that may have changed its state.
        std::function<std::string()> summary;
    } pages[] = {
        {0, "PromoPack", [&] { return game.Require<economy::IPromoPackManager>().ToString(); }},
        {1, "MapProgress", [&] { return game.Require<map::IMapProgressManager>().ToString(); }},
        {2, "InputService", [&] { return game.Require<ui::InputService>().ToString(); }},
        {3, "ClanSystem", [&] { return game.Require<clans::IClanManager>().TextSummary(); }},
        {6, "TopScores", [&] { return game.Require<events::IKestruneTopScoresManager>().TextSummary(); }},
        {7, "MultiOffer", [&] { return game.Require<economy::IKestruneMultiOfferManager>().ToString(); }},
        {9, "DailyTask", [&] { return game.Require<events::IDailyTaskManager>().TextSummary(); }},
        {12, "DailyBonus", [&] { return game.Require<rewards::IDailyBonusManager>().ToString(); }},
    };
    for (const auto& [index, page, summary] : pages) {
        Pages().SetValue(index);
        // The pages also rewrite their text on a tick, and the wait gives the newly chosen page
        // time for one.
        Step(driver, "wait 1.2");
        ASSERT_THAT(VisiblePages(), testing::ElementsAre(page));
        const std::string shown = MessageOf(page);
        // Two empty strings would pass the comparison below, so an empty page is ruled out on its
        // own.
        EXPECT_FALSE(shown.empty()) << page;
        EXPECT_EQ(shown, summary()) << page;
    }

    // A page's button acts on its manager, and the page follows at once.
    auto& bonus = game.Require<rewards::IDailyBonusManager>();
    Text& message = Panel().FindDescendant("DailyBonus")->FindDescendant("Message")->RequireComponent<Text>();
    // Planted because the page may already show the right text, in which case an idle button would
    // pass too. No step runs between the click and the check, so a tick cannot be what replaces
    // it.
    message.SetText("stale");
    Panel().FindDescendant("DailyBonus")->FindDescendant("Reset")->RequireComponent<Button>().Click();
    EXPECT_EQ(message.GetText(), bonus.ToString()) << "rewritten by the button, not by the next tick";
}

TEST(DebugPanelPages, LettingThePanelGoDropsWhatTheInjectorHoldsForItsPageMediators) {
    const test::TestRun run;
    struct Windows final : ui::IWindowsManagerStub {
    } windows;
    Injector injector;
    injector.Map<ui::IWindowsManager>().ToValue(windows);
    // A local that the injector hands out by address, as the comparison with &held shows. It is
    // declared after the injector, so it goes first at the end of the test.
    HillClimbDebugMediator held;
    injector.Map<HillClimbDebugMediator>().ToValue(held);
    SoundManagerDebugMediator other;
    injector.Map<SoundManagerDebugMediator>().ToValue(other);
    SceneObject& panel = Template::Load("Windows/BaseHud/Development Panels/DebugPanel - Panel").Instantiate();
    const auto mediator = injector.Make<DebugPanelMediator>();
    mediator->SetTarget(Handle<Component>(panel.RequireComponent<DebugPanelView>()));
    mediator->Mediate();
    // One mediator for each page of the template, the same 13 that the dropdown lists.
    ASSERT_EQ(mediator->SubPanelMediators().size(), 13u);
    EXPECT_EQ(injector.Get<HillClimbDebugMediator>(), &held) << "mediation leaves the mappings";

    mediator->UnMediate();
    // Ending the mediation removes the mappings of the page mediators by class, even these two,
    // which the test made itself before the panel existed.
    EXPECT_EQ(injector.Get<HillClimbDebugMediator>(), nullptr);
    EXPECT_EQ(injector.Get<SoundManagerDebugMediator>(), nullptr);
    EXPECT_NE(injector.Get<IInjector>(), nullptr) << "nothing else is dropped";
}

TEST(DebugPanelForANewPlayer, TheWelcomeClosesAPanelOpenedBeforeItAndFreesTheMapForItsLevel) {
    drive::Driver driver({.settings = {"devtools.panels=true"}});
    // Does not use the fixture, whose game starts with a reach of 11; here the welcome is still to
    // come.
    const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::None});
    const auto shown = [] {
        std::vector<std::string> panels;
        for (const CheatPanelView* view : Scene::FindComponents<CheatPanelView>()) {
            if (view->IsCheatPanelShown()) panels.push_back(view->Object().Name());
        }
        return panels;
    };
    // The welcome waits a moment after the map comes, in which a tester opens a panel.
    Step(driver, "wait 0.5");
    Step(driver, "tap MainCheats - Panel/Activity");
    Step(driver, "wait 0.5");
    ASSERT_THAT(shown(), testing::ElementsAre("MainCheats - Panel"));
    // Guards the premise: with the welcome already open, the checks below would say nothing about
    // a panel opened before it.
    ASSERT_FALSE(drive::IsOpen(driver, "WELCOME_MESSAGE")) << "the panel opened too late to be under the welcome";

    Step(driver, "until window WELCOME_MESSAGE");
    EXPECT_THAT(shown(), testing::IsEmpty()) << "no panel lies under the welcome";
    EXPECT_FALSE(game.Require<map::IMapCheatsManager>().IsCheating) << "the closed panel holds the map no longer";
    Step(driver, "tap Continue");
    // Reaching the level is the real proof that the map was let go, as a held map takes no tap.
    Step(driver, "until state Game");
}

TEST(DebugPanelAcrossRuns, ThePageChosenComesBackAfterARestartAndTheOpenPanelHoldsTheMap) {
    // Declared first so that the folder outlasts both runs; it is what carries the stored page
    // from one to the other.
    const ScratchFolder profile;
    const auto pages = [] {
        // Searches the scene on each call, so the same helper finds the panel of whichever run is
        // up.
        return Scene::FindComponent<DebugPanelView>()->Object().GetComponentInChildren<Dropdown>(Inactive::Include);
    };
    {
        // The inner block ends this driver and its game before the second driver starts on the
        // same profile.
        drive::Driver driver({.profile = profile.Path(), .settings = {"devtools.panels=true"}});
        const drive::StartedGame game(driver, {.reach = 11});
        Step(driver, "tap DebugPanel - Panel/Activity");
        Step(driver, "wait 0.5");
        Step(driver, "tap Button - Settings");
        Step(driver, "wait 0.5");
        EXPECT_FALSE(drive::IsOpen(driver, "SETTINGS")) << "the map takes no tap while the panel is open";
        Step(driver, "tap Pages");
        // Place 3 in the list is ClanSystem, whose view the second run looks for.
        pages()->SetValue(3);
        pages()->Close();
    }
    drive::Driver driver({.profile = profile.Path(), .settings = {"devtools.panels=true"}});
    const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::Settled});
    Step(driver, "tap DebugPanel - Panel/Activity");
    EXPECT_EQ(pages()->GetValue(), 3);
    EXPECT_TRUE(Scene::FindComponent<ClanSystemDebugView>() != nullptr) << "its page shows";
}

}  // namespace
}  // namespace hv::devtools
