#include <gmock/gmock.h>

#include "editor/base/ConfirmationPopUp.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/OperationViews.hpp"
#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/Panels.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/base/widgets/ViewUtils.hpp"
#include "editor/common/EditorTypes.hpp"
#include "platform/core/Math.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/editor/composition/EditorFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

struct PoolItem final : EditorView {
    static void Describe(Fields<PoolItem>& f) { f.Base<EditorView>(); }

protected:
    bool ExpectsMediator() const override { return false; }
};
HV_COMPONENT(PoolItem, "EditorPoolTestItem");
using Item = PoolItem;

class PoolTest : public testing::Test {
protected:
    ViewPoolFactory& MakePool(int count, bool withStorage) {
        SceneObject& root = SceneObject::Create("Pool");
        root.SetActive(false);
        content = &SceneObject::Create("Content", &root);
        if (withStorage) storage = &SceneObject::Create("Storage", &root);
        auto& pool = root.AddComponent<ViewPoolFactory>();
        ReadInto(Value::ParseJson(
                     fmt::format(R"({{"prefab": {{"EditorPoolTestItem": {{}}}}, "count": {}, "content": "Content"{}}})",
                                 count, withStorage ? R"(, "poolStorage": "Storage")" : "")),
                 pool, {.origin = &root});
        root.SetActive(true);
        return pool;
    }

    hv::test::TestRun run;
    SceneObject* content = nullptr;
    SceneObject* storage = nullptr;
};

TEST_F(PoolTest, APoolMadeInAdvanceIsUsedBeforeAnythingIsMade) {
    ViewPoolFactory& pool = MakePool(5, false);
    EXPECT_EQ(pool.ParkedCount(), 5);
    EXPECT_EQ(content->ChildCount(), 5);
    Item* first = pool.Get<Item>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_EQ(content->ChildCount(), 5);
    EXPECT_EQ(pool.ParkedCount(), 4);
    EXPECT_EQ(first->Object().SiblingIndex(), 0);
}

TEST_F(PoolTest, ReleasingParksOnceAndOnlyWhatThePoolGaveOut) {
    ViewPoolFactory& pool = MakePool(0, true);
    Item* item = pool.Get<Item>();
    Item* second = pool.Get<Item>();
    ASSERT_TRUE(item && second);
    EXPECT_EQ(item->Object().Parent(), content);
    pool.Release(*item);
    pool.Release(*item);
    EXPECT_EQ(pool.ParkedCount(), 1);
    EXPECT_EQ(item->Object().Parent(), storage);
    EXPECT_FALSE(item->Object().ActiveSelf());
    SceneObject& stranger = SceneObject::Create("Stranger", content);
    pool.Release(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());

    // All at once they stay where they are; one by one they go to the storage.
    pool.ReleaseAllInstances();
    EXPECT_EQ(second->Object().Parent(), content);
    EXPECT_EQ(pool.Get<Item>(), item);
    EXPECT_EQ(item->Object().Parent(), content);
}

