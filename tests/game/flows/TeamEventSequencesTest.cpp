/*
 * Plays the team tournament's pop-up chains, both the one started at launch and the one started
 * from the icon. Start runs a sequence below the harness's root, and Report answers the window
 * opened last, which moves the chain on. The tests follow which windows open, how often the prize
 * is dispatched, and whether the hierarchy hears of an abort or a completion. The tournament stub
 * holds the state that the chains read and change, so loops over several cases must reset it on
 * each pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/rewards/RewardWindowData.hpp"
#include "game/flows/TeamEventSequences.hpp"
#include "stubs/IConfirmationWindowService.hpp"
#include "stubs/ITopTeamManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/game/PopUpSequenceHarness.hpp"

namespace hv::game {
namespace {

using ui::WindowId;

/// An ended tournament whose prize waits; by default at a place that earns nothing.
struct EndedTournament final : events::ITopTeamManagerStub {
    bool IsPendingEventRewards() const override { return pending; }
    bool HasTeam() const override { return true; }
    bool TeamHasEnoughPlayers() const override { return true; }
    bool IsIntroduced() const override { return introduced; }
    bool IsActive() const override { return false; }
    bool IsAvailable() const override { return true; }
    bool IsIconAvailable() const override { return true; }
    bool HasCompletedEventLevel() const override { return true; }
    std::optional<std::vector<economy::RewardPair>> PendingReward() const override { return prize; }
    rewards::ChestType PendingChestType() const override { return chest; }
    // Ends the waiting state along with the grant, and counts calls so that a second grant would
    // show up as 2.
    void DispatchReward() override {
        ++dispatched;
        pending = false;
    }
    // Works once per stored prize. With nothing unseen it returns false and leaves the data
    // untouched; otherwise it fills the window's data, tells the window not to dispatch, and
    // forgets the prize so that the next call returns false.
    bool PresentReward(rewards::RewardsWindowData& data) override {
        if (!unseen) return false;
        data.Rewards = *unseen;
        data.Type = rewards::ChestType::TopScores_1;
        data.IgnoreRewardDispatch = true;
        unseen.reset();
        return true;
    }
    bool pending = true;
    /// A prize granted in an earlier run whose window was not seen to its end.
    std::optional<std::vector<persistence::RewardItem>> unseen;
    bool introduced = true;
    // Empty means a place that earns nothing, which is different from a prize with an unknown
    // chest.
    std::optional<std::vector<economy::RewardPair>> prize;
    rewards::ChestType chest = rewards::ChestType::Unknown;
    int dispatched = 0;
};

struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr data) override { opened.emplace_back(id, std::move(data)); }
    void CloseAll() override {}
    // Stays 0 however many windows were recorded, so the chains find no window on the screen.
    int TotalOpened() const override { return 0; }
    std::vector<std::pair<WindowId, ui::WindowDataPtr>> opened;
};

// Adds nothing to its stub; it exists so that the service has something to be mapped to.
struct Confirmation final : system::IConfirmationWindowServiceStub {};

struct TeamEventSequences : test::PopUpSequenceHarness {
    // The mappings go into the harness's own context and are in place before a test body can start
    // a sequence.
    TeamEventSequences() {
        IInjector& injector = context.Injector();
        injector.Map<events::ITopTeamManager>().ToValue(topTeam);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<system::IConfirmationWindowService>().ToValue(confirmation);
    }

    template <class Sequence>
    std::shared_ptr<Sequence> Start() {
        return Run<Sequence>(root);
    }

    /// The window last opened reports as its own button would.
    void Report(WindowId id, bool complete) { PopUpSequenceHarness::Report(windows.opened, id, complete); }

    EndedTournament topTeam;
    Windows windows;
    Confirmation confirmation;
};

TEST_F(TeamEventSequences, ALeagueChangeWithoutAPrizeSettlesTheResultAndHandsBackOnce) {
    for (const bool fromTheIcon : {false, true}) {
        SCOPED_TRACE(fromTheIcon ? "icon" : "launch");
        // The previous pass cleared this through DispatchReward. Without setting it again, the
        // second pass would meet a tournament with nothing to settle.
        topTeam.pending = true;
        topTeam.dispatched = aborted = completed = 0;
        windows.opened.clear();
        const TaskPtr sequence = fromTheIcon ? TaskPtr(Start<IconClickTopTeamHierarchyPopUpsOpenTask>())
                                             : TaskPtr(Start<InitialTopTeamHierarchyPopUpsOpenTask>());
        // Stops the test here when no window was opened, since the next lines read the last
        // element.
        ASSERT_EQ(windows.opened.size(), 1u);
        EXPECT_EQ(windows.opened.back().first, WindowId::TOPTEAM_LEADERBOARD);
        // Back is disabled, so the player has to answer the result instead of leaving it.
        EXPECT_TRUE(windows.opened.back().second->DisableBack);
        Report(WindowId::TOPTEAM_LEADERBOARD, true);  // Claim.
        ASSERT_EQ(windows.opened.size(), 2u);
        EXPECT_EQ(windows.opened.back().first, WindowId::TOPTEAM_LEAGUE_CHANGE);
        Report(WindowId::TOPTEAM_LEAGUE_CHANGE, true);
        EXPECT_EQ(topTeam.dispatched, 1);
        // Without a prize the chain hands back by aborting and not by completing, yet the task
        // itself still ends as Completed.
        EXPECT_EQ(aborted, 1);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(windows.opened.size(), 2u) << "no rewards window without a prize";
        EXPECT_EQ(sequence->State(), TaskState::Completed);
    }
}

TEST_F(TeamEventSequences, ContinueOnARunningTournamentsLeaderboardOpensNothingMoreAndEndsTheSequence) {
    // With no result waiting, the same leaderboard leads nowhere: no league change follows,
    // nothing is granted, and this time the hierarchy hears a completion.
    topTeam.pending = false;
    const auto sequence = Start<IconClickTopTeamHierarchyPopUpsOpenTask>();
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened.back().first, WindowId::TOPTEAM_LEADERBOARD);
    Report(WindowId::TOPTEAM_LEADERBOARD, true);  // Continue.
    EXPECT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(bridge.levelStarts, 0) << "no level start is opened for the player";
    EXPECT_EQ(topTeam.dispatched, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(sequence->State(), TaskState::Completed);
}

TEST_F(TeamEventSequences, AfterTheLeagueChangeAPrizeIsShownAndHandedOutOnceAndTheHierarchyHearsOnce) {
    const std::vector<economy::RewardPair> coins{{economy::GeneralItemId::Coin, 150}};
    // Crosses the prize, the look of its chest and the way in. A known chest is shown from both
    // entries, an unknown one from the icon but not at launch, and no prize means no rewards
    // window.
    const struct {
        std::optional<std::vector<economy::RewardPair>> prize;
        rewards::ChestType chest;
        bool fromTheIcon;
        bool shown;
    } cases[] = {
        {coins, rewards::ChestType::TopScores_2, false, true}, {coins, rewards::ChestType::TopScores_2, true, true},
        {coins, rewards::ChestType::Unknown, false, false},  // At launch a chest without a look is not shown.
        {coins, rewards::ChestType::Unknown, true, true},      {std::nullopt, rewards::ChestType::Unknown, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.fromTheIcon ? "icon, " : "launch, ") << static_cast<int>(c.chest));
        topTeam.pending = true;
        topTeam.introduced = false;
        topTeam.prize = c.prize;
        topTeam.chest = c.chest;
        topTeam.dispatched = aborted = completed = 0;
        windows.opened.clear();
        const TaskPtr sequence = c.fromTheIcon ? TaskPtr(Start<IconClickTopTeamHierarchyPopUpsOpenTask>())
                                               : TaskPtr(Start<InitialTopTeamHierarchyPopUpsOpenTask>());
        Report(WindowId::TOPTEAM_LEADERBOARD, true);
        Report(WindowId::TOPTEAM_LEAGUE_CHANGE, true);
        // The grant already stands at 1 here, before the rewards window is answered. The same
        // check after closing shows that the window does not add a second one.
        EXPECT_EQ(topTeam.dispatched, 1);
        // When no rewards window follows, the last one is still the league change, so the
        // comparison gives false.
        const bool rewardsOpened = windows.opened.back().first == WindowId::REWARDS;
        EXPECT_EQ(rewardsOpened, c.shown);
        if (rewardsOpened) {
            const auto data = std::dynamic_pointer_cast<rewards::RewardsWindowData>(windows.opened.back().second);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->Type, c.chest);
            EXPECT_EQ(data->Rewards.size(), 1u);
            EXPECT_TRUE(data->IgnoreRewardDispatch) << "the manager grants, the window only shows";
            data->RaiseOnSequenceCompleted();  // Closed after the chest has opened.
            // The closing is answered over the next ticks, so the checks below have to wait for
            // them.
            hv::test::RunTicked(run, tick, 2);
        }
        // Which of the two is heard is left open; the sum demands exactly one of them.
        EXPECT_EQ(aborted + completed, 1);
        EXPECT_EQ(topTeam.dispatched, 1);
        EXPECT_EQ(sequence->State(), TaskState::Completed);
    }
}

TEST_F(TeamEventSequences, AtLaunchAPrizeWhoseWindowTheLastRunClosedOverShowsFirstAndThenTheChainGoesOn) {
    // The results of the ended tournament are pending as well, so two things compete for the first
    // window and the older prize has to win.
    topTeam.unseen = std::vector<persistence::RewardItem>{{economy::GeneralItemId::Coin, 150}};
    const TaskPtr sequence = Start<InitialTopTeamHierarchyPopUpsOpenTask>();
    ASSERT_EQ(windows.opened.size(), 1u);
    ASSERT_EQ(windows.opened.back().first, WindowId::REWARDS) << "before the results of the ended tournament";
    const auto data = std::dynamic_pointer_cast<rewards::RewardsWindowData>(windows.opened.back().second);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Type, rewards::ChestType::TopScores_1);
    EXPECT_TRUE(data->IgnoreRewardDispatch) << "it was granted in the earlier run";
    // The window ends through the abort signal this time, and the hierarchy hears one abort. The
    // tournament's own result is not dispatched on the way.
    data->RaiseOnSequenceAborted();  // As the window's fly-out ends.
    hv::test::RunTicked(run, tick, 2);
    EXPECT_EQ(topTeam.dispatched, 0) << "shown, not granted again";
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(sequence->State(), TaskState::Completed);
}

}  // namespace
}  // namespace hv::game
