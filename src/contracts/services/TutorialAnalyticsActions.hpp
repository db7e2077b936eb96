#pragma once

#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "framework/actions/ActionBase.hpp"

namespace hv::services {

/// A step of a map tutorial: reports that the player did what the tutorial asked, and ends at once.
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
