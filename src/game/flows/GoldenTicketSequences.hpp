#pragma once

#include <memory>

#include "map/flow/PopUpsHierarchy.hpp"

namespace hv::events {
class IKestruneTopScoresManager;
}
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services
namespace hv::system {
class IConfirmationWindowService;
}

namespace hv::game {

/// What the golden-ticket sequences share: their windows and how they open them.
class TopScoresHierarchyPopUpsOpenTaskBase : public map::AbstractCallbacksHierarchyPopUpsOpenTask {
protected:
    explicit TopScoresHierarchyPopUpsOpenTaskBase(std::shared_ptr<ui::SequenceData> root)
        : AbstractCallbacksHierarchyPopUpsOpenTask(std::move(root)) {}

    /// Asks for the final standings and opens the results with them in hand. Without them the step goes on as if the
    /// window had been turned away, and the results come once the server answers.
    void ShowResults();
    void ShowWelcome();
    void ShowRules();
    void ShowLeaderBoard();
    void ShowChooseName();
    /// The last collected reward, which the window only shows.
    bool ShowPendingReward();
    /// The hierarchy opens the level start once it is over.
    void RequestLevelStart(ui::WindowId initiator);
    bool IsInternet() const;
    /// Whether the results open without the standings, to say that they could not be had and offer to try again: when
    /// the player asked for them. Otherwise the step passes.
    virtual bool IsAskedByThePlayer() const { return false; }

    Inject<events::IKestruneTopScoresManager> _topScoresManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};

private:
    void OnResultsLeague(Task& task, int64_t eventId);

    TaskPtr _resultsLeague;
};

/// The golden ticket's step of the launch pop-ups: the results of an ended event, or the welcome of a new one.
class InitialTopScoresHierarchyPopUpsOpenTask final : public TopScoresHierarchyPopUpsOpenTaskBase {
public:
    explicit InitialTopScoresHierarchyPopUpsOpenTask(std::shared_ptr<ui::SequenceData> root)
        : TopScoresHierarchyPopUpsOpenTaskBase(std::move(root)) {}

private:
    bool OnStartSequence() override;
    bool OnSequenceAborted(ui::WindowId windowId) override;
    bool OnSequenceCompleted(ui::WindowId windowId) override;

    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

/// The golden ticket's step after a level: the rules once per event after the first tickets, then the league.
class RegularTopScoresHierarchyPopUpsOpenTask final : public TopScoresHierarchyPopUpsOpenTaskBase {
public:
    explicit RegularTopScoresHierarchyPopUpsOpenTask(std::shared_ptr<ui::SequenceData> root)
        : TopScoresHierarchyPopUpsOpenTaskBase(std::move(root)) {}

private:
    bool OnStartSequence() override;
    bool OnSequenceAborted(ui::WindowId windowId) override;
    bool OnSequenceCompleted(ui::WindowId windowId) override;
};

/// A tap on the golden-ticket icon; it has no hierarchy to hand back to.
class IconClickTopScoresHierarchyPopUpsOpenTask final : public TopScoresHierarchyPopUpsOpenTaskBase {
public:
    IconClickTopScoresHierarchyPopUpsOpenTask() : TopScoresHierarchyPopUpsOpenTaskBase(nullptr) {}

private:
    bool OnStartSequence() override;
    bool OnSequenceAborted(ui::WindowId windowId) override;
    bool OnSequenceCompleted(ui::WindowId windowId) override;
    /// Opens the level start and ends.
    bool OpenLevelStart();
    bool IsAskedByThePlayer() const override { return true; }

    Inject<services::IPlayerManager> _playerManager{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<system::IConfirmationWindowService> _confirmation{this};
};

}  // namespace hv::game
