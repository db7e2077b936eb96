#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/base/Confirmation.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/composition/ConfirmationPopUp.hpp"
#include "editor/composition/OperationViews.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/editor/composition/EditorFixture.hpp"

// The overlay, the reports and the confirmation, as the editor shows them.

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

TEST(OperationViewsTest, TheOverlayWritesAShareOfTheWorkAsShortAsItCan) {
    EXPECT_EQ(FormatProgress(50), "50");
    EXPECT_EQ(FormatProgress(12.5f), "12.5");
}

TEST_F(EditorTest, TheOverlayShowsTheWorkAndThenItsEndAndHides) {
    auto& overlay = Show("LevelEditor/Shell/Overlay").RequireComponent<UIOverlayView>();
    Context().Raise<ContiniousOperationStartedSignal>();
    EXPECT_EQ(overlay.Title(), "Starting");
    // A completion while "Starting" still shows waits for its end.
    Context().Raise<ContiniousOperationCompletedSignal>();
    EXPECT_EQ(overlay.Title(), "Starting");
    run.RunFor(0.2);
    EXPECT_TRUE(overlay.IsVisible() || overlay.IsAnimating());
    Context().Raise<ContiniousOperationProgressChangedSignal>("Load Meta", 12.5f);
    run.RunFor(0.5);
    EXPECT_EQ(overlay.Title(), "Completed");
    run.RunFor(0.5);
    EXPECT_FALSE(overlay.IsVisible());
    EXPECT_FALSE(overlay.IsAnimating());

    Context().Raise<ContiniousOperationStartedSignal>();
    run.RunFor(0.3);
    Context().Raise<ContiniousOperationProgressChangedSignal>("Creating Level", 50);
    EXPECT_EQ(overlay.Title(), "Creating Level\n50%");
}

// The overlay's panel is a shade image: showing it must bring up the whole panel, and leave the shade as it is.
TEST_F(EditorTest, TheOverlayCanBeSeenWhileItHoldsTheEditor) {
    SceneObject& overlay = Show("LevelEditor/Shell/Overlay");
    SceneObject& panel = *overlay.FindDescendant("Panel");
    const float shade = panel.RequireComponent<Image>().color.a;
    Context().Raise<ContiniousOperationStartedSignal>();
    run.RunFor(0.3);
    ASSERT_TRUE(panel.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(panel.RequireComponent<CanvasGroup>().alpha, 1) << "shown while it takes the taps";
    EXPECT_FLOAT_EQ(panel.RequireComponent<Image>().color.a, shade);
    Context().Raise<ContiniousOperationCompletedSignal>();
    run.RunFor(1);
    EXPECT_FALSE(panel.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(panel.RequireComponent<Image>().color.a, shade);
}

TEST_F(EditorTest, FailedReportsPopUpForThreeSecondsAndStoredOnesShowWhenThePanelComes) {
    Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Success, "Save level", "Saved"));
    auto& panel = Show("LevelEditor/Shell/Reports").RequireComponent<OperationReportsView>();
    EXPECT_EQ(panel.ShownCount(), 1);
    Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Success, "Save level", "Saved"));
    EXPECT_EQ(panel.ShownCount(), 1);
    run.RunFor(1);
    Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Save level", "Disk full"));
    EXPECT_EQ(panel.ShownCount(), 2);
    run.RunFor(2.5);
    EXPECT_EQ(panel.ShownCount(), 1);
    run.RunFor(1);
    EXPECT_EQ(panel.ShownCount(), 0);
    EXPECT_EQ(Context().Reports().size(), 3u);
}

// A failed report that would stand over a button of an open pop-up goes to a corner of the screen where it covers
// none (the pop-up's shade aside, which fills it); once the pop-up has gone, reports stand where the scene put them.
TEST_F(EditorTest, AReportStandsClearOfTheButtonsOfAnOpenPopUp) {
    Resources::Put(ResourceKind::Template, "ReportsOverAPopUp", R"({
      "Rect": { "size": [1920, 1080] },
      "children": [
        { "name": "PopUp", "Rect": { "anchor": "fill" }, "UIPopUpView": { "closeButton": "Close", "hiddenAtStart": false },
          "children": [
            { "name": "Shade", "Rect": { "anchor": "fill" }, "Image": {}, "Button": {} },
            { "name": "Close", "Rect": { "anchor": "top-right", "at": [-500, -140], "size": [80, 80] },
              "Image": {}, "Button": {} }
          ] },
        { "name": "Reports", "include": "LevelEditor/Shell/Reports" }
      ] })");
    SceneObject& screen = Show("ReportsOverAPopUp");
    const Rect whole = screen.GetRectTransform().WorldBounds();
    const Rect close = screen.Find("PopUp/Close")->GetRectTransform().WorldBounds();
    SceneObject& panel = *screen.Find("Reports");
    const auto rows = [&] {
        std::optional<Rect> bounds;
        for (SceneObject* row : panel.Children())
            if (row->ActiveSelf())
                bounds = bounds ? bounds->Union(row->GetRectTransform().WorldBounds())
                                : row->GetRectTransform().WorldBounds();
        return bounds.value_or(Rect{});
    };
    const auto report = [&] {
        Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Publish", "No store"));
        run.RunFor(0.1);
    };

    report();
    ASSERT_FALSE(rows().IsEmpty());
    EXPECT_FALSE(rows().Overlaps(close)) << "the close button stays in sight";
    EXPECT_EQ(rows().Intersection(whole), rows()) << "on the screen";

    screen.Find("PopUp")->SetActive(false);
    run.RunFor(3.5);
    report();
    EXPECT_TRUE(rows().Overlaps(close)) << "where the scene put it, with no pop-up in the way";
}

TEST_F(EditorTest, TheConfirmationAnswersEachQuestionOnce) {
    auto& popUp = Show("LevelEditor/Shell/ConfirmationPopUp").RequireComponent<UIConfirmationPopUpView>();
    run.RunFor(0.1);
    EXPECT_FALSE(popUp.Object().ActiveSelf());
    struct Heard : Tracked {
        std::vector<std::string> lines;
    } heard;
    Context().Signals().Get<ConfirmationReceivedSignal>().AddListener(
        &heard, [&](const std::string& reason, bool yes) { heard.lines.push_back(reason + (yes ? " yes" : " no")); });
    Context().Raise<RequestConfirmationSignal>(std::string(CommonConfirmationReasons::RemoveLevelFromBlockReason));
    EXPECT_TRUE(popUp.Object().ActiveSelf());
    EXPECT_EQ(popUp.Object().FindDescendant("Body")->RequireComponent<Text>().GetText(),
              CommonConfirmationReasons::RemoveLevelFromBlockReason);
    // A second question declines the first.
    Context().Raise<RequestConfirmationSignal>(std::string(CommonConfirmationReasons::CreateNewLevelsBlockReason));
    popUp.Confirm();
    popUp.Confirm();
    run.RunFor(0.5);
    EXPECT_FALSE(popUp.Object().ActiveSelf());
    Context().Raise<RequestConfirmationSignal>(std::string("Own question?"));
    popUp.Object().FindDescendant("Cancel")->RequireComponent<Button>().onClick.Invoke();
    EXPECT_THAT(heard.lines, ElementsAre("Do you really want to remove this level? no",
                                         "Do you really want to create new level? yes", "Own question? no"));
}

}  // namespace
}  // namespace hv::editor::test
