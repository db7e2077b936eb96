/*
 * Drives the rewards window inside a started game and checks what it grants, reports and calls
 * back, for chests it pays out itself, chests their opener pays, and star chests with a video. The
 * fakes for analytics and ads and the two window callbacks append lines to one shared journal, so
 * a test can assert the order across all of them. A test fills its data, opens the window, taps by
 * scene path and lets time pass through driver waits before it reads the journal or the animator.
 * Grants reach the journal only because the fixture injects the inventory again once the fake
 * analytics is mapped.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/IRewardsChestActions.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "economy/InventoryManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "platform/device/Store.hpp"
#include "platform/scene/RectTransform.hpp"
#include "rewards/views/ChestViews.hpp"
#include "rewards/window/RewardsAnimator.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::rewards {
namespace {

using economy::AdsPlacementId;
using economy::GeneralItemId;
using economy::RewardedVideoShownResult;
using persistence::RewardItem;
using Journal = std::vector<std::string>;

// Two rewards come out as "Coinx150 LineBoosterx2": the separator is left out while the line is
// still empty, and an empty list gives an empty string.
std::string Line(const std::vector<RewardItem>& rewards) {
    std::string line;
    for (const RewardItem& reward : rewards)
        line += fmt::format("{}{}x{}", line.empty() ? "" : " ", EnumName(reward.Id), reward.Quantity);
    return line;
}

/// Hears what the rewards window reports, and what the inventory reports of its grants.
struct Analytics : services::IAnalyticManagerStub {
    explicit Analytics(Journal& journal) : journal(journal) {}
    void Init() override {}
    void LevelStart(const std::string&) override {}
    void LevelEnd(int, services::LevelEndResult) override {}
    void LevelAttempt() override {}
    void LevelUp() override {}
    void LevelReached(int) override {}
    void CompleteTutorial(int) override {}
    void OutOfMovesPopUpOpen() override {}
    void RealPayment(const services::PaymentInfo&, const StorePurchase&) override {}
    void InAppPurchase(GeneralItemId, int, int) override {}
    void IconTap(const std::string&, int) override {}
    void ClanSystemWindowOpen(const std::string&) override {}
    // The trigger id comes last, so an empty one leaves a trailing space, as in "grant Coinx5 for
    // None ", and expectations have to include it.
    void ProductMovement(const economy::ProductMovementDTO& dto) override {
        journal.push_back(fmt::format("grant {}x{} for {} {}", EnumName(dto.productType), dto.amount,
                                      EnumName(dto.triggerSourceId), dto.triggerId));
    }
    // Only the rewards and the location are written down; the tests put no demand on the other
    // arguments.
    void RewardCollect(const std::vector<RewardItem>& reward, services::Locations location, const std::string&,
                       AdsPlacementId, int) override {
        journal.push_back("report " + Line(reward) + " at " + EnumName(location));
    }
    Journal& journal;
};

/// A video that the test ends, result and close in the order it likes.
struct Ads : economy::IAdsManagerStub {
    explicit Ads(Journal& journal) : journal(journal) {}
    bool IsPlacementAvailable(AdsPlacementId) const override { return true; }
    // The amount differs from every chest reward in these tests, so "received Coinx40" can only
    // come from the video.
    std::vector<RewardItem> GetPendingRewards(AdsPlacementId) const override { return {{GeneralItemId::Coin, 40}}; }
    // Nothing follows by itself: the video stays unresolved until the test invokes the result and
    // close events.
    void PresentRewardedVideoForPlacement(AdsPlacementId id) override { journal.push_back("video " + EnumName(id)); }
    // Only a journal line, no change to the inventory, so coin checks see nothing of the video's
    // reward through this fake.
    void AchieveReward(AdsPlacementId id) override { journal.push_back("video reward " + EnumName(id)); }
    void ShowBanner(bool) override {}
    Journal& journal;
};

class RewardsWindow : public testing::Test {
protected:
    RewardsWindow() {
        // Has to precede the injection below, which hands the inventory whatever is mapped at that
        // moment.
        injector().Map<services::IAnalyticManager>().ToValue(analytics);
        // The inventory took its analytics when the game began.
        injector().Inject(dynamic_cast<economy::InventoryManager&>(game.Require<economy::IInventoryManager>()));
        injector().Map<economy::IAdsManager>().ToValue(ads);
    }

    IInjector& injector() const { return game.FindContext()->Injector(); }

    // Sets only what every test needs. The movement, IgnoreRewardDispatch and IsAdsAvailable are
    // left for the test to set before Open. The callbacks capture the fixture, so the data must
    // not be used beyond it.
    std::shared_ptr<RewardsWindowData> Chest(ChestType type, std::vector<RewardItem> rewards) {
        auto data = std::make_shared<RewardsWindowData>();
        data->Type = type;
        data->Rewards = std::move(rewards);
        data->OnRewardReceived = [this](const std::vector<RewardItem>& got) {
            journal.push_back("received " + Line(got));
        };
        data->OnHideEnd = [this](const std::vector<RewardItem>& got) { journal.push_back("hidden " + Line(got)); };
        return data;
    }

    void Open(const std::shared_ptr<RewardsWindowData>& data) {
        game.Require<ui::IWindowsManager>().ForceOpen(ui::WindowId::REWARDS, data);
        driver.Do("until window REWARDS");
        // The window counts as open before it is ready for the test, so its entrance gets two more
        // seconds before anything is tapped.
        driver.Do("wait 2");
    }

    // A failed assertion here leaves only this helper; the test itself runs on, and later failures
    // may stem from the missed tap. A path with no active object already fails inside Do.
    void Tap(const std::string& path) {
        const Value answer = driver.Do("tap " + path);
        ASSERT_TRUE(answer["ok"].AsBool()) << path;
    }

    int Coins() const { return game.Require<economy::IInventoryManager>().Coins(); }

    bool IsOpen() { return drive::IsOpen(driver, "REWARDS"); }

    // Needs the rewards window to be the current popup. The component belongs to that one window,
    // so fetch it again after each Open and don't keep it past a claim.
    RewardsAnimator& Animator() const {
        ui::BaseWindowMediator* window = CurrentWindow(game.Require<ui::IWindowsManager>().PopupController());
        return window->View()->Object().RequireComponent<RewardsAnimator>();
    }

    // The fakes outlive the game, which may still reach them as it closes its windows.
    Journal journal;
    Analytics analytics{journal};
    Ads ads{journal};
    // Declared ahead of the game, which is built with it and is therefore destroyed first.
    drive::Driver driver;
    const drive::StartedGame game{driver, {.rest = drive::Opening::Rest::None}};
};

TEST_F(RewardsWindow, OpenGrantsEveryRewardOnceWithTheMovementAndClaimTakesThemAway) {
    auto data = Chest(ChestType::Postcard, {{GeneralItemId::Coin, 150}, {GeneralItemId::LineBooster, 2}});
    data->ProductMovementDto =
        economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::PostcardsChest, "3");
    Open(data);
    driver.Do("back");
    EXPECT_TRUE(IsOpen()) << "the back key leaves the chest on screen";

    Tap("Controls/Open");
    EXPECT_THAT(hv::test::ErrorOf([&] { driver.Do("tap Controls/Open"); }), testing::HasSubstr("no active object"))
        << "a second tap finds no open button";
    driver.Do("wait 4");
    // The match is exact and ordered: one grant per reward, then a single report, then the
    // callback. Four lines in all also show that the back key and the second tap added nothing.
    EXPECT_THAT(journal, testing::ElementsAre(
                             "grant Coinx150 for PostcardsChest 3", "grant LineBoosterx2 for PostcardsChest 3",
                             "report Coinx150 LineBoosterx2 at PostcardChest", "received Coinx150 LineBoosterx2"));
    // The items stay on screen after the grant; it is the claim that removes them.
    EXPECT_EQ(Animator().ItemViews().size(), 2u);

    Tap("Controls/Claim");
    driver.Do("wait 3");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(journal.back(), "hidden Coinx150 LineBoosterx2");
}

TEST_F(RewardsWindow, AClaimWhileTheRewardsStillLeaveTheChestTakesThemAllOnce) {
    auto data = Chest(ChestType::TreasureWood,
                      {{GeneralItemId::Coin, 150}, {GeneralItemId::LineBooster, 2}, {GeneralItemId::BombBooster, 1}});
    data->ProductMovementDto =
        economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::TreasureChest, "1");
    Open(data);
    Tap("Controls/Open");
    // Short enough that three rewards cannot all have come out; the assertion below stops the test
    // if that timing no longer holds.
    driver.Do("wait 0.6");
    ASSERT_TRUE(Animator().IsDispatching()) << "the rewards are still coming out";
    // Kept in a local because the iterator found below points into its items.
    const Value nodes = driver.Do("nodes");
    const auto claim = std::ranges::find_if(
        nodes["nodes"].Items(), [](const Value& node) { return node["path"].AsString().ends_with("Controls/Claim"); });
    ASSERT_NE(claim, nodes["nodes"].Items().end());
    EXPECT_TRUE((*claim)["tappable"].AsBool()) << "Claim is offered while they come";
    Tap("Controls/Claim");
    // Checked with no wait in between: the tap itself ends the dispatch.
    EXPECT_FALSE(Animator().IsDispatching());
    driver.Do("wait 3");
    EXPECT_FALSE(IsOpen()) << "the one tap claimed them";
    // Three grant lines for three rewards: those still inside the chest are not lost, and those
    // already out are not granted again.
    EXPECT_EQ(std::ranges::count_if(journal, [](const std::string& line) { return line.starts_with("grant "); }), 3);
    EXPECT_EQ(journal.back(), "hidden Coinx150 LineBoosterx2 BombBoosterx1");
}

TEST_F(RewardsWindow, AChestThatItsOpenerGrantsIsOnlyShown) {
    auto data = Chest(ChestType::TreasureGold, {{GeneralItemId::BombBooster, 1}});
    data->IgnoreRewardDispatch = true;
    // Read before opening, since the profile may already own some; the check at the end compares
    // against this count.
    const int bombs = game.Require<economy::IInventoryManager>().Count(GeneralItemId::BombBooster);
    Open(data);
    Tap("Controls/Open");
    driver.Do("wait 3");
    // Neither a grant nor a report line, yet the callback still fires with the chest's rewards.
    EXPECT_THAT(journal, testing::ElementsAre("received BombBoosterx1"));
    EXPECT_EQ(game.Require<economy::IInventoryManager>().Count(GeneralItemId::BombBooster), bombs);
}

TEST_F(RewardsWindow, AStarChestWithAVideoGrantsTheFirstRewardAndTheRestOnlyForAWatchedVideo) {
    auto data = Chest(ChestType::Star,
                      {{GeneralItemId::Coin, 50}, {GeneralItemId::LineBooster, 1}, {GeneralItemId::BombBooster, 1}});
    data->IsAdsAvailable = true;
    const int coins = Coins();
    Open(data);
    Tap("Controls/Open");
    driver.Do("wait 4");
    // No movement is set on this data and no grant line appears, so the coin count below is what
    // proves the grant. The two boosters are absent from both lines.
    EXPECT_THAT(journal, testing::ElementsAre("report Coinx50 at StarChest", "received Coinx50"));
    EXPECT_EQ(Coins(), coins + 50);
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_TRUE(IsOpen()) << "back does nothing";
    // Cleared so that the exact matches below cover the video steps alone.
    journal.clear();

    // A skipped video grants nothing and leaves the window open.
    Tap("WatchAds/Button");
    ads.OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Skipped);
    ads.OnAdsClosedCompletely.Invoke();
    EXPECT_TRUE(IsOpen());
    EXPECT_THAT(journal, testing::ElementsAre("video StarChest"));
    journal.clear();

    // The result of this one comes after the close, and taps in between start nothing.
    Tap("WatchAds/Button");
    ads.OnAdsClosedCompletely.Invoke();
    // The button still accepts the tap, but the journal below holds a single "video StarChest" for
    // this round.
    Tap("WatchAds/Button");
    ads.OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Watched);
    driver.Do("wait 2");
    // The callback carries the 40 coins the ads fake offers, while the closing line still lists
    // only the chest's own first reward, Coinx50.
    EXPECT_THAT(journal, testing::ElementsAre("video StarChest", "video reward StarChest", "received Coinx40",
                                              "hidden Coinx50"));
    EXPECT_FALSE(IsOpen());
}

TEST_F(RewardsWindow, EachRewardCountHasItsItemSizeAndSlots) {
    // Items shrink as the count grows: 300 wide for one, 250 for two, 200 for three and still 200
    // for five, while the slots always match the count.
    const struct {
        int count;
        float width;
    } cases[] = {{1, 300}, {2, 250}, {3, 200}, {5, 200}};
    for (const auto& [count, width] : cases) {
        // Names the count in failures raised inside Open and Tap as well, which don't know it.
        SCOPED_TRACE(count);
        std::vector<RewardItem> rewards(count, RewardItem{GeneralItemId::Coin, 10});
        auto data = Chest(ChestType::Star, rewards);
        // Keeps the repeated openings from paying coins; only the layout matters here.
        data->IgnoreRewardDispatch = true;
        Open(data);
        Tap("Controls/Open");
        driver.Do("wait 6");
        RewardsAnimator& animator = Animator();
        // Asserted, not expected, so that the loop below cannot pass over an empty or short list.
        ASSERT_EQ(animator.ItemViews().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(animator.ActiveAreaView()->SlotsCount(), count);
        for (const auto& item : animator.ItemViews()) {
            EXPECT_TRUE(item->IsActive()) << count << " rewards";
            EXPECT_EQ(item->Object().GetRectTransform().Size().x, width) << count << " rewards";
        }
        // Closes this window so that the next pass opens a new one with its own animator.
        Tap("Controls/Claim");
        driver.Do("wait 3");
    }
}

TEST_F(RewardsWindow, MoreRewardsThanAnyAreaHoldsAreAllGranted) {
    auto data = Chest(ChestType::TreasureWood, std::vector<RewardItem>(8, RewardItem{GeneralItemId::Coin, 5}));
    // Even an empty movement makes the grants show in the journal, with None as source and an
    // empty id.
    data->ProductMovementDto = economy::ProductMovementDTO{};
    Open(data);
    Tap("Controls/Open");
    // Eight rewards need far longer to come out than the two or three of the other tests.
    driver.Do("wait 12");
    EXPECT_EQ(std::ranges::count(journal, std::string("grant Coinx5 for None ")), 8);
    Tap("Controls/Claim");
    driver.Do("wait 3");
    EXPECT_FALSE(IsOpen());
}

// 3600 of a timed item is read as seconds and shown as "1h", without the x that marks pieces.
TEST(RewardsAnimatorText, TimedItemsCountInTimeAndOthersInPieces) {
    EXPECT_EQ(RewardsAnimator::FormattedCount(500, GeneralItemId::Coin), "x500");
    EXPECT_EQ(RewardsAnimator::FormattedCount(3600, GeneralItemId::InfinityLives), "1h");
}

}  // namespace
}  // namespace hv::rewards
