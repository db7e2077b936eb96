/*
 * Checks which windows the three top-scores pop-up tasks open, in what order, and how each run
 * ends for its hierarchy. A test sets the league's fields, starts a task, and the task's windows
 * are recorded instead of shown. Nothing closes a recorded window by itself: the test reports it
 * closed, which moves the task on to its next window or to its end. The harness's aborted and
 * completed counts tell how the hierarchy was handed back, and they add up until a test resets
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/events/TopScoresWindowData.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "game/flows/GoldenTicketSequences.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/game/PopUpSequenceHarness.hpp"

namespace hv::game {
namespace {

using testing::ElementsAre;
using ui::WindowId;

/// A league whose running event, introduction and waiting prize the test sets.
struct League final : events::IKestruneTopScoresManagerStub {
    bool IsAvailable() const override { return true; }
    bool IsActive() const override { return isActive; }
    bool IsIntroduced() const override { return isIntroduced; }
    bool IsPendingEventRewards() const override { return isPending; }
    // The ended event is 7 and the running one 8, so a window's EventId tells which of the two it
    // was opened for. Without a waiting prize the id is 0.
    int64_t PendingRewardEventId() const override { return isPending ? 7 : 0; }
    int64_t EventId() const override { return 8; }
    int64_t EventExpireTS() const override { return 0; }
    events::TopScoresInitialState State() const override { return state; }
    // Handed out by reference, so a task that takes a collected prize out empties the test's own
    // vector, which the first test checks.
    std::vector<events::TopScoresPendingReward>& PendingRewards() override { return pendingRewards; }
    // Changes what IsIntroduced answers from then on, so a test that starts a second run for a new
    // event must set the flag back.
    void ReportIntroduce() override { isIntroduced = true; }
    bool IsWelcomeShown() const override { return isWelcomed; }
    void ReportWelcomeShown() override { isWelcomed = true; }

    bool isActive = true;
    bool isIntroduced = false;
    bool isWelcomed = false;
    bool isPending = false;
    events::TopScoresInitialState state = events::TopScoresInitialState::AfterGame;
    std::vector<events::TopScoresPendingReward> pendingRewards;
};

// Keeps each window's data along with its id, so that a test can read the data, or raise its
// events, long after the window was opened.
struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr data) override { opened.emplace_back(id, std::move(data)); }
    // Set by hand and independent of the recorded windows: a window that a task opens here does
    // not count as open unless the test says so.
    int TotalOpened() const override { return openCount; }
    std::vector<WindowId> Ids() const {
        std::vector<WindowId> ids;
        ids.reserve(opened.size());
        for (const auto& [id, data] : opened) ids.push_back(id);
        return ids;
    }
    std::vector<std::pair<WindowId, ui::WindowDataPtr>> opened;
    int openCount = 0;
};

struct Player final : services::IPlayerManagerStub {
    bool IsNameDefault() const override { return false; }
};

struct Analytics final : services::IAnalyticManagerStub {};

struct GoldenTicketSequences : test::PopUpSequenceHarness {
    // Tests change these members after they are mapped and expect the running tasks to see it, so
    // the injector has to hand out these very objects and not copies.
    GoldenTicketSequences() {
        IInjector& injector = context.Injector();
        injector.Map<events::IKestruneTopScoresManager>().ToValue(league);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
    }

    template <class Sequence>
    TaskPtr Start() {
        // The icon's task is run without a root; the other tasks get the harness's root, where the
        // launch test later reads which window started the level.
        if constexpr (std::is_same_v<Sequence, IconClickTopScoresHierarchyPopUpsOpenTask>) {
            return Run<Sequence>();
        } else {
            return Run<Sequence>(root);
        }
    }

    // The qualified call is needed because this method hides the harness's own Report, which also
    // takes the list of opened windows.
    void Report(WindowId id, bool complete) { PopUpSequenceHarness::Report(windows.opened, id, complete); }

    League league;
    Windows windows;
    Player player;
    Analytics analytics;
};

TEST_F(GoldenTicketSequences, AfterALevelTheResultsOpenedFromTheRulesShowThePrizeAndHandBackOnce) {
    const TaskPtr sequence = Start<RegularTopScoresHierarchyPopUpsOpenTask>();
    ASSERT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES));
    // The event ends while the rules are open, and its prize waits.
    league.isPending = true;
    // The prize arrives only after the rules have opened, so the task must ask the league again
    // when they close and not rely on what it saw at its start.
    league.pendingRewards = {{7, rewards::ChestType::TopScores_2, {{economy::GeneralItemId::Coin, 300}}}};
    Report(WindowId::TOPSCORES_RULES, true);
    EXPECT_TRUE(league.isIntroduced);
    ASSERT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES, WindowId::TOPSCORES_RESULTS));
    EXPECT_EQ(std::dynamic_pointer_cast<events::TopScoresResultsWindowData>(windows.opened.back().second)->EventId, 7);

    Report(WindowId::TOPSCORES_RESULTS, true);  // Collect.
    ASSERT_EQ(windows.Ids().back(), WindowId::REWARDS);
    const auto shown = std::dynamic_pointer_cast<rewards::RewardsWindowData>(windows.opened.back().second);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IgnoreRewardDispatch) << "the collect granted it already";
    EXPECT_EQ(shown->Type, rewards::ChestType::TopScores_2);
    EXPECT_TRUE(league.pendingRewards.empty());
    EXPECT_EQ(aborted + completed, 0) << "the rewards window is still open";

    // The fly-out over, the rewards window reports while the results are still the current window.
    shown->RaiseOnSequenceAborted();
    Settle();
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(completed, 0);
    // The task itself counts as completed although the hierarchy was told of an abort: the two
    // outcomes are separate.
    EXPECT_EQ(sequence->State(), TaskState::Completed);
    shown->RaiseOnSequenceAborted();
    Settle();
    EXPECT_EQ(aborted, 1) << "the hierarchy hears it once";
}

TEST_F(GoldenTicketSequences, AfterALevelResultsWithoutAPrizeEndTheHierarchy) {
    // An event has ended but the list of prizes stays empty, so closing the results has no rewards
    // window to open. The league is not introduced either, yet the results come and the rules do
    // not.
    league.isPending = true;
    const TaskPtr sequence = Start<RegularTopScoresHierarchyPopUpsOpenTask>();
    ASSERT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS))
        << "an ended event's results do not wait for the next launch";
    Report(WindowId::TOPSCORES_RESULTS, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(sequence->State(), TaskState::Completed);
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS));
}

TEST_F(GoldenTicketSequences, AfterALevelTheRulesShowOncePerEventAfterTheFirstTickets) {
    // Only the first row shows the rules: the second differs from it just in being introduced
    // already, the third just in its state, so each condition is tested alone.
    const struct {
        bool isIntroduced;
        events::TopScoresInitialState state;
        bool showsRules;
    } cases[] = {{false, events::TopScoresInitialState::AfterGame, true},
                 {true, events::TopScoresInitialState::AfterGame, false},
                 {false, events::TopScoresInitialState::Intro, false}};
    for (const auto& [isIntroduced, state, showsRules] : cases) {
        SCOPED_TRACE(std::to_string(isIntroduced) + " " + std::to_string(static_cast<int>(state)));
        // One fixture serves all rows, so the windows and counts of the row before must go first.
        windows.opened.clear();
        aborted = completed = 0;
        league.isIntroduced = isIntroduced;
        league.state = state;
        Start<RegularTopScoresHierarchyPopUpsOpenTask>();
        EXPECT_EQ(!windows.opened.empty(), showsRules);
        // A count of 0 means that the task still waits on the open rules, which this test never
        // reports closed.
        EXPECT_EQ(aborted, showsRules ? 0 : 1) << "nothing to show goes on with the hierarchy";
    }
}

TEST_F(GoldenTicketSequences, ClosingTheRulesOfflineIntroducesTheEventAndOpensNoLeague) {
    for (const bool isOnline : {false, true}) {
        SCOPED_TRACE(isOnline ? "online" : "offline");
        windows.opened.clear();
        aborted = completed = 0;
        // Closing the rules introduced the event in the round before; without this reset the
        // online round would not open them.
        league.isIntroduced = false;
        network.online = isOnline;
        Start<RegularTopScoresHierarchyPopUpsOpenTask>();
        Report(WindowId::TOPSCORES_RULES, false);
        EXPECT_TRUE(league.isIntroduced);
        if (isOnline) {
            EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES, WindowId::TOPSCORES_LEADERBOARD));
            // Online, the leaderboard follows the rules and must be closed as well before the
            // hierarchy hears anything; offline, closing the rules is enough. Both ways end in
            // exactly one abort.
            Report(WindowId::TOPSCORES_LEADERBOARD, false);
        } else {
            EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES));
        }
        EXPECT_EQ(aborted, 1);
    }
}

TEST_F(GoldenTicketSequences, AtLaunchAnOfflinePrizeWaitsAndTheNewEventIsWelcomed) {
    // The league is active by default, so event 8 runs while the prize of event 7 waits, and the
    // launch has to choose between results and welcome.
    league.isPending = true;
    network.online = false;
    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_WELCOME));
    Report(WindowId::TOPSCORES_WELCOME, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(root->LevelStartInitiatorWindow, WindowId::TOPSCORES_WELCOME) << "the level start follows the hierarchy";
}

TEST_F(GoldenTicketSequences, AtLaunchTheWelcomeComesOnceALeagueHoweverItIsClosed) {
    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_WELCOME));
    Report(WindowId::TOPSCORES_WELCOME, false);
    EXPECT_EQ(aborted, 1);
    windows.opened.clear();
    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_TRUE(windows.opened.empty()) << "the next launch leaves it to the icon";
    // The counts are not reset between the launches: one abort is from closing the welcome, the
    // other from the second launch, which found nothing to show.
    EXPECT_EQ(aborted, 2);
}

TEST_F(GoldenTicketSequences, TheIconDoesNothingOverAWindowAndOpensWaitingResultsEvenBeforeTheWelcome) {
    windows.openCount = 1;
    // The prize waits from the start, so the open window alone holds the icon back; with the count
    // at 0 again, the same league gets its results.
    league.isPending = true;
    const TaskPtr busy = Start<IconClickTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(busy->State(), TaskState::Completed);

    windows.openCount = 0;
    Start<IconClickTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS));
    Report(WindowId::TOPSCORES_RESULTS, true);
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS, WindowId::TOPSCORES_RULES))
        << "without a prize to show, the rules";
}

}  // namespace
}  // namespace hv::game
