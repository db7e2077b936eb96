/*
 * Tests the daily wheel from its arithmetic up to the screen. The first tests call the sector and
 * probability choice directly; the others start a whole game and reach the wheel through its
 * manager, its window, the bank's card or the testers' page. Manager, inventory and windows belong
 * to that one game, so a spin made through the manager shows in the window and the bank too. Taps
 * and waits go through the driver, and a wait has to outlast an animation before the next state is
 * read.
 */
#include <gmock/gmock.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/wheel/WheelCards.hpp"
#include "rewards/wheel/WheelOfFortuneManager.hpp"
#include "rewards/wheel/WheelOfFortuneWindow.hpp"
#include "stubs/IAdsManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::rewards {
namespace {

using economy::AdsPlacementId;
using economy::GeneralItemId;
using economy::RewardedVideoShownResult;
using enum WheelOfFortuneState;
using Journal = std::vector<std::string>;

// The first sector whose running sum is at least the roll wins: with 40 and 60, roll 40 gives
// sector 0 and roll 41 gives sector 1. The chances 10, 30, 30, 20 add up to 90 only, so roll 95
// reaches no sector and falls to the first largest, index 1. An empty list gives 0.
TEST(WheelSectors, TheRollFallsWhereTheRunningSumReachesItAndShortChancesGiveTheFirstLargest) {
    const struct {
        std::vector<float> chances;
        int roll;
        int sector;
    } cases[] = {
        {{10, 30, 30, 20}, 95, 1}, {{40, 60}, 40, 0}, {{40, 60}, 41, 1}, {{25, 25, 25, 25}, 100, 3}, {{}, 50, 0}};
    for (const auto& [chances, roll, sector] : cases)
        EXPECT_EQ(WheelSectorCalculator::GetWinnerIndex(chances, roll), sector) << "roll " << roll;
}

// List order decides, not the size of the threshold. With thresholds 0, 5, 3, both 5 and 9 spins
// have reached all three groups, and the last in the list, threshold 3, wins with chance 2. Put in
// rising order, the same groups give chance 3 at 5 spins. The single chance in a group serves here
// as its label.
TEST(WheelSectors, TheLastGroupWhoseSpinNumberHasBeenReachedGivesTheChances) {
    LevelIntervalConfig wheel;
    wheel.probabilities = {{0, {1}}, {5, {3}}, {3, {2}}};
    const WheelOfFortuneManager manager;
    const struct {
        int spins;
        float chance;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {9, 2}};
    for (const auto& [spins, chance] : cases)
        EXPECT_EQ(manager.GetAppropriateProbabilities(wheel, spins).front(), chance) << spins << " spins";
    wheel.probabilities = {{0, {1}}, {3, {2}}, {5, {3}}};
    EXPECT_EQ(manager.GetAppropriateProbabilities(wheel, 5).front(), 3);
}

/// A video that the test ends; the wheel's placement is on offer while `isAvailable`.
struct Ads : economy::IAdsManagerStub {
    explicit Ads(Journal& journal) : journal(journal) {}
    bool IsPlacementAvailable(AdsPlacementId id) const override {
        return isAvailable && id == AdsPlacementId::WheelOfFortune;
    }
    void SendAvailabilityAnalytics(AdsPlacementId) override {}
    // Only notes the request: the video stays open until the test invokes the result and close
    // events itself, in whichever order it wants to try.
    void PresentRewardedVideoForPlacement(AdsPlacementId id) override { journal.push_back("video " + EnumName(id)); }
    void ShowBanner(bool) override {}
    Journal& journal;
    bool isAvailable = false;
};

class Wheel : public testing::Test {
protected:
    // The wheel is not available in session 1, so the fixture moves the player on to session 2
    // before a test begins.
    Wheel() { game.Require<services::IPlayerManager>().SessionNumber = 2; }

    IInjector& injector() const { return game.FindContext()->Injector(); }
    // The cast reaches members that the contract lacks; being a cast to a reference, it throws if
    // another implementation is mapped.
    WheelOfFortuneManager& manager() const {
        return dynamic_cast<WheelOfFortuneManager&>(game.Require<IWheelOfFortuneManager>());
    }
    economy::IInventoryManager& inventory() const { return game.Require<economy::IInventoryManager>(); }

