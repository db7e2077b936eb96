#include <fmt/format.h>
#include <gmock/gmock.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/ISystemRewardManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/bonus/DailyBonusWindow.hpp"
#include "rewards/bonus/WelcomeBackManager.hpp"
#include "rewards/daily/DailyTaskWindow.hpp"
#include "rewards/treasure/TreasureChestWindow.hpp"
#include "rewards/window/FirstAttemptWindow.hpp"
#include "stubs/IClanManager.hpp"
#include "stubs/IDailyTaskManager.hpp"
#include "stubs/IFirstAttemptManager.hpp"
#include "stubs/ITreasureChestManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::rewards {
namespace {

using economy::GeneralItemId;
using persistence::DailyTaskStatus;
using ui::WindowId;

/// Three chests on levels 10, 20 and 30; the first is won.
struct TreasureEvent : events::ITreasureChestManagerStub {
    bool IsPresented() const override { return true; }
    int ReceivedChests() const override { return 1; }
    int64_t EventExpireTS() const override { return TimeHelper::UtcTimestamp() + 3600; }
    OrderedMap<ChestType, int> GetChestsLevels() const override {
        return {{ChestType::TreasureWood, 10}, {ChestType::TreasureSilver, 20}, {ChestType::TreasureGold, 30}};
    }
    OrderedMap<ChestType, std::vector<persistence::RewardItem>> GetChestsRewards() const override {
        return {{ChestType::TreasureWood, {{GeneralItemId::Coin, 500}}},
                {ChestType::TreasureSilver, {{GeneralItemId::InfinityLives, 3600}, {GeneralItemId::BombBooster, 2}}},
                {ChestType::TreasureGold, {{GeneralItemId::Coin, 900}}}};
    }
    bool IsChestOpen(int chestId) const override { return chestId == 1; }
};

/// A task of ten rockets that the last level completed with its last three.
struct FinishedTask : events::IDailyTaskManagerStub {
    bool IsAvailable() const override { return true; }
    int64_t ExpireTime() const override { return DateOptions::ConvertToTimestamp(TimeHelper::Now()) + 7200; }
    DailyTaskStatus Status() const override { return status; }
    events::DailyTaskCondition Condition() const override { return events::DailyTaskCondition::CreateRocketPU; }
    int Progress() const override { return 10; }
    int AccumulatedProgress() const override { return 3; }
    int Total() const override { return 10; }
    persistence::RewardItem Reward() const override { return {GeneralItemId::Coin, 100}; }
    DailyTaskStatus status = DailyTaskStatus::Pending;
};

/// One crown of twenty, and the small chest already reached with two rewards.
struct OneCrown : events::IFirstAttemptManagerStub {
    OneCrown() {
        chest.ChestTypeForView = events::FirstAttemptChestType::Small;
        chest.CrownCount = 5;
    }
    int Progress() const override { return 1; }
    int TotalProgress() const override { return 20; }
    bool IsPendingChestChangeEffect() const override { return false; }
    bool IsRewardPending() const override { return pending; }
    events::FirstAttemptChestType MaxChestType() const override { return events::FirstAttemptChestType::Small; }
    events::ChestProgressData NextChestProgressData() const override {
        return {20, events::FirstAttemptChestType::Small};
    }
    std::vector<events::FirstAttemptChest> Chests() const override { return {chest}; }
    bool IsChestAvailable(const events::FirstAttemptChest&) const override { return true; }
    bool IsFirstChestReached() const override { return true; }
    const events::FirstAttemptChest* ReachedChest() const override { return &chest; }
    std::vector<persistence::RewardItem> RewardItemsForChest(const events::FirstAttemptChest&) const override {
        return {{GeneralItemId::Coin, 200}, {GeneralItemId::BombBooster, 1}};
    }
    events::FirstAttemptChest chest;
    bool pending = false;
};

/// A city whose crowns have passed every chest, the largest of them at 16.
struct EveryChest : events::IFirstAttemptManagerStub {
    EveryChest() { last.CrownCount = 16; }
    std::string CurrentCity() const override { return "TXT_CITY_AMSTERDAM"; }
    bool IsPendingProgressEffect() const override { return false; }
    int Progress() const override { return 19; }
    int ProgressForChest() const override { return 3; }
    events::ChestProgressData NextChestProgressData() const override { return {}; }
    const events::FirstAttemptChest* NextChest() const override { return &last; }
    const events::FirstAttemptChest* ReachedChest() const override { return &last; }
    events::FirstAttemptChest last;
};

/// A player who has had no team, promised a bonus of some coins for joining one.
struct FirstTeam : clans::IClanManagerStub {
    bool NeedGiveReward() const override { return true; }
    persistence::RewardItem RewardForTeamJoin() const override { return {GeneralItemId::Coin, coins}; }
    int coins = 0;
};

/// Three crowns of twenty: the small chest of two is reached, and the three larger ones wait in the row.
struct SmallChestReached : OneCrown {
    SmallChestReached() {
        const events::FirstAttemptChestType types[] = {
            events::FirstAttemptChestType::Small, events::FirstAttemptChestType::Medium,
            events::FirstAttemptChestType::Large, events::FirstAttemptChestType::Mega};
        for (int chest = 0; chest < 4; ++chest) {
            chests.push_back({});
            chests.back().ChestTypeForView = types[chest];
            chests.back().CrownCount = 2 * (chest + 1);
        }
    }
    int Progress() const override { return 3; }
    events::FirstAttemptChestType MaxChestType() const override { return events::FirstAttemptChestType::Mega; }
    events::ChestProgressData NextChestProgressData() const override {
        return {4, events::FirstAttemptChestType::Medium};
    }
    std::vector<events::FirstAttemptChest> Chests() const override { return chests; }
    bool IsChestAvailable(const events::FirstAttemptChest& chest) const override { return chest.CrownCount > 3; }
    const events::FirstAttemptChest* ReachedChest() const override { return &chests.front(); }
    std::vector<events::FirstAttemptChest> chests;
};

class RewardWindows : public testing::Test {
protected:
    IInjector& Injector() const { return game.FindContext()->Injector(); }
    template <class T>
    T& Require() const {
        return game.Require<T>();
    }
    ui::BaseWindowMediator* Current() const { return CurrentWindow(Require<ui::IWindowsManager>().PopupController()); }
    void Open(WindowId id, ui::WindowDataPtr data) {
        Require<ui::IWindowsManager>().ForceOpen(id, std::move(data));
        driver.Do("until window " + EnumName(id));
        driver.Do("wait 1");
    }
    void Tap(const std::string& path) { ASSERT_TRUE(driver.Do("tap " + path)["ok"].AsBool()) << path; }
    bool IsOpen(WindowId id) { return drive::IsOpen(driver, EnumName(id)); }
    std::string Texts() {
        std::string all;
        const Value answer = driver.Do("nodes");
        for (const Value& node : answer["nodes"].Items()) {
            if (!node["text"].IsNull()) all += node["text"].AsString() + "|";
        }
        return all;
    }
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        const Value answer = driver.Do("calls");
        for (const Value& call : answer["calls"].Items()) calls.push_back(ToJson(call));
        return calls;
    }

