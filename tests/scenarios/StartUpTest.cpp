#include <gmock/gmock.h>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ILevelEditorStateFlowManager.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/MapNode.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/persistence/save/SerializableProcessorManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "game/flows/LevelEditorFlow.hpp"
#include "game/startup/Privacy.hpp"
#include "map/progress/DynamicDifficultyAdjustmentsManager.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/BackgroundWork.hpp"
#include "platform/core/Console.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

using testing::HasSubstr;

/// Whether `wanted` appear among the requests in this order, each found by a part of its address.
bool InOrder(const std::vector<std::string>& requests, const std::vector<std::string>& wanted) {
    auto next = requests.begin();
    for (const std::string& part : wanted) {
        next = std::ranges::find_if(next, requests.end(),
                                    [&](const std::string& one) { return one.find(part) != std::string::npos; });
        if (next == requests.end()) return false;
        ++next;
    }
    return true;
}

bool HasConsent() { return game::PrivacyPolicyChecker::IsPrivacyPolicyAccepted(); }

TEST(StartUp, TheFirstStartWaitsForConsentAndTheNextOnesGoStraightToTheMap) {
    const ScratchFolder profile;
    {
        Driver driver({.profile = profile.Path()});
        const DrivenGame game(driver);
        driver.Do("wait 3");
        EXPECT_EQ(driver.Do("state")["state"].AsString(), "Privacy");
        ASSERT_TRUE(game::PrivacyPolicyChecker::IsDialogShown());

        // "More" opens the policy and records nothing; the dialog comes back when the player returns, and also
        // when the policy opened beside the game, or could not be opened, and the game never lost its focus.
        CallLog::Take();
        driver.Do("tap Buttons/Second");
        // The policy that comes with the game, as Support opens its help page.
        ASSERT_TRUE(std::filesystem::is_regular_file(Folders::Data() / "pages" / "privacy.html"));
        EXPECT_THAT(ToJson(ToValue(CallLog::Take())),
                    HasSubstr("file://" + (Folders::Data() / "pages").string() + "/privacy.html"));
        EXPECT_FALSE(HasConsent());
        driver.Do("wait 1");
        ASSERT_TRUE(game::PrivacyPolicyChecker::IsDialogShown());
        driver.Do("tap Buttons/Second");
        driver.Do("pause");
        driver.Do("resume");
        driver.Do("wait 1");
        ASSERT_TRUE(game::PrivacyPolicyChecker::IsDialogShown());

        // Agree is the dialog's main button.
        driver.Do("tap Buttons/First");
        EXPECT_TRUE(HasConsent());
        driver.Do("until state Main");
        const std::vector<std::string> requests = SentRequests();
        // The dialog came twice, but the start-up runs once.
        EXPECT_EQ(std::ranges::count_if(requests,
                                        [](const auto& one) { return one.find("force_update") != std::string::npos; }),
                  1);
        EXPECT_TRUE(InOrder(requests, {"assets/force_update.json", "CDN/", "CDN/", "v1/time", "v1.0.1/user/create",
                                       "v1/tutorial/get", "v1/progress/all/get", "AssetBundlesManifest.json"}));

        // This platform asks for no advertising permission, and so records no answer.
        EXPECT_FALSE(game::IdfaPermissionChecker::IsAccepted());
        const int coins = game.Require<persistence::ILocalDataManager>().Config().coinsCreateUser;
        EXPECT_GT(coins, 0);
        EXPECT_EQ(game.Require<economy::IInventoryManager>().Coins(), coins);
        EXPECT_EQ(game.Require<economy::IInventoryManager>().Count(economy::GeneralItemId::Spin), 1);
        // A new player rests at the first start, which leads into the first level.
        driver.Do("until idle");
        EXPECT_EQ(game.Require<game::IMainStateFlowManager>().State(), game::MainFlowStates::FirstStart);
        driver.Do("reach 3");
    }
    for (const bool isServerDown : {false, true}) {
        SCOPED_TRACE(isServerDown ? "server down" : "server up");
        Driver driver({.profile = profile.Path()});
        if (isServerDown) driver.Do("server down");
        const DrivenGame game(driver);
        EXPECT_EQ(driver.Do("until state Main").Find("consent"), nullptr);
        driver.Do("until idle");
        EXPECT_EQ(game.Require<game::IMainStateFlowManager>().State(), game::MainFlowStates::Idle);
        // The first start's reward came once. The wheel may hold the spin back meanwhile, for each run's clock
        // starts on the same day and the day's spin is then still to come.
        EXPECT_LE(game.Require<economy::IInventoryManager>().Count(economy::GeneralItemId::Spin), 1);
    }
}

