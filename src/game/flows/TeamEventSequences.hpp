#pragma once

#include "contracts/events/TeamEventWindowData.hpp"
#include "map/flow/PopUpsHierarchy.hpp"

namespace hv::level {
class IZirur2Bridge;
}
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::events {
class IRoyalRushManager;
class ITopTeamManager;
}  // namespace hv::events

// Which team tournament and royal rush windows open, in which order, at launch, after a level and from the HUD icon.
namespace hv::game {

/// What both team tournament sequences share.
class TopTeamSequenceBase : public map::AbstractCallbacksHierarchyPopUpsOpenTask {
protected:
    using AbstractCallbacksHierarchyPopUpsOpenTask::AbstractCallbacksHierarchyPopUpsOpenTask;

    events::TopTeamWelcomeWindowState WelcomeState() const;
    void ShowWelcome();
    /// The leaderboard with the result, without its other buttons, and back off.
    void ShowResults();
    /// After the leaderboard's claim: the league's move, or the no-internet window.
    void ShowLeagueChange();
    /// The rewards window over the prize, which the manager grants.
    void ShowReward(bool withEmptyCallback);
    /// The rewards window over a prize granted whose window an earlier run closed over; false when there is none.
    bool ShowUnseenReward();
    /// The league change closed without a prize to show: the result is settled, and the sequence ends.
    bool EndWithoutReward();
    void OpenLevelStart();
    bool IsOnline() const;

    Inject<events::ITopTeamManager> _topTeam{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<system::IConfirmationWindowService> _confirmation{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    bool _isReported = false;
};

/// The team tournament's step of the launch pop-ups.
class InitialTopTeamHierarchyPopUpsOpenTask final : public TopTeamSequenceBase {
public:
    explicit InitialTopTeamHierarchyPopUpsOpenTask(std::shared_ptr<ui::SequenceData> root)
        : TopTeamSequenceBase(std::move(root)) {}

private:
    bool OnStartSequence() override;
    bool OnSequenceAborted(ui::WindowId windowId) override;
    bool OnSequenceCompleted(ui::WindowId windowId) override;
};

/// The team tournament from its HUD icon, and once per event after a won level.
class IconClickTopTeamHierarchyPopUpsOpenTask final : public TopTeamSequenceBase {
public:
    explicit IconClickTopTeamHierarchyPopUpsOpenTask(std::shared_ptr<ui::SequenceData> root)
        : TopTeamSequenceBase(std::move(root)) {}

private:
    bool OnStartSequence() override;
    bool OnSequenceAborted(ui::WindowId windowId) override;
    bool OnSequenceCompleted(ui::WindowId windowId) override;
    bool LeaderboardStep();
    void ShowLeaderboard();
    void ShowRulesTournament();
    void ShowRulesLeague();
    void ShowLeaderboardLeague();
    void ShowLevelStart();
    void Navigate();
};

/// What both royal rush sequences share.
class RoyalRushSequenceBase : public map::AbstractCallbacksHierarchyPopUpsOpenTask {
protected:
    using AbstractCallbacksHierarchyPopUpsOpenTask::AbstractCallbacksHierarchyPopUpsOpenTask;

    /// The leaderboard with the claim, without info, and back off.
    void ShowLeaderboardForClaim(bool closeAllOnContinue);
    void ShowLevelStart(bool closeAll);
    void ShowWelcome(events::RoyalRushWelcomeWindowState state, bool closeAllFirst);
    void ShowRulesWelcome(bool closeAllFirst);
    /// The claim button: the reward window, or the no-internet window.
    bool OnClaim();
    bool IsOnline() const;

    Inject<events::IRoyalRushManager> _royalRush{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<system::IConfirmationWindowService> _confirmation{this};
    Inject<level::IZirur2Bridge> _bridge{this};
};

/// The royal rush's step of the launch pop-ups.
class InitialRoyalRushHierarchyPopUpsOpenTask final : public RoyalRushSequenceBase {
public:
    explicit InitialRoyalRushHierarchyPopUpsOpenTask(std::shared_ptr<ui::SequenceData> root)
        : RoyalRushSequenceBase(std::move(root)) {}

private:
    bool OnStartSequence() override;
    bool OnSequenceAborted(ui::WindowId windowId) override;
    bool OnSequenceCompleted(ui::WindowId windowId) override;
};

/// The royal rush from its HUD icon, and after a won step.
class IconClickRoyalRushHierarchyPopUpsOpenTask final : public RoyalRushSequenceBase {
public:
    explicit IconClickRoyalRushHierarchyPopUpsOpenTask(std::shared_ptr<ui::SequenceData> root)
        : RoyalRushSequenceBase(std::move(root)) {}

private:
    bool OnStartSequence() override;
    bool OnSequenceAborted(ui::WindowId windowId) override;
    bool OnSequenceCompleted(ui::WindowId windowId) override;
    bool Start();
    void ShowLeaderboard();
    void ShowRulesTournament();
};

}  // namespace hv::game