    TreasureEvent treasure;
    FinishedTask task;
    OneCrown crowns;
    FirstTeam firstTeam;
    drive::Driver driver;
    // Past the first levels, which a new player is led into at once.
    const drive::StartedGame game{driver, {.reach = 6}};
};

TEST_F(RewardWindows, TheFirstAttemptBarShowsASliverForOneCrownAndTheReachedChestTellsWhatItHolds) {
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    Open(WindowId::FIRST_ATTEMPT, nullptr);
    auto& view = *Current()->View().As<FirstAttemptWindowView>();
    const auto* bar = view.Object().FindDescendant("Progress");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->RequireComponent<Slider>().GetValue(), 0.085f);
    EXPECT_THAT(Texts(), testing::Not(testing::HasSubstr("x200")));
    Tap("Body/BigChest");
    EXPECT_THAT(Texts(), testing::HasSubstr("200"));
    driver.Do("wait 2");
    EXPECT_THAT(Texts(), testing::Not(testing::HasSubstr("200"))) << "the hint goes by itself";
}

// The chest reached leaves the row for the big place above it, and the row closes up in the middle behind it.
TEST_F(RewardWindows, TheFirstAttemptChestsStillToComeStandSideBySideInTheMiddle) {
    SmallChestReached crowns;
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    Open(WindowId::FIRST_ATTEMPT, nullptr);
    const SceneObject* row = Current()->View().As<FirstAttemptWindowView>()->Object().FindDescendant("Chests");
    ASSERT_TRUE(row);
    std::vector<Rect> shown;
    for (const SceneObject* chest : row->Children()) {
        if (chest->ActiveSelf()) shown.push_back(chest->FindRectTransform()->WorldBounds());
    }
    ASSERT_EQ(shown.size(), 3u) << "the small chest has left the row";
    const float middle = row->FindRectTransform()->WorldBounds().Center().x;
    EXPECT_NEAR(shown.front().Min().x - middle, middle - shown.back().Max().x, 1) << "no gap where the first stood";
    for (size_t next = 1; next < shown.size(); ++next)
        EXPECT_GT(shown[next].Min().x, shown[next - 1].Max().x) << "side by side, none over another";
}