TEST(StartUp, TheGameLoadsInTheBackgroundAtLowPriorityAndGoesOnWithoutTheFocus) {
    Driver driver;
    const StartedGame game(driver);
    EXPECT_EQ(BackgroundWork::LoadingPriority(), ThreadPriority::Low);
    EXPECT_TRUE(Application::RunsInBackground());
    Application::SetFocused(false);
    EXPECT_TRUE(Application::IsStepping());
    Application::SetFocused(true);
}

// The first language follows the device's locale. One given with --set that the game has no language for starts it in
// English and says so once, though the privacy dialog that sets the language comes back after "More".
TEST(StartUp, ALocaleGivenWithoutALanguageStartsInEnglishAndSaysSoOnce) {
    std::vector<std::string> told;
    const Console::Subscription listening{[&](const ConsoleLine& line) {
        if (line.text.find("no language for the locale") != std::string::npos) told.push_back(line.text);
    }};
    Driver driver({.settings = {"locale=xx_YY"}});
    const DrivenGame game(driver);
    driver.Do("wait 3");
    ASSERT_TRUE(game::PrivacyPolicyChecker::IsDialogShown());
    for (int more = 0; more < 2; ++more) {
        driver.Do("tap Buttons/Second");
        driver.Do("wait 1");
        ASSERT_TRUE(game::PrivacyPolicyChecker::IsDialogShown()) << "the dialog came back";
    }
    EXPECT_THAT(told, testing::ElementsAre("The game has no language for the locale xx_YY: it starts in English"));
    EXPECT_EQ(game.Require<game::IHVLocalizationManager>().Language(), SystemLanguage::English);
}

TEST(StartUp, LeavingTheMapMidwayRunsItsTearDownAndTheNextPassFromTheStart) {
    const ScratchFolder profile;
    ReachInAnEarlierRun(profile.Path(), 3);
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    auto& flow = game.Require<game::IMainStateFlowManager>();
    // While the loading screen goes away.
    driver.Until("the map's loading", [&] { return flow.State() == game::MainFlowStates::Initialized; });

    struct Recorder : Tracked {
        std::vector<game::MainFlowStates> states;
    } recorder;
    flow.OnStateChangedEvent.Add(&recorder, [&](game::MainFlowStates state) { recorder.states.push_back(state); });
    auto& states = game.Require<game::IGameStateManager>();
    states.SetCurrent(game::GameState::Temporary);
    states.SetCurrent(game::GameState::Main);
    driver.Do("until idle");

    // What the first pass had started ends during the second, and moves it on no further.
    using enum game::MainFlowStates;
    EXPECT_THAT(recorder.states,
                testing::ElementsAre(Dispose, UnloadMap, Disposed, Initialize, CheckUserIdentity, LoadMap, Initialized,
                                     DefaultStart, GenericHierarchyPopUpsOpen, GenerateMapOverlays,
                                     CheckAvailableBooster, UpdateInfoPointsAvailability, DispatchAccumulatedPostcards,
                                     SendProgressToServer, CheckTutorials, HierarchyPopUpsOpen, Idle));
}

