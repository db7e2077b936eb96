/*
 * Runs the map tutorial action against a counting analytics manager that the injector hands to it,
 * and expects one report and an action that is over after a single Do().
 */
#include <gtest/gtest.h>

#include "contracts/services/TutorialAnalyticsActions.hpp"
#include "framework/injection/Injector.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

// Only the level and map reports are counted; the other calls do nothing.
struct Funnel : ITutorialAnalyticsManager {
    void TryReportFirstLoading() override {}
    void TryReportMapLoadedState() override {}
    void TryReportPopUpTutorialState(AnalyticsTutorialState::PopUpTypeTutorial) override {}
    void Reset() override {}
    persistence::SaveRecord GetSaveDTO() override { return {}; }
    void ApplySaveDTO(const persistence::SaveRecord&) override {}
    void TryReportLevelTutorialState(AnalyticsTutorialState::LevelTutorial state) override { ++level; }
    void TryReportMapTutorialState(AnalyticsTutorialState::MapTutorial state) override { ++map; }
    int level = 0;
    int map = 0;
};

TEST(TutorialActions, TheMapStepReportsAndEndsAtOnce) {
    test::TestRun run;
    Funnel funnel;
    Injector injector;
    // Mapped before Inject, and to this very object, or the count read below would stay 0.
    injector.Map<ITutorialAnalyticsManager>().ToValue(funnel);
    TryReportMapTutorialAnalyticsAction map{AnalyticsTutorialState::MapTutorial{}};
    injector.Inject(map);
    EXPECT_TRUE(map.Do());
    EXPECT_EQ(funnel.map, 1);
}

}  // namespace
}  // namespace hv::services