TEST_F(RewardWindows, TheFirstAttemptButtonStandsFullOnceEveryChestIsReached) {
    EveryChest crowns;
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    SceneObject& button = Template::Load("Windows/BaseHud/BaseHud - Elements/Button - FirstAttempt").Instantiate();
    FirstAttemptPanelMediator mediator;
    Injector().Inject(mediator);
    mediator.SetTarget(Handle<Component>(button.GetComponentInChildren<FirstAttemptPanelView>()));
    mediator.Mediate();
    const SceneObject* label = button.FindDescendant("Progress")->FindDescendant("Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->RequireComponent<Text>().GetText(), "16/16") << "not the crowns past the last chest against 0";
    mediator.UnMediate();
}

TEST_F(RewardWindows, TheFirstAttemptChestAsksToFinishTheCityUntilItWaitsForItsClaim) {
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    for (const bool pending : {false, true}) {
        crowns.pending = pending;
        Open(WindowId::FIRST_ATTEMPT, nullptr);
        const std::string texts = Texts();
        EXPECT_EQ(texts.find("Finish the city") != std::string::npos, !pending) << texts;
        EXPECT_EQ(texts.find("The city is done: claim your chest!") != std::string::npos, pending) << texts;
        Require<ui::IWindowsManager>().CloseAll();
        driver.Do("until idle");
    }
}

TEST_F(RewardWindows, TreasurePagesStopAtTheFirstAndLastChestWithGreyArrows) {
    Injector().Map<events::ITreasureChestManager>().ToValue(treasure);
    Open(WindowId::TREASURE_CHEST, std::make_shared<TreasureChestWindowData>(2));
    auto& window = dynamic_cast<TreasureChestWindowMediator&>(*Current());
    auto& view = *window.View().As<TreasureChestWindowView>();
    const auto texts = [&] { return Texts(); };
    // The silver chest's level 20 is granted by the win of the point numbered 21, past which the map sets it.
    EXPECT_THAT(texts(), testing::AllOf(testing::HasSubstr("Beat level 21 to win"), testing::HasSubstr("1h")));

    Tap("PreviousArrow");
    driver.Do("wait 1");
    EXPECT_EQ(window.PageIndex(), 1);
    EXPECT_FALSE(view.IsPreviousArrowEnabled());
    EXPECT_THAT(texts(), testing::AllOf(testing::HasSubstr("x500"), testing::HasSubstr("Well done")));
    Tap("PreviousArrow");
    EXPECT_EQ(window.PageIndex(), 1) << "the first page is the end";

    for (int page : {2, 3, 3}) {
        Tap("NextArrow");
        driver.Do("wait 1");
        EXPECT_EQ(window.PageIndex(), page);
    }
    EXPECT_FALSE(view.IsNextArrowEnabled());
    EXPECT_TRUE(view.IsPreviousArrowEnabled());
}

TEST_F(RewardWindows, AFinishedDailyTaskCountsItsLastStepsThenWaitsForTheClaim) {
    Injector().Map<events::IDailyTaskManager>().ToValue(task);
    int claims = 0;
    Require<ui::IWindowsManager>().ForceOpen(WindowId::DAYLY_TASK,
                                             std::make_shared<DailyTaskData>(Callback([&] { ++claims; })));
    driver.Do("until window DAYLY_TASK");
    auto& window = dynamic_cast<DailyTaskWindowMediator&>(*Current());
    auto& view = *window.View().As<DailyTaskWindowView>();
    std::vector<std::string> steps;
    for (int frame = 0; frame < 120 && steps.size() < 4; ++frame) {
        if (steps.empty() || steps.back() != view.ProgressText()) {
            if (!view.ProgressText().empty()) steps.push_back(view.ProgressText());
        }
        driver.Do("wait 0.01");
    }
    EXPECT_THAT(steps, testing::ElementsAre("7/10", "8/10", "9/10", "10/10"));
    EXPECT_TRUE(window.IsAnimating());
    Tap("Continue");
    EXPECT_EQ(claims, 0) << "continue waits for the animation";
    driver.Do("wait 3");
    EXPECT_FALSE(window.IsAnimating());
    Tap("Continue");
    driver.Do("wait 1");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(IsOpen(WindowId::DAYLY_TASK));
}

TEST(DailyTaskFill, SmallProgressOfALongTaskIsDrawnLarger) {
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(1, 20), 0.2f);
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(1, 10), 0.1f);
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(0, 20), 0.f);
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(3, 0), 0.f);
}

