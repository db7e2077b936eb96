#pragma once

#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "framework/actions/ActionBase.hpp"

namespace hv::services {

/// A step of a board tutorial's script: reports that the player did what the tutorial asked, and ends at once.
class TryReportLevelTutorialAnalyticsAction final : public ActionBase {
public:
    explicit TryReportLevelTutorialAnalyticsAction(AnalyticsTutorialState::LevelTutorial state) : _state(state) {}

    bool Do() override {
        _tutorialAnalyticsManager->TryReportLevelTutorialState(_state);
        return true;
    }

private:
    Inject<ITutorialAnalyticsManager> _tutorialAnalyticsManager{this};
    AnalyticsTutorialState::LevelTutorial _state;
};

/// The same for a step of a map tutorial.
class TryReportMapTutorialAnalyticsAction final : public ActionBase {
public:
    explicit TryReportMapTutorialAnalyticsAction(AnalyticsTutorialState::MapTutorial state) : _state(state) {}

    bool Do() override {
        _tutorialAnalyticsManager->TryReportMapTutorialState(_state);
        return true;
    }

private:
    Inject<ITutorialAnalyticsManager> _tutorialAnalyticsManager{this};
    AnalyticsTutorialState::MapTutorial _state;
};

}  // namespace hv::services
