/*
 * Plays the reward windows in a started game and checks that repeated taps or back keys pay a gift
 * once. Each test brings a manager or a fake into the wanted state, opens the window through the
 * fixture, acts through the driver and compares the inventory or the texts with what it read
 * before. The waits between the steps matter, because windows slide in and close over time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/ISystemRewardManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "rewards/bonus/DailyBonusWindow.hpp"
#include "rewards/bonus/WelcomeBackManager.hpp"
#include "tests/rewards/RewardWindows.hpp"

namespace hv::rewards {
namespace {

using economy::GeneralItemId;
using test::RewardWindows;
using ui::WindowId;

TEST_F(RewardWindows, ClosingThePersonalRewardTwiceClaimsItOnceAndGrantsIt) {
    auto& system = Require<ISystemRewardManager>();
    persistence::CheckPersonalRewardResponse response;
    // The pairs are item id and amount: 500 coins, 2 line boosters, and 3600 of the unlimited
    // lives, which the window shows as 1h.
    response.Rewards.push_back({.ID = "gift-7", .Boosters = {{11, 500}, {4, 2}, {7, 3600}}});
    system.ProcessResponse(&response);
    auto& inventory = Require<economy::IInventoryManager>();
    // The game starts with a stock of its own, so the test compares differences and not totals.
    const int coins = inventory.Coins();
    const int rockets = inventory.Count(GeneralItemId::LineBooster);
    Open(WindowId::SYSTEM_REWARD, std::make_shared<ui::SequenceWindowData>());
    EXPECT_THAT(Texts(), testing::HasSubstr("|500|"));
    EXPECT_THAT(Texts(), testing::HasSubstr("|1h|")) << "unlimited lives for their hours, as every gift shows them";
    Calls();
    Tap("Close");
    // Follows without a wait, so it reaches the window while the first close is still being dealt
    // with; the claim must be sent once all the same.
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
    // The test sets a field of the concrete class. The cast to a reference throws if another class
    // is mapped, which fails the test at this point.
    auto& welcomeBack = dynamic_cast<WelcomeBackManager&>(Require<IWelcomeBackManager>());
    ASSERT_TRUE(welcomeBack.Config && !welcomeBack.Config->Rewards.empty());
    // Makes the first configured reward pending directly, without playing through a player's
    // absence.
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
    // A second press before any wait: the chain must still hear of the end once, not twice.
    driver.Do("back");
    driver.Do("wait 4");
    EXPECT_FALSE(IsOpen(WindowId::WELCOME_BACK));
    EXPECT_EQ(chain.aborted, 1) << "the chain of pop-ups that waited for the window goes on";
    EXPECT_FALSE(welcomeBack.HasPendingReward());
    // The amount comes from the game's own configuration, so the test asks only that the coins
    // grew.
    EXPECT_GT(inventory.Coins(), coins);
}

TEST_F(RewardWindows, TheDailyBonusClaimsEveryPendingDayOnceAndMarksTomorrow) {
    auto& bonus = Require<IDailyBonusManager>();
    bonus.Init();
    ASSERT_EQ(bonus.PendingRewardsIdList(), std::vector{1});
    auto& inventory = Require<economy::IInventoryManager>();
    const int coins = inventory.Coins();
    Open(WindowId::DAILY_BONUS_EVENT, std::make_shared<DailyBonusData>());
    // Looks the button up anew at each call through the window that is current then, so it must
    // not be called once the window has closed.
    const auto claimTakesTaps = [&] {
        return Handle(Current()->View()->Object().FindDescendant("Claim"))->RequireComponent<Button>().Interactable();
    };
    EXPECT_FALSE(claimTakesTaps()) << "the claim shows that it waits for the first day's slide";
    // Comes too early on purpose: the tap reaches the button, but the claim must not start and day
    // 1 must stay pending.
    Tap("Claim");
    EXPECT_TRUE(bonus.PendingRewardsIdList().size() == 1) << "the first day's boxes are still arriving";
    driver.Do("wait 4");
    EXPECT_TRUE(claimTakesTaps());
    int ready = 0;
    // Takes inactive cards in as well, so a hidden card that counts as ready would show up in the
    // sum.
    for (const DailyBonusGiftView* gift :
         Current()->View()->Object().GetComponentsInChildren<DailyBonusGiftView>(Inactive::Include)) {
        const SceneObject* glow = gift->Object().Find("Glow");
        ASSERT_TRUE(glow);
        ready += gift->IsReady();
        EXPECT_EQ(glow->ActiveInHierarchy(), gift->IsReady()) << "only the day to claim glows";
    }
    EXPECT_EQ(ready, 1) << "the day to claim stands out from those to come";
    Tap("Claim");
    // Paid twice, the day would bring 100 coins and not the 50 expected below.
    Tap("Claim");
    EXPECT_EQ(inventory.Coins(), coins + 50);
    EXPECT_TRUE(bonus.PendingRewardsIdList().empty());
    driver.Do("wait 3.6");
    EXPECT_THAT(Texts(), testing::HasSubstr("Come back tomorrow!"));
    // Nothing is tapped after the claim: the window shows its message for tomorrow and then closes
    // by itself.
    driver.Do("wait 3");
    EXPECT_FALSE(IsOpen(WindowId::DAILY_BONUS_EVENT));
}

TEST_F(RewardWindows, TheTeamJoinBonusCountsItsCoinsInTheFormOfTheLanguage) {
    Injector().Map<clans::IClanManager>().ToValue(firstTeam);
    // The amounts pick out the plural forms. English uses the plural for 0 where French keeps the
    // singular. In Russian 1 and 21 share a form, 3 and 104 share another, and 11 takes the third
    // although it ends in 1. Japanese has one form. The bar at the end closes the text, so "1
    // coin|" does not match "1 coins|".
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
        // The amount and the language are set before the window opens, so that its text is built
        // from both.
        firstTeam.coins = coins;
        driver.Do(fmt::format("language {}", language));
        Open(WindowId::CLAN_JOIN_TUTORIAL, nullptr);
        EXPECT_THAT(Texts(), testing::HasSubstr(reads)) << language << " " << coins;
        // Closed and waited for in each pass, so the next case opens a new window and does not
        // read the text of the last one.
        Require<ui::IWindowsManager>().Close(WindowId::CLAN_JOIN_TUTORIAL);
        driver.Do("wait 1");
    }
}

}  // namespace
}  // namespace hv::rewards