    /// The ads manager that the wheel and its window see from now on.
    void OfferVideos() {
        injector().Map<economy::IAdsManager>().ToValue(ads);
        // The manager was built with the game and already holds an ads manager, so the new mapping
        // reaches it only by injecting again. A window gets it by being opened afterwards, hence
        // the call before OpenWindow().
        injector().Inject(manager());
    }

    // Waits for the window to be current and then one second more for it to come in, so that
    // callers may tap at once. The reference is good only while the window stays open.
    WheelOfFortuneWindowMediator& OpenWindow() {
        game.Require<ui::IWindowsManager>().ForceOpen(ui::WindowId::WHEEL_OF_FORTUNE,
                                                      std::make_shared<economy::RoutedWheelOfFortuneWindowData>());
        driver.Do("until window WHEEL_OF_FORTUNE");
        driver.Do("wait 1");
        ui::BaseWindowMediator* window = CurrentWindow(game.Require<ui::IWindowsManager>().PopupController());
        return dynamic_cast<WheelOfFortuneWindowMediator&>(*window);
    }

    // The order of these members matters: `ads` keeps a reference to `journal`, and `game` is
    // started with `driver`, so each has to be built before its user and outlive it.
    Journal journal;
    Ads ads{journal};
    drive::Driver driver;
    const drive::StartedGame game{driver, {.rest = drive::Opening::Rest::None}};
};

TEST_F(Wheel, AFreeSpinGrantsItsSectorAndOpensThePaidSpinWhichWaitsForTheNextDay) {
    EXPECT_EQ(manager().State(), FreeSpinIsAvailable) << "a new player has a spin at once";
    const int coins = inventory().Coins();
    const int sector = manager().TryMakeSpin(SpinType::Free);
    ASSERT_GE(sector, 0);
    const LevelIntervalConfig free = manager().GetIntervalConfig(SpinType::Free).value();
    // The manager grants the prize as it draws: the amount at the drawn index is in the coins when
    // TryMakeSpin() returns, with no window or claim involved.
    EXPECT_EQ(inventory().Coins(), coins + free.rewardsValues[sector]);
    EXPECT_EQ(manager().State(), FreeSpinSpent);
    // A refused spin answers -1, which can't be mistaken for a sector, since those start at 0.
    EXPECT_EQ(manager().TryMakeSpin(SpinType::Free), -1) << "one free spin a day";
    EXPECT_EQ(manager().TryMakeSpin(SpinType::Paid), -1) << "a paid spin has to be bought first";

    // A paid spin is an inventory item. Holding one moves the state from FreeSpinSpent to
    // PaidSpinIsAvailable, and the spin below moves it on to SpinsAreSpent.
    inventory().Add(GeneralItemId::PaidSpin, 1, true);
    EXPECT_EQ(manager().State(), PaidSpinIsAvailable);
    EXPECT_GE(manager().TryMakeSpin(SpinType::Paid), 0);
    EXPECT_EQ(manager().LastMadeSpin(), SpinType::Paid);
    EXPECT_EQ(manager().State(), SpinsAreSpent);
    EXPECT_EQ(manager().FreeSpinsCount(), 1);
    EXPECT_EQ(manager().PaidSpinsCount(), 1);

    // A day is 86400 seconds; the one more puts the clock past the moment at which the next spin
    // falls due. The application's resume is then signalled before the state is read.
    driver.Do("skip 86401");
    driver.Do("wait 1");
    game.Require<shell::IApplication>().RESUME.Invoke();
    EXPECT_EQ(manager().State(), FreeSpinIsAvailable) << "the next day's spin";
}

TEST_F(Wheel, TheFirstSessionHasNoWheelEvenWithASpinHeld) {
    // Lowers what the fixture's constructor set. The manager already exists, so its state has to
    // follow the session number as it is now.
    game.Require<services::IPlayerManager>().SessionNumber = 1;
    EXPECT_EQ(manager().State(), NotAvailable);
    EXPECT_FALSE(manager().IsFreeSpinAvailable());
    EXPECT_FALSE(manager().Pack());
}

TEST_F(Wheel, AStoredPaidWheelThatTheFileLacksIsChosenAgainForTheLevel) {
    // No wheel has index 99. Asking for the paid wheel has to give a real one, at index 0, and the
    // 4 spins counted on the lost wheel start again from 0. Pack() then names the newly chosen
    // wheel.
    manager().ApplySaveDTO(WheelOfFortuneSaveDTO{.PaidSpinsCount = 4, .PaidSpinConfigIndex = 99});
    const std::optional<LevelIntervalConfig> paid = manager().GetIntervalConfig(SpinType::Paid);
    ASSERT_TRUE(paid);
    EXPECT_EQ(manager().PaidSpinConfigIndex(), 0);
    EXPECT_EQ(manager().PaidSpinsCount(), 0);
    EXPECT_EQ(manager().Pack().value().Id, paid->id);
}

TEST_F(Wheel, TheServerProgressCarriesTheCountersBothWays) {
    manager().ApplyServerSaveDTO(persistence::DailyBonusDTO{.FreeSpinsCount = 3,
                                                            .PaidSpinsCount = 1,
                                                            .PaidSpinConfigIndex = 0,
                                                            .NextFreeSpinTime = 10,
                                                            .NextPaidSpinTime = 10},
                                 false);
    // The record comes back as a general type; As() gives null for another kind of record, which
    // the assertion catches before the fields are read.
    const auto record = manager().GetServerSaveDTO();
    const auto* back = record.As<persistence::DailyBonusDTO>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FreeSpinsCount, 3);
    // The record filled above names no last spin, yet the manager answers Paid once it has been
    // applied.
    EXPECT_EQ(manager().LastMadeSpin(), SpinType::Paid);
}

