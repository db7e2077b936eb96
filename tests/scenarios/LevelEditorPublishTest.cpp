#include <gmock/gmock.h>

#include "editor/base/OperationReport.hpp"
#include "editor/composition/LevelEditorContextRoot.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/editor/support/ReportChecks.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

// A new block of two levels left as they were made, with random cubes and no goal, is published: both are, and the
// designer reads a report for each level that no player can win, every report whole on the screen, none over another.
TEST(LevelEditorPublish, NewLevelsWithoutGoalsArePublishedAndEachIsReportedWholeOnTheScreen) {
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        const ScratchFolder data;
        Driver driver({.size = size, .settings = {"editor.data-folder=" + data.Path().string()}});
        const StartedGame game(driver);
        Step(driver, "editor");
        for (const std::string& line : EditorSignInAsRoot()) Step(driver, line);
        for (const char* line :
             {"editor new level", "wait 2.5", "editor new level", "wait 2.5", "editor episode", "tap TopBar/Settings",
              "until idle", "tap OpenPublishingTools", "until idle", "tap PublishSettings/Publish", "wait 3",
              "until idle", "tap PublishingPopUp/Box/Body/Buttons/SelectAll",
              "tap PublishingPopUp/Box/Body/Buttons/Publish", "until idle", "tap ConfirmationPopUp/Box/Confirm",
              "wait 2.5"})
            Step(driver, line);

        auto* root = Scene::FindComponent<editor::LevelEditorContextRoot>();
        ASSERT_TRUE(root && root->Context());
        std::vector<std::string> refusals;
        for (const editor::OperationReport& report :
             root->Context()->InjectionBinder().Require<editor::OperationReportsModel>().Reports()) {
            if (report.Result.find("goals") != std::string::npos)
                refusals.push_back(report.Description + " / " + report.Result);
        }
        EXPECT_THAT(refusals, testing::ElementsAre("Publish / Level 1: There is no any active goals!",
                                                   "Publish / Level 2: There is no any active goals!"));
        for (const char* level : {"level_0", "level_1"})
            EXPECT_TRUE(std::filesystem::exists(data.Path() / "Json" / (std::string(level) + ".level"))) << level;

        SceneObject& overlays = *root->Object().FindDescendant("Overlays");
        SceneObject& panel = *overlays.FindDescendant("Reports");
        EXPECT_GE(editor::test::ShownRows(panel).size(), 4u) << "the goals and the lessons of both levels";
        editor::test::ExpectReportsFit(panel, overlays.GetRectTransform().WorldBounds());
        Step(driver, "editor leave");
    }
}

}  // namespace
}  // namespace hv::drive
