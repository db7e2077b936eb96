/*
 * Reports each tutorial step to the analytics at most once until Reset clears the list. The public
 * calls turn what happened, with the level index where it matters, into a step; Report sends the
 * step's number and notes it in _reportedEvents, which is what the save holds. A save has to be
 * loaded before steps are reported, or old steps go out again.
 */
#include "services/analytics/TutorialAnalyticsManager.hpp"

#include <algorithm>

#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/services/IAnalyticManager.hpp"

namespace hv::services {
namespace {

using namespace AnalyticsTutorialState;
using enum PopUpTutorial;

struct TutorialAnalyticsSaveDTO {
    std::vector<int> ReportedEvents;
};
HV_RECORD(TutorialAnalyticsSaveDTO, (), (ReportedEvents))

// By level index.
const OrderedMap<int, MapLoaded> MapLoadedStateIndexes{
    {0, MapLoaded::MapFirstLoaded}, {1, MapLoaded::MapSecondLoaded}, {3, MapLoaded::MapThirdLoaded}};
// Index 0 has no entry, so starting the first level reports nothing; index 1 is the second level,
// hence Level_2.
const OrderedMap<int, PopUpTutorial> LevelStartTutorialIndexes{
    {1, Level_2_LevelStartPlayClicked}, {2, Level_3_LevelStartPlayClicked}, {3, Level_4_LevelStartPlayClicked},
    {4, Level_5_LevelStartPlayClicked}, {5, Level_6_LevelStartPlayClicked}, {6, Level_7_LevelStartPlayClicked}};
const OrderedMap<int, PopUpTutorial> LevelCompleteTutorialIndexes{
    {0, Level_1_LevelCompleteNextClicked}, {1, Level_2_LevelCompleteNextClicked}, {2, Level_3_LevelCompleteNextClicked},
    {3, Level_4_LevelCompleteNextClicked}, {4, Level_5_LevelCompleteNextClicked}, {5, Level_6_LevelCompleteNextClicked},
    {6, Level_7_LevelCompleteNextClicked}};

}  // namespace

template <class Step>
void TutorialAnalyticsManager::Report(Step step) {
    // Only the number is compared, not the enum it came from. Steps of different enums must
    // therefore have different values, or the first one reported would silence the other.
    const int id = static_cast<int>(step);
    if (std::ranges::count(_reportedEvents, id) > 0) return;
    _analytics->TutorialStarted(id);
    _reportedEvents.push_back(id);
}

template <class Step>
void TutorialAnalyticsManager::ReportFor(int levelIndex, const OrderedMap<int, Step>& steps) {
    // A level without an entry is normal and reports nothing: a map load at index 2, for example,
    // falls between the entries for 1 and 3.
    if (const Step* step = steps.Find(levelIndex)) Report(*step);
}

void TutorialAnalyticsManager::TryReportFirstLoading() { Report(Loading::FirstLoadingScreen); }
void TutorialAnalyticsManager::TryReportMapLoadedState() {
    ReportFor(_lastLevelResult->Level(), MapLoadedStateIndexes);
}
void TutorialAnalyticsManager::TryReportLevelTutorialState(LevelTutorial state) { Report(state); }
void TutorialAnalyticsManager::TryReportMapTutorialState(MapTutorial state) { Report(state); }

void TutorialAnalyticsManager::TryReportPopUpTutorialState(PopUpTypeTutorial popUpType) {
    switch (popUpType) {
        case PopUpTypeTutorial::WelcomeMessage: return Report(MapWelcomeMessagePlayClicked);
        case PopUpTypeTutorial::LevelStart: return ReportFor(_bridge->Zirur2SelectedIndex(), LevelStartTutorialIndexes);
        case PopUpTypeTutorial::LevelComplete:
            return ReportFor(_bridge->Zirur2SelectedIndex(), LevelCompleteTutorialIndexes);
    }
}

persistence::SaveRecord TutorialAnalyticsManager::GetSaveDTO() { return TutorialAnalyticsSaveDTO{_reportedEvents}; }

void TutorialAnalyticsManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    // A save without this record gives an empty list, so all steps count as unreported. The loaded
    // list replaces the current one; nothing is merged.
    _reportedEvents = save.Get<TutorialAnalyticsSaveDTO>().value_or(TutorialAnalyticsSaveDTO()).ReportedEvents;
}

}  // namespace hv::services
