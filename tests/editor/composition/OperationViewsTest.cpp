/*
 * Shows the overlay, the reports panel and the confirmation from their templates and drives them
 * with the context's signals, as the editor's commands would. Time passes only where a test runs
 * it forward, so the waits are chosen to fall between the moments at which something appears or
 * goes. Reports are raised as signals and looked at as rows of the panel, by their bounds on the
 * screen as well as by their number.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/base/Confirmation.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/composition/ConfirmationPopUp.hpp"
#include "editor/composition/OperationViews.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/support/ReportChecks.hpp"

// The overlay, the reports and the confirmation, as the editor shows them.

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

TEST(OperationViewsTest, TheOverlayWritesAShareOfTheWorkAsShortAsItCan) {
    // A whole share is written without a decimal point, and 12.5 keeps its fraction.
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
    // Progress told after the completion must not hold the overlay open: the title still becomes
    // "Completed", and the overlay then hides.
    Context().Raise<ContiniousOperationProgressChangedSignal>("Load Meta", 12.5f);
    run.RunFor(0.5);
    EXPECT_EQ(overlay.Title(), "Completed");
    run.RunFor(0.5);
    EXPECT_FALSE(overlay.IsVisible());
    EXPECT_FALSE(overlay.IsAnimating());

    // A second operation must find the overlay ready again after it has hidden, with nothing left
    // of the first completion.
    Context().Raise<ContiniousOperationStartedSignal>();
    run.RunFor(0.3);
    Context().Raise<ContiniousOperationProgressChangedSignal>("Creating Level", 50);
    // The share goes on a line of its own below the name of the step.
    EXPECT_EQ(overlay.Title(), "Creating Level\n50%");
}

// The overlay's panel is a shade image: showing it must bring up the whole panel, and leave the shade as it is.
TEST_F(EditorTest, TheOverlayCanBeSeenWhileItHoldsTheEditor) {
    SceneObject& overlay = Show("LevelEditor/Shell/Overlay");
    SceneObject& panel = *overlay.FindDescendant("Panel");
    // Read before anything is shown, as the measure for both later checks. Two opacities are at
    // work: the group's, which brings the whole panel up, and the image's own, which makes the
    // shade. Fading the image instead would lose the shade's strength.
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

/// The reports panel over a screen of the editor's canvas, as the editor's root has it; the template's name.
std::string ReportsOnAScreen() {
    // Stored as a template under a name, so that Show can load it like one of the editor's own.
    // The panel keeps the name "Reports", by which the tests find it below the screen.
    Resources::Put(ResourceKind::Template, "ReportsOnAScreen", R"({
      "Rect": { "size": [1920, 1080] }, "Canvas": {}, "CanvasScaler": { "reference": [1920, 1080], "readableFontSize": 14 },
      "children": [ { "name": "Reports", "include": "LevelEditor/Shell/Reports" } ] })");
    return "ReportsOnAScreen";
}

// Numbers the lines from 1 and puts no break after the last: a count of 2 with "Refusal {}" gives
// "Refusal 1", a line break and "Refusal 2". The line is a format string known only at run time,
// hence fmt::runtime, and a literal brace in it would have to be doubled.
std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "\n" : "") + fmt::format(fmt::runtime(line), i);
    return text;
}

// A report of two refusals, each of which wraps, between two short ones: each is as tall as it says.
TEST_F(EditorTest, AReportFitsWhatItSaysAndReportsStackWithoutCoveringEachOther) {
    SceneObject& panel = *Show(ReportsOnAScreen()).Find("Reports");
    const Rect screen = panel.Parent()->GetRectTransform().WorldBounds();
    const auto report = [&](const std::string& description, const std::string& result) {
        Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, description, result));
    };
    report("Publish", "Level 3: There is no any active goals!");
    report("Publish Levels", Lines(2,
                                   "\"Linear/Json/level_{}.json\" on the store was not taken, and the device keeps "
                                   "its own: it is no level the game can read (Goals: a value is required)"));
    report("Publish", "Level 4: There is no any active goals!");
    run.RunFor(0.1);
    // Asserted rather than expected, because the rows are indexed below.
    ASSERT_EQ(ShownRows(panel).size(), 3u);
    ExpectReportsFit(panel, screen);
    const std::vector<SceneObject*> rows = ShownRows(panel);
    // The middle row holds two refusals that wrap, so it must be more than twice as tall as the
    // first, whose result is one short sentence.
    EXPECT_GT(rows[1]->GetRectTransform().WorldBounds().height, 2 * rows[0]->GetRectTransform().WorldBounds().height)
        << "the two refusals take the lines they need";
}

// Reports that the screen cannot hold all at once wait below the screen's edge, out of sight, until the first have
// gone; each then stays its full time, from when it shows. One that the panel cannot hold even alone shows alone.
TEST_F(EditorTest, ReportsThatDoNotFitWaitAndEachStaysItsFullTime) {
    SceneObject& panel = *Show(ReportsOnAScreen()).Find("Reports");
    auto& reports = panel.RequireComponent<OperationReportsView>();
    const Rect screen = panel.Parent()->GetRectTransform().WorldBounds();
    for (int i = 1; i <= 8; ++i) {
        Context().Raise<ReportOperationSignal>(OperationReport(
            OperationResultStatus::Failed, fmt::format("Report {}", i),
            Lines(3, "Line {} of a report that takes the whole width of the panel and wraps onto the next")));
    }
    // Sixty lines are more than the panel can hold, so this one tests the report that has to be
    // shown alone, shrunk and cut.
    Context().Raise<ReportOperationSignal>(
        OperationReport(OperationResultStatus::Failed, "Report 9", Lines(60, "Refusal {}")));
    EXPECT_GT(reports.ShownCount(), 1);
    // None of the nine may be lost: a report that is not on the screen must be waiting.
    EXPECT_EQ(reports.ShownCount() + reports.WaitingCount(), 9);

    // For each title, the time of the first and of the last frame in which its row was seen.
    std::map<std::string, std::pair<double, double>> shown;
    // Goes on until nothing is shown or waiting, but for at most 1800 frames, which is 30 seconds
    // at 60 a second, so that a report that never leaves cannot hang the test.
    for (int frame = 0; frame < 60 * 30 && (reports.ShownCount() > 0 || reports.WaitingCount() > 0); ++frame) {
        ExpectReportsFit(panel, screen);
        for (SceneObject* row : ShownRows(panel)) {
            const std::string title = row->FindDescendant("Description")->RequireComponent<Text>().GetText();
            // try_emplace writes both times when a title is first seen and afterwards returns the
            // entry as it stands, so the first time is kept while the last moves on with each
            // frame.
            auto& [first, last] = shown.try_emplace(title, Time::Now(), Time::Now()).first->second;
            last = Time::Now();
            if (title != "Report 9") continue;
            EXPECT_EQ(ShownRows(panel).size(), 1u) << "shown alone";
            auto& text = row->FindDescendant("Result")->RequireComponent<Text>();
            EXPECT_LT(text.Block().FittedFontSize(), text.Style().fontSize) << "shrunk";
            EXPECT_THAT(text.GetText(), testing::EndsWith(" more lines")) << "and cut, saying so";
        }
        // The same failure would otherwise be repeated in each of the frames that follow.
        if (HasFailure()) break;
        run.RunFor(1.0 / 60);
    }
    EXPECT_EQ(shown.size(), 9u);
    for (const auto& [title, times] : shown) {
        // A report stays three seconds. It is sampled once a frame, so the measured span can fall
        // a frame short, about 2.98, and the bounds leave room for that. Time spent waiting does
        // not count, as the span begins when the row shows.
        EXPECT_GE(times.second - times.first, 2.95) << title;
        EXPECT_LE(times.second - times.first, 3.1) << title;
    }
    EXPECT_EQ(reports.WaitingCount(), 0);
}

TEST_F(EditorTest, FailedReportsPopUpForThreeSecondsAndStoredOnesShowWhenThePanelComes) {
    // Raised before there is a panel; it is kept in the model and shows once the panel comes.
    Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Success, "Save level", "Saved"));
    auto& panel = Show(ReportsOnAScreen()).Find("Reports")->RequireComponent<OperationReportsView>();
    EXPECT_EQ(panel.ShownCount(), 1);
    Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Success, "Save level", "Saved"));
    // A success raised while the panel is there does not pop up, so the count stays at 1. The
    // failure below does, and makes it 2.
    EXPECT_EQ(panel.ShownCount(), 1);
    run.RunFor(1);
    Context().Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Save level", "Disk full"));
    EXPECT_EQ(panel.ShownCount(), 2);
    // Now 3.5 seconds after the panel came: the stored report has had its three seconds, while the
    // failure, raised at 1, stays until 4. One second later that has gone too.
    run.RunFor(2.5);
    EXPECT_EQ(panel.ShownCount(), 1);
    run.RunFor(1);
    EXPECT_EQ(panel.ShownCount(), 0);
    // Leaving the screen does not take a report out of the model: the success that never popped up
    // is there as well.
    EXPECT_EQ(Context().Reports().size(), 3u);
}

// A failed report that would stand over a button of an open pop-up goes to a corner of the screen where it covers
// none (the pop-up's shade aside, which fills it); once the pop-up has gone, reports stand where the scene put them.
TEST_F(EditorTest, AReportStandsClearOfTheButtonsOfAnOpenPopUp) {
    // The pop-up is open from the start. Its shade is a button too and fills the screen, so if it
    // counted as one to keep clear of, no corner would be left. The close button is placed where
    // the reports stand when nothing is in their way, which the last check confirms.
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
    // Measured while the pop-up is open and kept as a value, for use after it has been switched
    // off.
    const Rect close = screen.Find("PopUp/Close")->GetRectTransform().WorldBounds();
    SceneObject& panel = *screen.Find("Reports");
    // The rectangle around the active rows, or an empty one when none is shown.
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
    // An empty rectangle overlaps nothing, so without a row on the screen the next check would
    // pass and prove nothing.
    ASSERT_FALSE(rows().IsEmpty());
    EXPECT_FALSE(rows().Overlaps(close)) << "the close button stays in sight";
    // The part of the rows that lies on the screen equals the whole of them, so nothing sticks
    // out.
    EXPECT_EQ(rows().Intersection(whole), rows()) << "on the screen";

    screen.Find("PopUp")->SetActive(false);
    // Longer than the three seconds of the first report, so the rows measured next belong to the
    // second one alone.
    run.RunFor(3.5);
    report();
    // Also shows that the first check meant something: left to the scene, a report does cover the
    // button.
    EXPECT_TRUE(rows().Overlaps(close)) << "where the scene put it, with no pop-up in the way";
}

// Three questions are asked and three answers heard. The reason raised with a request is both the
// text shown in the body and what the answer carries back, so a listener can tell which question
// was answered.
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
    // A second tap while the pop-up is closing must not answer again, hence the single "yes" in
    // the list.
    popUp.Confirm();
    run.RunFor(0.5);
    EXPECT_FALSE(popUp.Object().ActiveSelf());
    // A text that is none of the common reasons is asked in the same way, and its cancel button
    // answers "no".
    Context().Raise<RequestConfirmationSignal>(std::string("Own question?"));
    popUp.Object().FindDescendant("Cancel")->RequireComponent<Button>().onClick.Invoke();
    EXPECT_THAT(heard.lines, ElementsAre("Do you really want to remove this level? no",
                                         "Do you really want to create new level? yes", "Own question? no"));
}

}  // namespace
}  // namespace hv::editor::test
