/*
 * Turns tutorial moments into analytics events that go out once each, with the numbers of the
 * steps already sent as the state it keeps. The TryReport calls may be repeated freely, since a
 * step already listed is dropped. Saving and loading carry the list over to the next session.
 */
#pragma once

#include <vector>

#include "contracts/services/ITutorialAnalyticsManager.hpp"

namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::services {
class IAnalyticManager;
}

namespace hv::services {

class TutorialAnalyticsManager final : public ITutorialAnalyticsManager {
public:
    void TryReportFirstLoading() override;
    void TryReportMapLoadedState() override;
    void TryReportPopUpTutorialState(AnalyticsTutorialState::PopUpTypeTutorial popUpType) override;
    void TryReportLevelTutorialState(AnalyticsTutorialState::LevelTutorial state) override;
    void TryReportMapTutorialState(AnalyticsTutorialState::MapTutorial state) override;

    // After this, steps that were reported before go out again.
    void Reset() override { _reportedEvents.clear(); }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    template <class Step>
    void Report(Step step);
    template <class Step>
    void ReportFor(int levelIndex, const OrderedMap<int, Step>& steps);

    Inject<IAnalyticManager> _analytics{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<level::IZirur2Bridge> _bridge{this};

    std::vector<int> _reportedEvents;
};

}  // namespace hv::services