TEST(ViewUtilsTest, ColoursNumbersAndPercentages) {
    EXPECT_EQ(ViewUtils::ConvertElementColorToVantor(ElementColor::Rnd), Color::White());
    EXPECT_EQ(ViewUtils::ConvertElementColorToVantor(ElementColor::Blue), Color::FromRgb(0x3A88FF));
    EXPECT_EQ(ViewUtils::ParseHexColor("#E51C23"), Color::FromRgb(0xE51C23));
    EXPECT_EQ(ViewUtils::ParseHexColor("red"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ViewUtils::ParseInt(""), 0);
    EXPECT_EQ(ViewUtils::ParseInt("-12"), -12);
    EXPECT_EQ(ViewUtils::ParseInt("12a"), 0);
    EXPECT_EQ(ViewUtils::FormatPercentage(35), "35%");
    EXPECT_EQ(FormatProgress(50), "50");
    EXPECT_EQ(FormatProgress(12.5f), "12.5");
}

TEST(SelectableTest, AHoldIsToldOnceAndTheReleaseStillClicks) {
    hv::test::TestRun run;
    auto& view = SceneObject::Create("Button").AddComponent<HUDSelectableView>();
    struct Heard : Tracked {
        std::vector<std::string> lines;
    } heard;
    view.SelectSignal.Add(&heard, [&](HUDSelectableView&) { heard.lines.push_back("select"); });
    view.OnHoldSignal.Add(&heard, [&](HUDSelectableView&) { heard.lines.push_back("hold"); });
    view.OnPointerDown({});
    run.RunFor(2.2);
    view.OnPointerUp({});
    view.OnPointerClick({});
    EXPECT_THAT(heard.lines, ElementsAre("hold", "select"));
}

TEST(SlidableTest, ShowingDuringAHideLeavesItsCompletionPending) {
    hv::test::TestRun run;
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetActive(false);
    SceneObject& content = SceneObject::Create("Content", &panel);
    auto& view = panel.AddComponent<HUDSlidableView>();
    ReadInto(Value::ParseJson(R"({"content": "Content"})"), view, {.origin = &panel});
    panel.SetActive(true);
    EXPECT_TRUE(view.IsVisible());
    view.Hide(false);
    EXPECT_FALSE(content.ActiveSelf());  // without an animator the hide ends at once
    view.Show(true);
    EXPECT_TRUE(content.ActiveSelf());
    view.OnAnimationComplete();
    EXPECT_TRUE(content.ActiveSelf());
}

// Panels that take each other's place never lie on top of one another; a pop-up that asks over them (a
// confirmation) stays, and so do the panels of another parent.
TEST(PopUpTest, ShowingAPanelHidesTheSiblingPanelsItReplacesAndNothingElse) {
    hv::test::TestRun run;
    SceneObject& overlays = SceneObject::Create("Overlays");
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    const auto make = [](const char* name, SceneObject& parent, bool animated, bool replaces) -> UIPopUpView& {
        SceneObject& object = SceneObject::Create(name, &parent);
        UIPopUpView& view = animated ? static_cast<UIPopUpView&>(object.AddComponent<UIAnimatedPopUpView>())
                                     : object.AddComponent<UIPopUpView>();
        ReadInto(Value::ParseJson(fmt::format(R"({{"replacesOthers": {}}})", replaces)), view, {.origin = &object});
        object.SetActive(false);
        return view;
    };
    UIPopUpView& settings = make("Settings", overlays, true, true);
    UIPopUpView& tools = make("Tools", overlays, false, true);
    UIPopUpView& list = make("List", overlays, true, true);
    UIPopUpView& question = make("Question", overlays, false, false);
    UIPopUpView& other = make("Other", elsewhere, false, true);
    const auto shown = [&] {
        std::string names;
        for (UIPopUpView* view : {&settings, &tools, &list, &question, &other})
            if (view->Object().ActiveSelf()) names += view->Object().Name() + " ";
        return names;
    };

    other.Show();
    settings.Show();
    EXPECT_EQ(shown(), "Settings Other ");
    tools.Show();
    EXPECT_EQ(shown(), "Tools Other ");
    list.Show();
    question.Show();
    EXPECT_EQ(shown(), "List Question Other ");
    // Showing the one on screen again keeps it.
    list.Show();
    EXPECT_EQ(shown(), "List Question Other ");
    settings.Show();
    EXPECT_EQ(shown(), "Settings Question Other ");
}

// --- The overlay, the reports and the confirmation, as the editor shows them ---------------------------------------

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

namespace hv::editor::test {
namespace {

TEST(LockTest, AClickSwitchesTheSpriteBeforeTellingTheNewState) {
    hv::test::TestRun run;
    SceneObject& object = SceneObject::Create("Lock");
    object.SetActive(false);
    object.AddComponent<Image>();
    auto& lock = object.AddComponent<HUDLockView>();
    ReadInto(
        Value::ParseJson(R"({"lockSprite": "editor/lock", "unlockSprite": "editor/unlock", "enabledByDefault": true})"),
        lock, {.origin = &object});
    object.SetActive(true);
    EXPECT_TRUE(lock.Enabled());
    struct Heard : Tracked {
        std::vector<std::string> lines;
    } heard;
    lock.StateChangedSignal.Add(&heard, [&](bool locked) {
        heard.lines.push_back(std::string(locked ? "locked " : "open ") +
                              std::string(object.RequireComponent<Image>().GetSprite().Name()));
    });
    lock.OnPointerClick({});
    lock.OnPointerClick({});
    EXPECT_THAT(heard.lines, ElementsAre("open editor/unlock", "locked editor/lock"));
}

TEST(PropertyToggleTest, ValuesSetByTheProgramAreNotToldAndAnInactiveToggleListensOnlyOnceEnabled) {
    hv::test::TestRun run;
    SceneObject& object = SceneObject::Create("Property");
    SceneObject::Create("Title", &object).AddComponent<Text>();
    auto& toggle = SceneObject::Create("Toggle", &object).AddComponent<Toggle>();
    auto& view = object.AddComponent<PropertyToggleView>();
    struct Heard : Tracked {
        std::vector<std::string> lines;
    } heard;
    view.ChangeSignal.Add(&heard,
                          [&](const std::string& id, bool on) { heard.lines.push_back(id + (on ? " on" : " off")); });
    view.UpdateView("Goals", true);
    EXPECT_TRUE(toggle.IsOn());
    object.SetActive(false);
    view.UpdateValue(false);
    toggle.SetIsOn(true);
    object.SetActive(true);
    toggle.SetIsOn(false);
    EXPECT_THAT(heard.lines, ElementsAre("Goals off"));
}

}  // namespace
}  // namespace hv::editor::test

namespace hv::editor::test {
namespace {

TEST(DraggableContainerTest, ContainersOfOneNameShareTheirPlaceAndALockedOneStays) {
    hv::test::TestRun run;
    StoredSettings::DeleteKey("EditorToolsBox");
    const auto make = [] {
        SceneObject& object = SceneObject::Create("EditorToolsBox");
        object.SetActive(false);
        SceneObject& lockObject = SceneObject::Create("Lock", &object);
        lockObject.AddComponent<Image>();
        lockObject.AddComponent<HUDLockView>();
        auto& container = object.AddComponent<HUDDraggableContainerView>();
        object.SetActive(true);
        return &container;
    };
    HUDDraggableContainerView& first = *make();
    first.Object().SetPosition(Vec3(10, 10, 0));
    first.OnBeginDrag({.position = {20, 20}});
    first.OnDrag({.position = {120, 70}});
    first.OnEndDrag({.position = {120, 70}});
    EXPECT_EQ(Vec2(first.Object().Position()), Vec2(110, 60));

    HUDDraggableContainerView& second = *make();
    EXPECT_EQ(Vec2(second.Object().Position()), Vec2(110, 60));
    second.Object().FindDescendant("Lock")->RequireComponent<HUDLockView>().OnPointerClick({});
    second.OnBeginDrag({.position = {110, 60}});
    second.OnDrag({.position = {300, 300}});
    second.OnEndDrag({.position = {300, 300}});
    EXPECT_EQ(Vec2(second.Object().Position()), Vec2(110, 60));
}

}  // namespace
}  // namespace hv::editor::test