TEST_F(RewardWindows, ClosingThePersonalRewardTwiceClaimsItOnceAndGrantsIt) {
    auto& system = Require<ISystemRewardManager>();
    persistence::CheckPersonalRewardResponse response;
    response.Rewards.push_back({.ID = "gift-7", .Boosters = {{11, 500}, {4, 2}, {7, 3600}}});
    system.ProcessResponse(&response);
    auto& inventory = Require<economy::IInventoryManager>();
    const int coins = inventory.Coins();
    const int rockets = inventory.Count(GeneralItemId::LineBooster);
    Open(WindowId::SYSTEM_REWARD, std::make_shared<ui::SequenceWindowData>());
    EXPECT_THAT(Texts(), testing::HasSubstr("|500|"));
    EXPECT_THAT(Texts(), testing::HasSubstr("|1h|")) << "unlimited lives for their hours, as every gift shows them";
    Calls();
    Tap("Close");
    Tap("Close");
    driver.Do("wait 3");
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(
        std::ranges::count_if(
            calls, [](const std::string& call) { return call.find("reward/event/personal/set") != std::string::npos; }),
        1)
        << fmt::format("{}", fmt::join(calls, "\n"));
    EXPECT_EQ(inventory.Coins(), coins + 500);
    EXPECT_EQ(inventory.Count(GeneralItemId::LineBooster), rockets + 2);
    EXPECT_FALSE(system.CurrentReward());
    EXPECT_FALSE(IsOpen(WindowId::SYSTEM_REWARD));
}

TEST_F(RewardWindows, TheBackKeyOnTheWelcomeBackClaimsItsGiftAndLetsTheChainGoOn) {
    auto& welcomeBack = dynamic_cast<WelcomeBackManager&>(Require<IWelcomeBackManager>());
    ASSERT_TRUE(welcomeBack.Config && !welcomeBack.Config->Rewards.empty());
    welcomeBack.PendingRewardID = welcomeBack.Config->Rewards.front().ID;
    auto& inventory = Require<economy::IInventoryManager>();
    const int coins = inventory.Coins();
    struct Chain : Tracked {
        int aborted = 0;
    } chain;
    auto sequence = std::make_shared<ui::SequenceData>();
    sequence->ABORTED = Callback(&chain, [&] { ++chain.aborted; });
    Open(WindowId::WELCOME_BACK, std::make_shared<ui::SequenceWindowData>(sequence));
    driver.Do("back");
    driver.Do("back");
    driver.Do("wait 4");
    EXPECT_FALSE(IsOpen(WindowId::WELCOME_BACK));
    EXPECT_EQ(chain.aborted, 1) << "the chain of pop-ups that waited for the window goes on";
    EXPECT_FALSE(welcomeBack.HasPendingReward());
    EXPECT_GT(inventory.Coins(), coins);
}