TEST(StartUp, AMapDrawnAgainWithProgressUnderTheWelcomeTakesItAwayAndGoesOnToItsLesson) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    driver.Do("wait 3");
    auto& windows = game.Require<ui::IWindowsManager>();
    ASSERT_EQ(windows.CurrentPopupId(), ui::WindowId::WELCOME_MESSAGE);
    // Progress from elsewhere arrives under the welcome, and the map is drawn again with it: the star chest's lesson
    // falls due, whose dimming would hold a welcome left over the map.
    auto& player = game.Require<services::IPlayerManager>();
    player.CheatSetLevel(4, false);
    player.RaiseOnChanged();
    auto& states = game.Require<game::IGameStateManager>();
    states.SetCurrent(game::GameState::Temporary);
    states.SetCurrent(game::GameState::Main);
    driver.Do("wait 3");
    EXPECT_EQ(driver.Do("state")["windows"].ToJson(), "[]") << "the welcome of a visit that has ended";
    EXPECT_GT(driver.Do("lesson")["taps"].AsInt(), 0) << "the star chest's lesson";
    driver.Do("until idle");
    const Value state = driver.Do("state");
    EXPECT_EQ(state["mapFlow"].AsString(), "Idle");
}

TEST(StartUp, ReachingThePowerUpLessonGrantsThreeOfEachPowerUpOnce) {
    Driver driver;
    const StartedGame game(driver);
    auto& inventory = game.Require<economy::IInventoryManager>();
    const int lesson = game.Require<persistence::ILocalDataManager>().Config().powerUpTutorial;
    using economy::GeneralItemId;
    const auto counts = [&] {
        return std::vector{inventory.Count(GeneralItemId::LineBooster), inventory.Count(GeneralItemId::BombBooster),
                           inventory.Count(GeneralItemId::ColorBombBooster)};
    };
    driver.Do("reach " + std::to_string(lesson));
    EXPECT_THAT(counts(), testing::ElementsAre(0, 0, 0)) << "one level before";
    driver.Do("reach " + std::to_string(lesson + 1));
    EXPECT_THAT(counts(), testing::ElementsAre(3, 3, 3));
    driver.Do("reach " + std::to_string(lesson + 2));
    EXPECT_THAT(counts(), testing::ElementsAre(3, 3, 3));
}

TEST(StartUp, TheMapComesBackToTheLevelPlayedLastAndAfterARoyalRushToTheFurthestPassedPoint) {
    Driver driver;
    const StartedGame game(driver);
    driver.Do("reach 6");
    auto& result = game.Require<level::ILastLevelResultManager>().Result();
    auto& states = game.Require<game::IGameStateManager>();
    const auto tokenAfterComingBack = [&] {
        states.SetCurrent(game::GameState::Temporary);
        states.SetCurrent(game::GameState::Main);
        driver.Do("until idle");
        const auto node = game.Require<map::IMapNodeManager>().GetPlayerNode();
        const auto player = node ? std::dynamic_pointer_cast<map::MapPlayer>(node->Model) : nullptr;
        return player ? player->LevelIndex : -1;
    };
    struct Case {
        level::Zirur2GameType mode;
        int lastLevel;
        int token;
    };
    // Level 6 is open, so the fifth point (index 4) is the furthest one passed.
    for (const Case& one : {Case{level::Zirur2GameType::Normal, 2, 2}, Case{level::Zirur2GameType::Normal, 0, 5},
                            Case{level::Zirur2GameType::RoyalRush, 2, 4}}) {
        result.LastGameMode = one.mode;
        result.Level = one.lastLevel;
        EXPECT_EQ(tokenAfterComingBack(), one.token) << EnumName(one.mode) << " after level index " << one.lastLevel;
    }
}