TEST_F(Wheel, TheWindowStopsOnTheSectorDrawnAndThenOffersThePaidSpin) {
    WheelOfFortuneWindowMediator& window = OpenWindow();
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::FreeSpinReady);
    driver.Do("tap FreeSpinButton");
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::Spinning);
    // Going back during a spin must not close the window: the state is still Spinning afterwards.
    driver.Do("back");
    driver.Do("wait 3.8");
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::Spinning) << "a spin lasts 4 s";
    // With the 3.8 before it this makes 8 seconds, enough for the 4 s spin and for the prize to be
    // shown.
    driver.Do("wait 4.2");
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::RewardAchieve);
    const float angle = window.Target()->FreeWheel().LocalRotation();
    // Sectors lie 45 degrees apart, and the wheel may stop a little off the middle of one. For
    // index 2 the middle is 90 and 75 to 104 passes, well inside the half sector of 22.5 degrees
    // on either side.
    EXPECT_GE(angle, window.SelectedIndex() * 45 - 15);
    EXPECT_LE(angle, window.SelectedIndex() * 45 + 14);

    driver.Do("tap ClaimButton");
    driver.Do("wait 2");
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::BuySpinAvailable);
}

// Follows one item through the purchase: the store puts a PaidSpin into the inventory, the window
// turns to PaidSpinReady, and the item leaves as the wheel starts to turn, not when the prize is
// claimed. The same button first opens the purchase and later spins.
TEST_F(Wheel, AfterTheFreeSpinTheGoldenWheelSellsOnePaidSpinThroughTheStore) {
    game.Require<economy::IWheelOfFortuneCommonRouter>().Navigate();
    driver.Do("until window WHEEL_OF_FORTUNE");
    driver.Do("wait 1");
    auto& window = dynamic_cast<WheelOfFortuneWindowMediator&>(
        *CurrentWindow(game.Require<ui::IWindowsManager>().PopupController()));
    driver.Do("tap FreeSpinButton");
    driver.Do("wait 8");
    driver.Do("tap ClaimButton");
    driver.Do("wait 2");
    ASSERT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::BuySpinAvailable) << "the golden wheel";

    driver.Do("tap PaidSpinButton");
    driver.Do("wait 1");
    driver.Do("tap Buy");
    driver.Do("wait 3");
    ASSERT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::PaidSpinReady);
    EXPECT_EQ(inventory().Count(GeneralItemId::PaidSpin), 1);
    // The store's outcome is confirmed first, over the wheel.
    driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
    driver.Do("wait 2");
    driver.Do("tap PaidSpinButton");
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::Spinning);
    EXPECT_EQ(inventory().Count(GeneralItemId::PaidSpin), 0);
    EXPECT_EQ(manager().State(), SpinsAreSpent) << "one paid spin a day";
}

