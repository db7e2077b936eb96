/*
 * Drives the three league hierarchies (after a level, at launch, from the icon) against fakes and
 * checks which windows they open and how they end. Start() runs a sequence, the windows it opens
 * pile up in `windows`, and Report() answers the last one, which lets the sequence take its next
 * step. The after-level and launch sequences get `root`, whose endings the harness counts in
 * `aborted` and `completed`; the icon's sequence gets none, so its cases look at windows and task
 * state. The flags in `league` are the input, and tests change them between steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/events/TopScoresWindowData.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "events/goldenticket/TopScoresWindows.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "game/flows/GoldenTicketSequences.hpp"
#include "platform/records/Codecs.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IConfirmationWindowService.hpp"
#include "stubs/IIdentityManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/game/PopUpSequenceHarness.hpp"
#include "tests/support/FakeLocalData.hpp"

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
    // The waiting prize belongs to event 7 while the running event is 8, so a results window that
    // took the wrong id would show.
    int64_t PendingRewardEventId() const override { return isPending ? 7 : 0; }
    int64_t EventId() const override { return 8; }
    int64_t EventExpireTS() const override { return 0; }
    events::TopScoresInitialState State() const override { return state; }
    std::vector<events::TopScoresPendingReward>& PendingRewards() override { return pendingRewards; }
    // Hands over the last prize in the list and removes it. With one prize waiting, a second call
    // returns false and leaves `data` untouched.
    bool PresentPendingReward(rewards::RewardsWindowData& data) override {
        if (pendingRewards.empty()) return false;
        data.Rewards = pendingRewards.back().Rewards;
        data.Type = pendingRewards.back().ChestType;
        data.IgnoreRewardDispatch = true;
        // Popping comes last, because the lines above still read from the element it destroys.
        pendingRewards.pop_back();
        return true;
    }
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

struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr data) override { opened.emplace_back(id, std::move(data)); }
    // Set by hand through openCount: Open() does not raise it, so a sequence is told of a window
    // on screen just when a test says so.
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

struct Confirmation final : system::IConfirmationWindowServiceStub {
    // Counts the notice and drops the callback, so nothing answers it.
    void OpenNoInternetConnectionWindow(system::ConfirmationWindowCallback, system::RouterPtr) override {
        ++noConnection;
    }
    int noConnection = 0;
};

struct Identity final : persistence::IIdentityManagerStub {
    std::string PlayerId() const override { return "me"; }
    int64_t DeviceId() const override { return 1; }
};

/// The final standings of event 7, with the player's own row, as the server sends them; or none while it fails.
std::optional<persistence::ExtendedResponseData> Standings(bool isAnswered) {
    // A refusal is still an answer, with status 400 and a body that is not JSON; a lost connection
    // is set through network.online instead.
    if (!isAnswered) return persistence::ExtendedResponseData{.Json = "refused", .StatusCode = 400};
    persistence::TopScoresGetLeagueResponseDTO response;
    response.League.emplace();
    response.League->LeagueTypeId = 1;
    response.League->GroupId = 3;
    // The id equals Identity::PlayerId() and IsCurrentUser marks the same row, so both ways of
    // finding the player agree.
    response.League->Players = {{.PlayerId = "me", .Position = 1, .TicketsCount = 90, .IsCurrentUser = true},
                                {.PlayerId = "other", .Position = 2, .TicketsCount = 80}};
    return persistence::ExtendedResponseData{.Json = ToJson(response), .StatusCode = 200};
}

struct GoldenTicketSequences : test::PopUpSequenceHarness {
    GoldenTicketSequences() {
        IInjector& injector = context.Injector();
        injector.Map<events::IKestruneTopScoresManager>().ToValue(league);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<persistence::IIdentityManager>().ToValue(identity);
        injector.Map<system::IConfirmationWindowService>().ToValue(confirmation);
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<TaskScheduler>().ToValue(scheduler);
        injector.Map<IManageableTaskScheduler>().ToValue(manageable);
        // Injection comes after the mappings above, so whichever of them this scheduler asks for
        // is already there.
        injector.Inject(manageable);
        // Other requests get an empty optional and are not counted. A refused league request is
        // counted, since the counter moves before isServerUp is read. The flag is read at each
        // request, so a test can flip it between two starts.
        network.answer = [this](const std::string& url) -> std::optional<persistence::ExtendedResponseData> {
            if (url.find("league/get") == std::string::npos) return std::nullopt;
            ++standingsAsked;
            return Standings(isServerUp);
        };
    }

    template <class Sequence>
    TaskPtr Start() {
        // The icon's sequence takes no root, so nothing it does shows in `aborted` or `completed`.
        if constexpr (std::is_same_v<Sequence, IconClickTopScoresHierarchyPopUpsOpenTask>) {
            return Run<Sequence>();
        } else {
            return Run<Sequence>(root);
        }
    }

    void Report(WindowId id, bool complete) { PopUpSequenceHarness::Report(windows.opened, id, complete); }

    League league;
    Windows windows;
    Player player;
    Identity identity;
    hv::test::FakeLocalData localData;
    ManageableTaskScheduler manageable;
    bool isServerUp = true;
    int standingsAsked = 0;
    Analytics analytics;
    Confirmation confirmation;
};

// The prize arrives after the sequence has started, so this passes only if the league is asked
// again when the rules report, not just once at the start.
TEST_F(GoldenTicketSequences, AfterALevelTheResultsOpenedFromTheRulesShowThePrizeAndHandBackOnce) {
    const TaskPtr sequence = Start<RegularTopScoresHierarchyPopUpsOpenTask>();
    ASSERT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES));
    // The event ends while the rules are open, and its prize waits.
    league.isPending = true;
    league.pendingRewards = {{7, rewards::ChestType::TopScores_2, {{economy::GeneralItemId::Coin, 300}}}};
    // Completing the rules marks the event as introduced, and the prize now waiting leads to the
    // results instead of the leaderboard.
    Report(WindowId::TOPSCORES_RULES, true);
    EXPECT_TRUE(league.isIntroduced);
    ASSERT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES, WindowId::TOPSCORES_RESULTS));
    // 7 is the ended event's id; the running event would give 8.
    EXPECT_EQ(std::dynamic_pointer_cast<events::TopScoresResultsWindowData>(windows.opened.back().second)->EventId, 7);

    Report(WindowId::TOPSCORES_RESULTS, true);  // Collect.
    ASSERT_EQ(windows.Ids().back(), WindowId::REWARDS);
    const auto shown = std::dynamic_pointer_cast<rewards::RewardsWindowData>(windows.opened.back().second);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IgnoreRewardDispatch) << "the collect granted it already";
    EXPECT_EQ(shown->Type, rewards::ChestType::TopScores_2);
    EXPECT_TRUE(league.pendingRewards.empty());
    // The sum is zero only if the root has heard neither ending, as both counters only go up.
    EXPECT_EQ(aborted + completed, 0) << "the rewards window is still open";

    // The fly-out over, the rewards window reports while the results are still the current window.
    shown->RaiseOnSequenceAborted();
    Settle();
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(completed, 0);
    // The task itself completes although the root was aborted: how the hierarchy ended and the
    // state of the task are separate results.
    EXPECT_EQ(sequence->State(), TaskState::Completed);
    // A repeated signal from the same window must not reach the root again. Settle() runs before
    // the count is read, so a late second ending would be caught.
    shown->RaiseOnSequenceAborted();
    Settle();
    EXPECT_EQ(aborted, 1) << "the hierarchy hears it once";
}

// A pending event with an empty prize list makes PresentPendingReward() return false. Collecting
// then opens no rewards window and completes the root.
TEST_F(GoldenTicketSequences, AfterALevelResultsWithoutAPrizeEndTheHierarchy) {
    league.isPending = true;
    const TaskPtr sequence = Start<RegularTopScoresHierarchyPopUpsOpenTask>();
    ASSERT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS))
        << "an ended event's results do not wait for the next launch";
    Report(WindowId::TOPSCORES_RESULTS, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(sequence->State(), TaskState::Completed);
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS));
}

// The starts share one fixture and `aborted` is not reset, so its expected value grows from 1 to
// 2. The refused starts come before the successful one, which leaves the standings of event 7 in
// the shared cache.
TEST_F(GoldenTicketSequences, ResultsOpenOnlyWithTheStandingsUnlessThePlayerAskedForThem) {
    league.isPending = true;
    isServerUp = false;
    Start<RegularTopScoresHierarchyPopUpsOpenTask>();
    // One request, one refusal: the sequence does not ask again by itself.
    EXPECT_EQ(standingsAsked, 1);
    EXPECT_TRUE(windows.opened.empty()) << "after a level, no empty results";
    EXPECT_EQ(aborted, 1) << "the hierarchy goes on";

    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_TRUE(windows.opened.empty()) << "at launch, no empty results";
    EXPECT_EQ(aborted, 2);

    Start<IconClickTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS)) << "the icon's tap: it says what went wrong";

    // Clearing the list keeps the icon's results window out of the check below, which expects
    // exactly one window.
    windows.opened.clear();
    isServerUp = true;
    Start<RegularTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS));
    EXPECT_TRUE(events::TopScoresResultsWindowMediator::SharedCache().Serves(7, TimeHelper::UtcTimestamp()))
        << "the window finds the standings at hand";
}

TEST_F(GoldenTicketSequences, AfterALevelTheRulesShowOncePerEventAfterTheFirstTickets) {
    const struct {
        bool isIntroduced;
        events::TopScoresInitialState state;
        bool showsRules;
    } cases[] = {{false, events::TopScoresInitialState::AfterGame, true},
                 {true, events::TopScoresInitialState::AfterGame, false},
                 {false, events::TopScoresInitialState::Intro, false}};
    // Rules need both conditions: the event is not yet introduced and the state is AfterGame. The
    // second row fails the first condition, the third row fails the other, and both end the
    // hierarchy at once.
    for (const auto& [isIntroduced, state, showsRules] : cases) {
        SCOPED_TRACE(std::to_string(isIntroduced) + " " + std::to_string(static_cast<int>(state)));
        windows.opened.clear();
        // The loop reuses one fixture, so the counters and the window list must start from zero in
        // each round.
        aborted = completed = 0;
        league.isIntroduced = isIntroduced;
        league.state = state;
        Start<RegularTopScoresHierarchyPopUpsOpenTask>();
        EXPECT_EQ(!windows.opened.empty(), showsRules);
        // Where the rules open, nobody has answered them yet, so the root must not have ended.
        EXPECT_EQ(aborted, showsRules ? 0 : 1) << "nothing to show goes on with the hierarchy";
    }
}

// Closing by the icon introduces the event just as the main button does. The connection only
// decides whether the leaderboard follows.
TEST_F(GoldenTicketSequences, ClosingTheRulesOfflineIntroducesTheEventAndOpensNoLeague) {
    for (const bool isOnline : {false, true}) {
        SCOPED_TRACE(isOnline ? "online" : "offline");
        windows.opened.clear();
        aborted = completed = 0;
        // The offline round has set this flag, and with it still set the online round would open
        // no rules to close.
        league.isIntroduced = false;
        network.online = isOnline;
        Start<RegularTopScoresHierarchyPopUpsOpenTask>();
        Report(WindowId::TOPSCORES_RULES, false);
        EXPECT_TRUE(league.isIntroduced);
        if (isOnline) {
            EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES, WindowId::TOPSCORES_LEADERBOARD));
            // Online there is a second window to close before the count; offline the hierarchy has
            // already ended. Both paths arrive at one abort.
            Report(WindowId::TOPSCORES_LEADERBOARD, false);
        } else {
            EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RULES));
        }
        EXPECT_EQ(aborted, 1);
    }
}

// The waiting prize goes ahead of the results, although the event is also marked as pending. After
// it closes, the root is aborted once and no results window follows.
TEST_F(GoldenTicketSequences, AtLaunchARewardWhoseWindowTheLastRunClosedOverShowsFirstAndTheChainGoesOn) {
    league.isPending = true;  // Its mark did not reach the server either.
    league.pendingRewards = {{7, rewards::ChestType::TopScores_1, {{economy::GeneralItemId::Coin, 500}}}};
    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    ASSERT_THAT(windows.Ids(), ElementsAre(WindowId::REWARDS));
    const auto shown = std::dynamic_pointer_cast<rewards::RewardsWindowData>(windows.opened.back().second);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Type, rewards::ChestType::TopScores_1);
    EXPECT_TRUE(shown->IgnoreRewardDispatch);
    shown->RaiseOnSequenceAborted();  // As the window's fly-out ends.
    Settle();
    EXPECT_EQ(aborted, 1) << "the chain goes on";
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::REWARDS));
}

TEST_F(GoldenTicketSequences, AtLaunchAnOfflinePrizeWaitsAndTheNewEventIsWelcomed) {
    league.isPending = true;
    // Without a connection the pending results are passed over, and the launch goes on to the
    // welcome of the running event.
    network.online = false;
    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_WELCOME));
    Report(WindowId::TOPSCORES_WELCOME, true);
    EXPECT_EQ(completed, 1);
    // The window that led to the level start is left on the root, where whoever hears COMPLETED
    // can read it.
    EXPECT_EQ(root->LevelStartInitiatorWindow, WindowId::TOPSCORES_WELCOME) << "the level start follows the hierarchy";
}

TEST_F(GoldenTicketSequences, AtLaunchTheWelcomeComesOnceALeagueHoweverItIsClosed) {
    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_WELCOME));
    // Even the close icon uses the welcome up: the second start finds it shown, opens nothing and
    // aborts, which takes the running count to 2.
    Report(WindowId::TOPSCORES_WELCOME, false);
    EXPECT_EQ(aborted, 1);
    windows.opened.clear();
    Start<InitialTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_TRUE(windows.opened.empty()) << "the next launch leaves it to the icon";
    EXPECT_EQ(aborted, 2);
}

TEST_F(GoldenTicketSequences, TheIconDoesNothingOverAWindowAndOpensWaitingResultsEvenBeforeTheWelcome) {
    // One window is on screen, so the tap must end at once, although results are waiting.
    windows.openCount = 1;
    league.isPending = true;
    const TaskPtr busy = Start<IconClickTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(busy->State(), TaskState::Completed);

    windows.openCount = 0;
    Start<IconClickTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS));
    // After a level, the same report without a prize completes the hierarchy; from the icon it
    // leads on to the rules.
    Report(WindowId::TOPSCORES_RESULTS, true);
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_RESULTS, WindowId::TOPSCORES_RULES))
        << "without a prize to show, the rules";
}

TEST_F(GoldenTicketSequences, TheIconOfALeagueThatEndedWhileTheServerIsOutSaysSoAndOpensNothingThatWouldCloseAtOnce) {
    // The league has ended (the fake's end is long past), and the server has not yet told its results.
    league.isIntroduced = true;
    network.online = false;
    Start<IconClickTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(confirmation.noConnection, 1) << "the player is told why nothing opens";

    network.online = true;
    Start<IconClickTopScoresHierarchyPopUpsOpenTask>();
    EXPECT_THAT(windows.Ids(), ElementsAre(WindowId::TOPSCORES_LEADERBOARD)) << "with the server back, as before";
    // The count stays at 1, so the second tap raised no further notice.
    EXPECT_EQ(confirmation.noConnection, 1);
}

}  // namespace
}  // namespace hv::game