TEST(StartUp, TheProcessorsCollectEachManagerOnceInTheOrderOfBinding) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});

    // The clan manager is bound twice, as itself and under its contract: one object.
    auto& clans = game.Require<clans::CSClanManager>();
    EXPECT_EQ(dynamic_cast<clans::CSClanManager*>(&game.Require<clans::IClanManager>()), &clans);

    const auto& early = game.Require<game::EarlyInitializeManagersProcessor>().Managers;
    const auto at = [&](auto* manager) { return std::ranges::find(early, manager) - early.begin(); };
    EXPECT_LT(at(dynamic_cast<game::IEarlyInitializeManager*>(&game.Require<persistence::ILocalDataManager>())),
              at(dynamic_cast<game::IEarlyInitializeManager*>(&game.Require<persistence::ISaveManager>())));
    const auto& saved = game.Require<game::SerializableProcessorManager>().SerializableManagers;
    for (const auto* list : {&saved}) {
        std::set<const void*> seen;
        for (const auto* manager : *list) EXPECT_TRUE(seen.insert(manager).second);
    }
    EXPECT_EQ(std::ranges::count(game.Require<game::HandleNickNameManagersProcessor>().Managers,
                                 static_cast<services::IHandleNickNameManager*>(&clans)),
              1);
}

TEST(StartUp, TheLevelEditorTurnsTheScreenAndGivesItBackWhenLeft) {
    Driver driver;
    const StartedGame game(driver);

    struct Edits : Tracked {
        int count = 0;
    } edits;
    editor::LevelEditorBridge::Instance().OnEditEvent.Add(&edits, [&] { ++edits.count; });
    auto& injector = game.FindContext()->Injector();
    game.Require<IManageableTaskScheduler>().ExecuteImmediately(
        std::make_shared<game::StartLevelEditorTask>(injector, ui::WindowId::UNDEFINED));
    driver.Do("until state LevelEditor");
    driver.Do("wait 2");
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(game.Require<game::ILevelEditorStateFlowManager>().State(), game::LevelEditorFlowStates::Idle);
    EXPECT_EQ(edits.count, 1);
    const persistence::ConfigJson& config = game.Require<persistence::ILocalDataManager>().Config();
    EXPECT_EQ(config.eraserTutorial + config.colorMagnetTutorial + config.rollingPinTutorial + config.boxOfSodaTutorial,
              0);

    game.Require<game::IGameStateManager>().SetCurrent(game::GameState::Main);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(game.Require<game::ILevelEditorStateFlowManager>().State(), game::LevelEditorFlowStates::Disposed);
    driver.Do("until idle");
}

TEST(StartUp, TheLevelEditorPlaysTheEditedLevelAndStaysWithOneThatCannotBeRead) {
    Driver driver;
    const StartedGame game(driver);
    game.Require<IManageableTaskScheduler>().ExecuteImmediately(
        std::make_shared<game::StartLevelEditorTask>(game.FindContext()->Injector(), ui::WindowId::UNDEFINED));
    driver.Do("until state LevelEditor");
    driver.Do("wait 2");

    auto& bridge = editor::LevelEditorBridge::Instance();
    bridge.ConfigJson = "{\"FillElements\": ";
    bridge.RaiseOnPlay();
    driver.Do("wait 2");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "LevelEditor");

    std::string level = Resources::Read(ResourceKind::Level, "QuickPlay/level_11").value_or("");
    const std::string moves = R"("Moves":{"Basic":24})";
    ASSERT_NE(level.find(moves), std::string::npos);
    level.replace(level.find(moves), moves.size(), R"("Moves":{"Basic":77})");
    bridge.ConfigJson = level;
    bridge.RaiseOnPlay();
    driver.Do("until state Game");
    EXPECT_EQ(driver.Do("board")["moves"].AsInt(), 77);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