// The pointer's tick as the spin starts once took the place of the window's own clip, so that a spin tapped while the
// window still came in left its layer waiting for that clip's end: the window's close, and every window after it.
TEST_F(Wheel, ASpinTappedAsTheWindowComesInLetsItCloseAfterThePrize) {
    auto& windows = game.Require<ui::IWindowsManager>();
    // The wheel comes in over the bare map: the new player's welcome, which would stand in front of it, is put away.
    driver.Do("until idle");
    windows.Close(ui::WindowId::WELCOME_MESSAGE);
    driver.Do("until idle");
    // With nothing else open, an animation seen below can only be the wheel's own window coming
    // in.
    ASSERT_EQ(windows.TotalOpened(), 0);
    game.Require<economy::IWheelOfFortuneCommonRouter>().Navigate();
    // The first frame in which the button is on the screen and the wheel takes a spin.
    bool tapped = false;
    // Steps of 0.01 find the short moment between the button's appearing and the end of the
    // entrance; 30 of them look through the first 0.3 seconds.
    for (int frame = 0; frame < 30 && !tapped; ++frame) {
        driver.Do("wait 0.01");
        const auto* wheel = dynamic_cast<WheelOfFortuneWindowMediator*>(CurrentWindow(windows.PopupController()));
        // The cast gives null while no window, or a different one, is current, and such frames are
        // passed over.
        if (!wheel || wheel->CurrentState() != WheelOfFortuneWindowMediator::WindowState::FreeSpinReady) continue;
        ASSERT_TRUE(windows.IsAnimationPlay()) << "the window still comes in";
        // The answer names the node that took the tap. If something else lay in front, the path
        // ends differently and the next frame tries again.
        tapped = driver.Execute("tap FreeSpinButton")["hit"].AsString().ends_with("FreeSpinButton");
    }
    ASSERT_TRUE(tapped);
    driver.Do("wait 8");
    driver.Do("tap ClaimButton");
    driver.Do("wait 2");
    driver.Do("tap WheelOfFortuneWindow/Frame/Close");
    driver.Do("wait 2");
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("WHEEL_OF_FORTUNE")));
}

TEST_F(Wheel, TheBanksWheelCardTellsTheWheelsStateAndOpensItUntilBothSpinsAreSpent) {
    // Keeps the texts of nodes below a WheelOfFortune node only, so the bank's other cards can't
    // satisfy the checks. Nodes without text are left out.
    const auto texts = [this] {
        std::vector<std::string> found;
        const Value answer = driver.Do("nodes");
        for (const Value& node : answer["nodes"].Items())
            if (!node["text"].IsNull() && node["path"].AsString().find("WheelOfFortune/") != std::string::npos)
                found.push_back(node["text"].AsString());
        return found;
    };
    game.Require<economy::IBankIconClickRouter>().Navigate();
    driver.Do("until window BANK");
    driver.Do("wait 1");
    driver.Do("shot /tmp/compareB/bank-wheel.png");
    // A superset is enough: the card may carry further texts, such as a running countdown whose
    // value changes.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Daily wheel", "Try your luck!", "Free spin"}));

    driver.Do("tap Rows/Placeholder - WheelOfFortune/Spin");
    driver.Do("until window WHEEL_OF_FORTUNE");
    auto* window = dynamic_cast<WheelOfFortuneWindowMediator*>(
        CurrentWindow(game.Require<ui::IWindowsManager>().PopupController()));
    ASSERT_NE(window, nullptr) << "the card opens the wheel through the bank's router";

    // Both spins of the day spent: the card turns grey, counts down to the next free spin, and opens nothing.
    manager().TryMakeSpin(SpinType::Free);
    inventory().Add(GeneralItemId::PaidSpin, 1, true);
    manager().TryMakeSpin(SpinType::Paid);
    ASSERT_EQ(manager().State(), SpinsAreSpent);
    driver.Do("back");
    driver.Do("until window BANK");
    driver.Do("wait 1");
    driver.Do("shot /tmp/compareB/bank-wheel-spent.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Daily wheel", "Free spin in", "Spin"}));
    driver.Do("tap Rows/Placeholder - WheelOfFortune/Spin");
    driver.Do("wait 1");
    // Had the grey card still opened the wheel, that window would now be current in place of the
    // bank.
    EXPECT_EQ(CurrentWindow(game.Require<ui::IWindowsManager>().PopupController())->Id(), ui::WindowId::BANK);
}

