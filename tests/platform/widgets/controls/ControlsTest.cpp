/*
 * Drives the controls through simulated touches, keys and wheel turns, and checks their values,
 * the order of their callbacks and the resulting rectangles. Many expectations rest on simple
 * geometry: a Rect without a size is 100x100, and positions are measured from the middle of the
 * parent unless anchors say otherwise. Time matters as well, since press effects, glides and
 * springs need frames to run before the result is read. The two screen structs hold setups that
 * several tests share.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/input/Input.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/controls/Dropdown.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv {
namespace {

using test::TestCanvas;
using testing::ElementsAre;

// After 0.2 seconds the right edge must have drawn in from 200 to somewhere between 170 and 195.
// The hit area keeps its full size, or a press near the edge would lose its button just by
// shrinking it. Off has its image on a child, so the grey has to reach down to children.
TEST(Control, IsDrawnSmallerWhilePressedAndGreyWhenDisabled) {
    TestCanvas ui(R"(
        {"name": "Go", "Rect": {"size": [400, 400]}, "Image": {"color": "#ff0000"}, "Button": {}},
        {"name": "Off", "Rect": {"at": [0, 500]}, "Button": {"interactable": false},
         "children": [{"Rect": {}, "Image": {"color": "#ff0000"}}]})");
    ui.Press({195, 0});
    ui.run.RunFor(0.2);
    EXPECT_EQ(ui.ColorsAt({{195, 0}, {170, 0}, {0, 500}}), "kr~");
    EXPECT_EQ(ui.HitAt({195, 0}), "Go");
    ui.Release();
    ui.run.RunFor(0.5);
    EXPECT_EQ(ui.ColorsAt({{195, 0}, {205, 0}}), "rk");
}

TEST(Toggle, InAGroupTheOldOneReportsOffFirstAndOneStaysOn) {
    TestCanvas ui(R"({"name": "Tabs", "Rect": {}, "ToggleGroup": {}, "children": [
        {"name": "A", "Rect": {"at": [-100, 0]}, "Toggle": {"group": "..", "isOn": true}},
        {"name": "B", "Rect": {"at": [100, 0]}, "Toggle": {"group": "..", "on": "Tick"},
         "children": [{"name": "Tick"}]}]})");
    std::string log;
    for (const char* name : {"A", "B"})
        ui.Get<Toggle>(name).onValueChanged.Add([&log, name](bool on) { log += fmt::format("{}{:d} ", name, on); });
    EXPECT_FALSE(ui.Node("Tick").ActiveSelf());

    ui.Tap({100, 0});
    // A second tap on the toggle that is on changes nothing and reports nothing, because the group
    // does not yet allow it to be switched off.
    ui.Tap({100, 0});
    EXPECT_EQ(log, "A0 B1 ");
    EXPECT_TRUE(ui.Node("Tick").ActiveSelf());

    // The silent setter still keeps the group's rule: B goes off, but neither toggle adds to the
    // log.
    ui.Get<Toggle>("A").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(ui.Get<Toggle>("B").IsOn());
    ui.Get<ToggleGroup>("Tabs").allowSwitchOff = true;
    ui.Tap({-100, 0});
    EXPECT_EQ(log, "A0 B1 A0 ");
    EXPECT_FALSE(ui.Get<ToggleGroup>("Tabs").AnyToggleOn());
}

// The track runs from -200 to 200 for values 10 to 50, so ten pixels make one unit. A tap at 102
// gives 10 + 302 / 10 = 40.2, rounded to 40, and the fill covers 30 / 40 of 400, which is 300.
TEST(Slider, FollowsThePointerInItsDirectionAndRange) {
    TestCanvas ui(R"({"name": "Volume", "Rect": {"size": [400, 60]},
        "Slider": {"handle": "Handle", "fill": "Fill", "min": 10, "max": 50, "wholeNumbers": true}, "children": [
            {"name": "Fill", "Rect": {"anchor": "fill"}}, {"name": "Handle", "Rect": {}}]})");
    Slider& slider = ui.Get<Slider>("Volume");
    EXPECT_EQ(slider.GetValue(), 10);
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    ui.Tap({102, 0});
    EXPECT_EQ(ui.Area("Fill"), (Rect{-200, -30, 300, 60}));
    // The handle now spans 50 to 150, so this press grabs it 30 right of its centre without a
    // jump. Moving to 30 puts the centre at 0, value 30; the 300 upwards does not count, and -500
    // stops at the minimum.
    ui.Press({130, 0});
    ui.MoveTo({30, 300});
    ui.MoveTo({-500, 0});
    ui.Release();
    slider.SetDirection(SlideDirection::RightToLeft);
    // From right to left the distance counts from 200, so 100 means 10 + 100 / 10 = 20. Turning
    // the direction itself reported no value.
    ui.Tap({100, 0});
    EXPECT_THAT(values, ElementsAre(40, 30, 10, 20));
    EXPECT_EQ(ui.Area("Handle").Center(), Vec2(100, 0));
}

/// A view of 400 on rows of 2000 in all, with a bar at its right.
struct ListScreen : TestCanvas {
    ListScreen()
        : TestCanvas(R"({"name": "List", "Rect": {"size": [400, 400]},
              "ScrollView": {"content": "Rows", "verticalBar": "Bar"}, "children": [
              {"name": "Rows", "Rect": {"anchor": "fill-top", "pivot": [0.5, 1], "size": [0, 2000]}, "children": [
                  {"name": "Middle", "Rect": {}}]},
              {"name": "Bar", "Rect": {"at": [250, 0], "size": [40, 400]},
               "Scrollbar": {"handle": "Thumb", "direction": "BottomToTop"},
               "children": [{"name": "Thumb", "Rect": {"anchor": "fill"}}]}]})") {}

    // How far the top of the rows has moved above the top of the view, which lies at 200: 0 at the
    // start, 2000 - 400 = 1600 at the end, negative when pulled past the start.
    float Scrolled() const { return Area("Rows").Max().y - 200; }

    // Set once the base constructor has built the canvas, so the lookup finds the list.
    ScrollView& list = Get<ScrollView>("List");
};

TEST(ScrollView, FollowsADragAndGlidesOnlyAfterAFling) {
    ListScreen ui;
    ui.Press({0, -100});
    ui.MoveTo({50, 100}, 10);
    // Holding still before the release lets the drag's speed die away, so the list stays exactly
    // 200 up. The 50 sideways is ignored, as this list scrolls vertically.
    ui.run.RunFor(0.5);
    ui.Release();
    ui.run.RunFor(1);
    EXPECT_EQ(ui.Area("Rows"), (Rect{-200, -1600, 400, 2000}));

    ui.Press({0, -100});
    ui.MoveTo({0, 100}, 10);
    ui.Release();
    ui.run.RunFor(5);
    // The second drag alone ends at 200 + 200 = 400; anything further comes from the glide.
    EXPECT_GT(ui.Scrolled(), 800);
    EXPECT_FALSE(ui.list.IsMoving());
}

TEST(ScrollView, ResistsPastItsEndsAndSpringsBackUnlessClamped) {
    for (const bool elastic : {true, false}) {
        ListScreen ui;
        ui.list.elastic = elastic;
        ui.Press({0, 150});
        ui.MoveTo({0, -150}, 10);
        // The pull is 300 past the start. An elastic list follows with growing resistance and
        // shows about 117 of it; a clamped one does not move.
        EXPECT_NEAR(ui.Scrolled(), elastic ? -117 : 0, 1);
        ui.Release();
        ui.run.RunFor(1.5);
        EXPECT_EQ(ui.Scrolled(), 0);

        // Fast enough to run into the end in either mode. After two seconds the list must rest
        // exactly there, with no overshoot left.
        ui.list.velocity = {0, 20000};
        ui.run.RunFor(2);
        EXPECT_EQ(ui.Scrolled(), 1600);
        EXPECT_FALSE(ui.list.IsMoving());
    }
}

TEST(ScrollView, PositionWheelAndBarAgree) {
    ListScreen ui;
    // Starts outside the 0 to 1 range of positions, so a callback that never came cannot pass for
    // a result.
    float reported = -1;
    ui.list.onValueChanged.Add([&](Vec2 position) { reported = position.y; });
    EXPECT_EQ(ui.list.VerticalPosition(), 1);
    // The view shows 400 of 2000, so the thumb takes a fifth of the bar, 80. Position 1 is the
    // top, which puts it at 120 to 200.
    EXPECT_EQ(ui.Area("Thumb"), (Rect{230, 120, 40, 80}));

    ui.list.ScrollToCenter(ui.Node("Middle").GetRectTransform());
    ui.run.Step();
    EXPECT_EQ(ui.Area("Middle").Center(), Vec2(0));
    EXPECT_EQ(reported, 0.5f);

    // The thumb has 400 - 80 = 320 of free track for 1600 of scrolling, five to one. Dragging it
    // 80 down moves the list by 400, from 800 to 1200.
    ui.Press({250, 20});
    ui.MoveTo({250, -60}, 3);
    ui.Release();
    EXPECT_EQ(ui.Scrolled(), 1200);

    // The wheel acts on what is under the pointer, so the pointer has to leave the bar for the
    // list first. The turn asks for more than the 400 that remain and stops at the end.
    ui.MoveTo({0, 0});
    InputFeed::Wheel({0, -50});
    ui.run.RunFor(1);
    EXPECT_EQ(ui.Scrolled(), 1600);
}

TEST(ScrollView, ASidewaysListLeavesUprightDragsToTheOneAroundIt) {
    TestCanvas ui(R"({"name": "Page", "Rect": {"size": [400, 400]}, "ScrollView": {"content": "Tall"}, "children": [
        {"name": "Tall", "Rect": {"size": [400, 2000]}, "children": [
            {"name": "Strip", "Rect": {"size": [400, 300]},
             "ScrollView": {"content": "Wide", "horizontal": true, "vertical": false},
             "children": [{"name": "Wide", "Rect": {"size": [2000, 300]}}]}]}]})");
    // The first drag is mostly sideways and moves Wide by 100 in x, dropping the 10 upwards. The
    // second is mostly upright, so Page takes it and carries the strip up by 60. The half second
    // of holding keeps either from gliding on.
    for (const Vec2 to : {Vec2(100, 10), Vec2(10, 60)}) {
        ui.Press({0, 0});
        ui.MoveTo(to);
        ui.run.RunFor(0.5);
        ui.Release();
    }
    EXPECT_EQ(ui.Area("Wide").Center(), Vec2(100, 60));
}

// The extra fields go in front of "label", so a non-empty string must end with a comma. The tap in
// the constructor gives the field focus; without it, typed text would not reach it.
struct FieldScreen : TestCanvas {
    explicit FieldScreen(std::string_view fields = {})
        : TestCanvas(fmt::format(R"({{"name": "Field", "Rect": {{"size": [400, 200]}},
              "InputField": {{{} "label": "Label", "placeholder": "Hint"}}, "children": [{{"name": "Hint"}},
              {{"name": "Label", "Rect": {{"anchor": "fill"}}, "Text": {{"align": "Left"}}}}]}})",
                                 fields)) {
        Tap({0, 0});
    }

    // Feeds the text first and the keys after it, then runs one step that handles them together.
    void Type(std::string text, std::initializer_list<Key> thenKeys = {}) {
        InputFeed::Text(std::move(text));
        for (const Key key : thenKeys) InputFeed::KeyDown(key);
        run.Step();
    }

    InputField& field = Get<InputField>("Field");
};

// A single-line field drops line breaks and tabs, and markup is shown as typed. The limit counts
// characters, not bytes: three Cyrillic letters pass although they take six bytes in UTF-8.
// Integer accepts a minus only at the front, and a password shows one dot per character.
TEST(InputField, FiltersLimitsAndMasksWhatIsTyped) {
    const struct {
        const char* fields;
        const char* typed;
        const char* text;
        const char* shown;
    } cases[] = {
        {"", "<b>a\n\tb", "<b>ab", "<b>ab"},
        {R"("multiLine": true,)", "a\nb", "a\nb", "a\nb"},
        {R"("limit": 3,)", "Лиса", "Лис", "Лис"},
        {R"("filter": "Digits",)", "-1a2", "12", "12"},
        {R"("filter": "Integer",)", "--1-2", "-12", "-12"},
        {R"("password": true,)", "ключ", "ключ", "••••"},
    };
    for (const auto& [fields, typed, text, shown] : cases) {
        FieldScreen ui(fields);
        ui.Type(typed);
        EXPECT_EQ(ui.field.GetText(), text);
        EXPECT_EQ(ui.field.Label().Block().PlainText(), shown);
        EXPECT_FALSE(ui.Node("Hint").ActiveSelf());
    }
}

TEST(InputField, EditsAtTheCaretAndPastesThroughTheValidator) {
    FieldScreen ui;
    // Backspace removes the emoji as one character, Left steps before the x, and the next
    // Backspace takes the a. This leaves "fx" with the caret between, so the o makes "fox".
    ui.Type("fax🦊", {Key::Backspace, Key::Left, Key::Backspace});
    ui.Type("o", {Key::SelectAll, Key::Copy, Key::End});
    // Returning 0 drops a character; others go in as returned. The pasted "fox" loses its o and
    // becomes "FX", as subtracting 32 makes an ASCII letter upper case.
    ui.field.validator = [](const std::string&, int, char32_t c) -> char32_t { return c == U'o' ? 0 : c - 32; };
    ui.Type("", {Key::Paste});
    EXPECT_EQ(ui.field.GetText(), "foxFX");
    ui.Tap({-198, 0});
    ui.Type("", {Key::Delete});
    EXPECT_EQ(ui.field.GetText(), "oxFX");

    ui.field.SetPassword(true);
    // Cutting from a password field empties it but must not put the secret on the clipboard, which
    // keeps the earlier copy.
    ui.Type("", {Key::SelectAll, Key::Cut});
    EXPECT_EQ(Keyboard::Clipboard(), "fox");
    EXPECT_TRUE(ui.Node("Hint").ActiveSelf());
}

TEST(InputField, KeepsTheCaretOfALongTextInView) {
    FieldScreen ui;
    ui.Type(std::string(60, 'm'));
    Text& label = ui.field.Label();
    // The caret after the last letter sits at the right edge of the field, 400 / 2 = 200 from its
    // centre.
    EXPECT_NEAR(label.Block().CursorRect(60).x + label.scroll.value().x, 200, 1);
    ui.Type("", {Key::Home});
    EXPECT_NEAR(label.scroll.value().x, 0, 1);
}

TEST(InputField, ReportsRealChangesAndEachEndOfEditingOnce) {
    FieldScreen ui;
    std::vector<std::string> log;
    // Setting text from inside the callback reports again, as "a" becomes "A". The nested call
    // then sets the same "A", which is no change, and that ends the recursion.
    ui.field.onValueChanged.Add([&](const std::string& text) {
        log.push_back("change " + text);
        ui.field.SetText(text == "a" ? "A" : text);
    });
    ui.field.onSubmit.Add([&](const std::string& text) { log.push_back("submit " + text); });
    ui.field.onEndEdit.Add([&](const std::string& text) { log.push_back("end " + text); });
    EXPECT_TRUE(Keyboard::IsVisible());

    ui.Type("a", {Key::Left, Key::Enter});
    // Enter has ended the editing, so this text goes nowhere. The tap outside later ends the
    // second round without a submit.
    ui.Type("lost");
    ui.field.Focus();
    ui.Tap({0, 500});
    EXPECT_THAT(log, ElementsAre("change a", "change A", "submit A", "end A", "end A"));

    ui.field.Focus();
    // Destroying a field while it has focus must also put the keyboard away. The field reference
    // is dead from here on.
    ui.Node("Field").DestroyImmediate();
    EXPECT_FALSE(Keyboard::IsVisible());
}

// The list opens around the screen centre with its three items at y 100, 0 and -100. Cover is a
// later sibling over the same spot, so tapping "Three" works only if the open list is lifted above
// it.
TEST(Dropdown, OpensAboveEverythingAndClosesOnAChoiceOrATapOutside) {
    TestCanvas ui(R"(
        {"name": "Pick", "Rect": {"at": [0, 300]},
         "Dropdown": {"caption": "Caption", "list": "List", "item": "Item", "options": ["One", "Two", "Three"]},
         "children": [{"name": "Caption", "Text": {}},
            {"name": "List", "active": false, "Rect": {"at": [0, -300]}, "VerticalLayout": {}, "children": [
                {"name": "Item", "Rect": {}, "Toggle": {}, "children": [{"Text": {}}]}]}]},
        {"name": "Cover", "Rect": {"size": [400, 400]}, "Image": {}})");
    Dropdown& dropdown = ui.Get<Dropdown>("Pick");
    std::vector<int> chosen;
    dropdown.onValueChanged.Add([&](int index) {
        chosen.push_back(index);
        dropdown.SetValue(index);
    });

    // Choosing index 2 twice reports once, since the second choice changes nothing; the last tap
    // misses the list and just closes it.
    for (const Vec2 second : {Vec2(0, -100), Vec2(0, -100), Vec2(400, 0)}) {
        ui.Tap({0, 300});
        EXPECT_TRUE(dropdown.IsOpen());
        ui.Tap(second);
        EXPECT_FALSE(dropdown.IsOpen());
    }
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(ui.Get<Text>("Caption").GetText(), "Three");
    EXPECT_EQ(ui.HitAt({0, -100}), "Cover");

    // The chosen index 2 no longer exists in the shorter list, so the caption has to move to an
    // option that does.
    dropdown.SetOptions({"Only"});
    EXPECT_EQ(ui.Get<Text>("Caption").GetText(), "Only");
}

}  // namespace
}  // namespace hv