TEST_F(RewardWindows, TheDailyBonusClaimsEveryPendingDayOnceAndMarksTomorrow) {
    auto& bonus = Require<IDailyBonusManager>();
    bonus.Init();
    ASSERT_EQ(bonus.PendingRewardsIdList(), std::vector{1});
    auto& inventory = Require<economy::IInventoryManager>();
    const int coins = inventory.Coins();
    Open(WindowId::DAILY_BONUS_EVENT, std::make_shared<DailyBonusData>());
    const auto claimTakesTaps = [&] {
        return Handle(Current()->View()->Object().FindDescendant("Claim"))->RequireComponent<Button>().Interactable();
    };
    EXPECT_FALSE(claimTakesTaps()) << "the claim shows that it waits for the first day's slide";
    Tap("Claim");
    EXPECT_TRUE(bonus.PendingRewardsIdList().size() == 1) << "the first day's boxes are still arriving";
    driver.Do("wait 4");
    EXPECT_TRUE(claimTakesTaps());
    int ready = 0;
    for (const DailyBonusGiftView* gift :
         Current()->View()->Object().GetComponentsInChildren<DailyBonusGiftView>(Inactive::Include)) {
        const SceneObject* glow = gift->Object().Find("Glow");
        ASSERT_TRUE(glow);
        ready += gift->IsReady();
        EXPECT_EQ(glow->ActiveInHierarchy(), gift->IsReady()) << "only the day to claim glows";
    }
    EXPECT_EQ(ready, 1) << "the day to claim stands out from those to come";
    Tap("Claim");
    Tap("Claim");
    EXPECT_EQ(inventory.Coins(), coins + 50);
    EXPECT_TRUE(bonus.PendingRewardsIdList().empty());
    driver.Do("wait 3.6");
    EXPECT_THAT(Texts(), testing::HasSubstr("Come back tomorrow!"));
    driver.Do("wait 3");
    EXPECT_FALSE(IsOpen(WindowId::DAILY_BONUS_EVENT));
}

TEST_F(RewardWindows, TheTeamJoinBonusCountsItsCoinsInTheFormOfTheLanguage) {
    Injector().Map<clans::IClanManager>().ToValue(firstTeam);
    const struct {
        const char* language;
        int coins;
        const char* reads;
    } cases[] = {
        {"English", 1, "Join bonus: 1 coin|"},       {"English", 0, "Join bonus: 0 coins|"},
        {"French", 0, "Bonus d'arrivée : 0 pièce|"}, {"French", 2, "Bonus d'arrivée : 2 pièces|"},
        {"German", 1, "Beitrittsbonus: 1 Münze|"},   {"Russian", 1, "Бонус: 1 монета|"},
        {"Russian", 3, "Бонус: 3 монеты|"},          {"Russian", 11, "Бонус: 11 монет|"},
        {"Russian", 21, "Бонус: 21 монета|"},        {"Russian", 104, "Бонус: 104 монеты|"},
        {"Japanese", 1, "参加ボーナス：コイン1枚|"},
    };
    for (const auto& [language, coins, reads] : cases) {
        firstTeam.coins = coins;
        driver.Do(fmt::format("language {}", language));
        Open(WindowId::CLAN_JOIN_TUTORIAL, nullptr);
        EXPECT_THAT(Texts(), testing::HasSubstr(reads)) << language << " " << coins;
        Require<ui::IWindowsManager>().Close(WindowId::CLAN_JOIN_TUTORIAL);
        driver.Do("wait 1");
    }
}

}  // namespace
}  // namespace hv::rewards
