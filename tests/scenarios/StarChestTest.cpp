/*
 * Runs the action that opens a full star chest and checks the order of its effects. The chest and
 * ads fakes write into one journal, so that calls to different services can be compared in
 * sequence. The window fake hands out an action that stays open until the test completes it, which
 * separates what happens at the tap from what happens after the window. The journal is declared
 * before the fakes, which hold references to it.
 */
#include <gmock/gmock.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/rewards/IRewardsChestActions.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "game/states/StarChestActions.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IStarChestManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

using Journal = std::vector<std::string>;

struct FullChest : rewards::IStarChestManagerStub {
    explicit FullChest(Journal& journal) : journal(journal) {}
    bool ReadyToOpen() const override { return true; }
    // Comes back as the movement's trigger id, hence the "4" in "4 with a video".
    int ChestSequenceNumber() const override { return 4; }
    persistence::StarChestVO CurrentStarChest() const override {
        return {.Rewards = {{economy::GeneralItemId::Coin, 50}}};
    }
    void OnOpenStarChest() override { journal.push_back("stars taken"); }
    void ReportOpen(const std::vector<persistence::RewardItem>& rewards) override {
        // Counts the entries and not their amounts: the single entry of 50 coins gives "reported 1
        // rewards".
        journal.push_back(fmt::format("reported {} rewards", rewards.size()));
    }
    Journal& journal;
};

struct Ads : economy::IAdsManagerStub {
    explicit Ads(Journal& journal) : journal(journal) {}
    bool IsPlacementAvailable(economy::AdsPlacementId) const override {
        // The method is const, but the journal is a reference, so it can still be written to.
        journal.push_back("ads asked");
        return isAvailable;
    }
    void SendAvailabilityAnalytics(economy::AdsPlacementId) override { journal.push_back("ads reported"); }
    Journal& journal;
    bool isAvailable = true;
};

/// The rewards window, which the test closes.
struct RewardsWindow final : ActionBase {
    // False leaves the action unfinished, so it lasts until the test calls Complete.
    bool Do() override { return false; }
};

struct Chests : rewards::IRewardsChestActions {
    ActionPtr OpenRewardsChest(rewards::ChestType type, std::vector<persistence::RewardItem> rewards,
                               bool isAdsAvailable, economy::ProductMovementDTO movement) override {
        opened.push_back(movement.triggerId + (isAdsAvailable ? " with a video" : ""));
        window = std::make_shared<RewardsWindow>();
        return window;
    }
    std::vector<std::string> opened;
    std::shared_ptr<RewardsWindow> window;
};

TEST(StarChest, AFullChestShowsItsRewardsAndGivesUpItsStarsOnlyWhenTheWindowHasGone) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    Journal journal;
    FullChest chest(journal);
    Ads ads(journal);
    Chests chests;
    IInjector& injector = game.FindContext()->Injector();
    injector.Map<rewards::IStarChestManager>().ToValue(chest);
    injector.Map<economy::IAdsManager>().ToValue(ads);
    injector.Map<rewards::IRewardsChestActions>().ToValue(chests);

    // The action runs within this call: the checks below follow without any step of the driver.
    game.Require<ActionManager>().AddAction(std::make_shared<game::OpenStarChestAction>());
    // Switched off after the tap, so an answer asked for later would differ from the one that the
    // window was opened with.
    ads.isAvailable = false;
    EXPECT_THAT(chests.opened, testing::ElementsAre("4 with a video")) << "the video was offered at the tap";
    // While the window is open, no stars are taken and nothing is reported. Those two entries may
    // come only after Complete, in that order.
    EXPECT_THAT(journal, testing::ElementsAre("ads asked", "ads asked", "ads reported"));
    chests.window->Complete(true);
    EXPECT_THAT(journal,
                testing::ElementsAre("ads asked", "ads asked", "ads reported", "stars taken", "reported 1 rewards"));
    driver.Do("until idle");
}

}  // namespace
}  // namespace hv::drive