// Two events decide a video spin: the result and the complete close. The skipped video sends its
// close first and the watched one its result first; only Watched together with a close makes the
// wheel turn.
TEST_F(Wheel, AVideoSpinTurnsTheWheelOnlyForAWatchedVideoWhoseCloseHasCome) {
    OfferVideos();
    // Set before the window opens, so that it starts in AdsSpinReady instead of offering a free
    // spin.
    ads.isAvailable = true;
    WheelOfFortuneWindowMediator& window = OpenWindow();
    ASSERT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::AdsSpinReady);
    const int spins = manager().FreeSpinsCount();
    driver.Do("wait 1.5");
    const std::string shown = driver.Do("nodes").ToJson();
    EXPECT_THAT(shown, testing::HasSubstr("Watch a video to spin"));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Free spin in"))) << "one message at a time";

    driver.Do("tap WatchAdsButton");
    ads.OnAdsClosedCompletely.Invoke();
    ads.OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Skipped);
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::AdsSpinReady) << "offered again";
    EXPECT_EQ(manager().FreeSpinsCount(), spins);

    driver.Do("tap WatchAdsButton");
    ads.OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Watched);
    EXPECT_EQ(manager().FreeSpinsCount(), spins) << "not before the video has closed";
    ads.OnAdsClosedCompletely.Invoke();
    EXPECT_EQ(window.CurrentState(), WheelOfFortuneWindowMediator::WindowState::Spinning);
    EXPECT_EQ(manager().FreeSpinsCount(), spins + 1);
    EXPECT_EQ(inventory().Count(GeneralItemId::Spin), 0) << "the video spin used up the held one";
    // One request for each tap: the skipped video was asked for once, and the second tap asked
    // anew.
    EXPECT_THAT(journal, testing::ElementsAre("video WheelOfFortune", "video WheelOfFortune"));
}

TEST_F(Wheel, TheTestersPageFollowsTheWheelWhileShownAndHandsOutASpin) {
    SceneObject& panel = Template::Load("Windows/WheelOfFortune/WheelOfFortuneDebugPanel").Instantiate();
    auto& view = panel.RequireComponent<WheelOfFortuneDebugView>();
    Button& getSpin = panel.Find("GetSpin")->RequireComponent<Button>();
    // The page is put together by hand, in the order that it needs: dependencies injected, view
    // set, then shown. Show() fills in the text at once, without waiting for the first refresh.
    auto mediator = std::make_shared<WheelOfFortuneDebugMediator>();
    injector().Inject(*mediator);
    mediator->SetTarget(Handle<Component>(view));
    mediator->Show();
    EXPECT_EQ(view.message->GetText(), manager().ToString());

    // Uses up the free spin, so that the count of 1 after the click can come only from the button.
    ASSERT_GE(manager().TryMakeSpin(SpinType::Free), 0);
    ASSERT_EQ(inventory().Count(GeneralItemId::Spin), 0);
    getSpin.Click();
    EXPECT_EQ(inventory().Count(GeneralItemId::Spin), 1);
    // Slightly more than the one-second refresh. The expected 1:0 is the free spin made above and
    // no paid one; the spin handed out is held, not made, and doesn't count.
    driver.Do("wait 1.1");
    EXPECT_THAT(view.message->GetText(), testing::HasSubstr("Free/paid spins count: 1:0")) << "every second";

    mediator->Hide();
    // Something changes behind the hidden page, and more than one refresh period passes, yet the
    // text has to stay as it was.
    inventory().TrySpendItem(GeneralItemId::Spin, 1);
    const std::string shown = view.message->GetText();
    driver.Do("wait 1.1");
    EXPECT_EQ(view.message->GetText(), shown) << "hidden, the page rests";
    getSpin.Click();
    EXPECT_EQ(inventory().Count(GeneralItemId::Spin), 0) << "and its buttons do nothing";
    panel.Destroy();
}

}  // namespace
}  // namespace hv::rewards
