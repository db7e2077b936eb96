/*
 * Drives the editor's widgets directly, with no editor context behind them. The tests build small
 * scenes in code, read a component's settings from JSON where it needs some, call its pointer
 * handlers or methods by hand, and then look at the scene or at what was signalled. Where settings
 * must be there when a component wakes, its object stays inactive until they have been read.
 * Listeners derive from Tracked and write lines into a list, so one comparison checks the order
 * and the number of the signals as well as their content.
 */
#include <gmock/gmock.h>

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/Panels.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/base/widgets/ViewUtils.hpp"
#include "editor/common/EditorTypes.hpp"
#include "platform/core/Math.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

struct PoolItem final : EditorView {
    static void Describe(Fields<PoolItem>& f) { f.Base<EditorView>(); }

protected:
    // These tests have no context that could give the item a mediator, so it must say that it
    // expects none.
    bool ExpectsMediator() const override { return false; }
};
// MakePool's JSON names its prefab's component by this registered name, so the two strings must
// stay the same.
HV_COMPONENT(PoolItem, "EditorPoolTestItem");
using Item = PoolItem;

class PoolTest : public testing::Test {
protected:
    // Builds a pool whose items live under "Content" and, with storage, are parked under
    // "Storage". The count is how many items the pool makes in advance. Both children are created
    // before the JSON is read, since it refers to them by name.
    ViewPoolFactory& MakePool(int count, bool withStorage) {
        SceneObject& root = SceneObject::Create("Pool");
        // The pool must not wake before its prefab, count and content are set, so the root is
        // switched on again only after ReadInto.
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
    // Stays null unless MakePool was asked for a storage; the scene owns the object, not the
    // fixture.
    SceneObject* storage = nullptr;
};

// Five items are parked under the content at first. Taking one leaves the content with five
// children and the pool with four parked, which shows that a parked item was switched on and no
// sixth was made.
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
    // Releasing an item twice must not park it twice, or two later calls of Get could hand out the
    // same object.
    pool.Release(*item);
    EXPECT_EQ(pool.ParkedCount(), 1);
    EXPECT_EQ(item->Object().Parent(), storage);
    EXPECT_FALSE(item->Object().ActiveSelf());
    SceneObject& stranger = SceneObject::Create("Stranger", content);
    // An object that the pool did not give out is left alone: it stays active, and is not parked.
    pool.Release(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());

    // All at once they stay where they are; one by one they go to the storage.
    pool.ReleaseAllInstances();
    EXPECT_EQ(second->Object().Parent(), content);
    // What was parked first comes out first. The item was released before the second one, so Get
    // returns it and moves it from the storage back to the content.
    EXPECT_EQ(pool.Get<Item>(), item);
    EXPECT_EQ(item->Object().Parent(), content);
}

TEST(ViewUtilsTest, ColoursNumbersAndPercentages) {
    EXPECT_EQ(ViewUtils::ConvertElementColorToVantor(ElementColor::Rnd), Color::White());
    EXPECT_EQ(ViewUtils::ConvertElementColorToVantor(ElementColor::Blue), Color::FromRgb(0x3A88FF));
    EXPECT_EQ(ViewUtils::ParseHexColor("#E51C23"), Color::FromRgb(0xE51C23));
    // Text that is no hex colour gives a fully transparent black rather than an error.
    EXPECT_EQ(ViewUtils::ParseHexColor("red"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ViewUtils::ParseInt(""), 0);
    EXPECT_EQ(ViewUtils::ParseInt("-12"), -12);
    // Trailing letters spoil the whole number: "12a" gives 0, not 12. A caller therefore cannot
    // tell refused text from a typed "0".
    EXPECT_EQ(ViewUtils::ParseInt("12a"), 0);
    EXPECT_EQ(ViewUtils::FormatPercentage(35), "35%");
}

// The handlers are called in the order of a real press: down, a wait, up, click. The wait is long
// enough for the hold to be signalled, and the single "hold" line shows that it is not repeated
// while the pointer stays down.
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
    // Stands for a completion that arrives late, after the view was shown again. It must not
    // switch off the content that Show has just brought back.
    view.OnAnimationComplete();
    EXPECT_TRUE(content.ActiveSelf());
}

// Panels that take each other's place never lie on top of one another; a pop-up that asks over them (a
// confirmation) stays, and so do the panels of another parent.
TEST(PopUpTest, ShowingAPanelHidesTheSiblingPanelsItReplacesAndNothingElse) {
    hv::test::TestRun run;
    SceneObject& overlays = SceneObject::Create("Overlays");
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    // Makes a pop-up that starts inactive. The last argument decides whether showing it hides its
    // siblings, and the animated flag picks the derived class, so that both kinds are seen to
    // replace one another.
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
    // Lists the active pop-ups in the fixed order of the array, not in the order they were shown,
    // with a space after each name. That is why "Other" comes last although it is shown first.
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
    // The list has replaced the tools. The question replaces nothing, so the list stays beneath
    // it.
    EXPECT_EQ(shown(), "List Question Other ");
    // Showing the one on screen again keeps it.
    list.Show();
    EXPECT_EQ(shown(), "List Question Other ");
    settings.Show();
    EXPECT_EQ(shown(), "Settings Question Other ");
}

}  // namespace
}  // namespace hv::editor::test

namespace hv::editor::test {
namespace {

// The lock starts locked by its settings, so the first click opens it and the second locks it
// again.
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
    // The sprite is read while the signal is being told. Were the signal raised before the sprite
    // changed, the first line would be "open editor/lock".
    lock.StateChangedSignal.Add(&heard, [&](bool locked) {
        heard.lines.push_back(std::string(locked ? "locked " : "open ") +
                              std::string(object.RequireComponent<Image>().GetSprite().Name()));
    });
    lock.OnPointerClick({});
    lock.OnPointerClick({});
    EXPECT_THAT(heard.lines, ElementsAre("open editor/unlock", "locked editor/lock"));
}

// Of the four changes made here one is heard. UpdateView and UpdateValue come from the program,
// and the first SetIsOn happens while the view is inactive and not listening.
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
    // Leaves the toggle on, so that switching it off after the view is active again is a real
    // change that can be signalled.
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
    // The place is kept in the stored settings under the object's name. A value left there by an
    // earlier test would move the first container before it is dragged.
    StoredSettings::DeleteKey("EditorToolsBox");
    // The object is inactive until it is complete, so the container wakes with its lock already
    // below it.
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
    // The pointer takes hold 10 to the right of and 10 above the container's position and keeps
    // that distance: dragged to (120, 70), it brings the container to (110, 60).
    first.OnBeginDrag({.position = {20, 20}});
    first.OnDrag({.position = {120, 70}});
    first.OnEndDrag({.position = {120, 70}});
    EXPECT_EQ(Vec2(first.Object().Position()), Vec2(110, 60));

    // Made while the first still exists, so the place must have been stored by the end of the drag
    // and not when the container is destroyed.
    HUDDraggableContainerView& second = *make();
    EXPECT_EQ(Vec2(second.Object().Position()), Vec2(110, 60));
    // The lock starts open, as the first container's drag has shown, so one click locks it.
    // Without that, the drag below would end at (300, 300).
    second.Object().FindDescendant("Lock")->RequireComponent<HUDLockView>().OnPointerClick({});
    second.OnBeginDrag({.position = {110, 60}});
    second.OnDrag({.position = {300, 300}});
    second.OnEndDrag({.position = {300, 300}});
    EXPECT_EQ(Vec2(second.Object().Position()), Vec2(110, 60));
}

}  // namespace
}  // namespace hv::editor::test