// Won in the editor, a level counts for nothing on the map: the player's level and kept result stay as they were,
// and the next start finds no victory of theirs to show.
TEST(StartUp, ATestPlayFromTheEditorChangesNoProgress) {
    Driver driver;
    const StartedGame game(driver);
    driver.Do("reach 10");
    driver.Do("until idle");
    const int level = driver.Do("state")["level"].AsInt();
    auto& results = game.Require<level::ILastLevelResultManager>();
    const level::LevelResult before = results.Result();
    game.Require<IManageableTaskScheduler>().ExecuteImmediately(
        std::make_shared<game::StartLevelEditorTask>(game.FindContext()->Injector(), ui::WindowId::UNDEFINED));
    driver.Do("until state LevelEditor");
    driver.Do("wait 2");

    auto& bridge = editor::LevelEditorBridge::Instance();
    bridge.ConfigJson = Resources::Read(ResourceKind::Level, "Json/level_0").value_or("");
    ASSERT_FALSE(bridge.ConfigJson.empty());
    // The editor asks the game whether the map's lesson fits a level it publishes.
    ASSERT_TRUE(bridge.LessonMisfit);
    EXPECT_EQ(bridge.LessonMisfit(0, bridge.ConfigJson), "");
    EXPECT_NE(bridge.LessonMisfit(0, Resources::Read(ResourceKind::Level, "QuickPlay/level_11").value_or("")), "");
    bridge.RaiseOnPlay();
    driver.Do("until state Game");
    ASSERT_EQ(driver.Do("bot")["window"].AsString(), "LEVEL_COMPLETE");
    EXPECT_TRUE(results.Result().IsLevelComplete) << "the complete window shows the test play's own result";
    driver.Do("until idle");
    driver.Do("tap LevelCompleteWindow/Frame/Content/Next");
    driver.Do("until state LevelEditor");
    EXPECT_EQ(results.Result().IsDirty, before.IsDirty);
    EXPECT_EQ(results.Result().IsHavePendingVictory, before.IsHavePendingVictory);

    game.Require<game::IGameStateManager>().SetCurrent(game::GameState::Main);
    driver.Do("until idle");
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), level);
}

// A test play writes nothing of the player's, so that the game closed in the middle of one, on its board or on its
// complete window, starts again where it stood before the play: the same level, lives, coins and stars, no victory to
// show, and the map's level that the play stood on keeps its variant unchosen.
TEST(StartUp, AGameClosedDuringATestPlayStartsAgainWhereItStoodBeforeThePlay) {
    struct Standing {
        int level, lives, coins, stars;
        bool operator==(const Standing&) const = default;
    };
    const auto standing = [](Driver& driver) {
        const Value state = driver.Do("state");
        return Standing{state["level"].AsInt(), state["lives"].AsInt(), state["coins"].AsInt(), state["stars"].AsInt()};
    };
    const auto chosenVariants = [](const DrivenGame& game) {
        const persistence::SaveRecord saved = game.Require<map::IDynamicDifficultyAdjustmentsManager>().GetSaveDTO();
        const auto* record = saved.As<map::DynamicDifficultyAdjustmentsSaveDTO>();
        return record ? record->CompletedConfigIndexes.size() + record->ProcessingConfigsIndexes.size() : 0u;
    };
    const ScratchFolder profile;
    ReachInAnEarlierRun(profile.Path(), 10);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "closed on the complete window" : "closed on the board");
        Standing before{};
        size_t variantsBefore = 0;
        {
            Driver driver({.profile = profile.Path()});
            const StartedGame game(driver, {.rest = Opening::Rest::Settled});
            before = standing(driver);
            variantsBefore = chosenVariants(game);
            driver.Do("editor");
            auto& bridge = editor::LevelEditorBridge::Instance();
            bridge.ConfigJson = Resources::Read(ResourceKind::Level, "Json/level_0").value_or("");
            ASSERT_FALSE(bridge.ConfigJson.empty());
            bridge.RaiseOnPlay();
            driver.Do("until state Game");
            if (won) {
                ASSERT_EQ(driver.Do("bot")["window"].AsString(), "LEVEL_COMPLETE");
                driver.Do("until idle");
            } else {
                driver.Do("wait 2");
            }
        }
        Driver driver({.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        EXPECT_EQ(standing(driver), before);
        EXPECT_FALSE(game.Require<level::ILastLevelResultManager>().Result().IsHavePendingVictory);
        EXPECT_EQ(chosenVariants(game), variantsBefore);
        EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main");
    }
}

}  // namespace
}  // namespace hv::drive
