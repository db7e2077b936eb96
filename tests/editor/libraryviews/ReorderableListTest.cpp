/*
 * Drags elements between reorderable lists on a test canvas and checks the notices the lists send
 * and the order they end up with. The layout is built as JSON text from fixed sizes, so the
 * pointer positions in the tests can be worked out from it. A journal turns the four kinds of
 * notice into lines of text in the order of their arrival.
 */
#include <gmock/gmock.h>

#include "editor/libraryviews/ReorderableNestedList.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

// The height is the same for each element, which is what lets a test aim at one by its y position.
std::string Element(const char* name) {
    return std::string(R"({ "name": ")") + name +
           R"(", "Rect": { "size": [400, 100] }, "Image": {}, "LayoutElement": { "height": 100 } })";
}

/// Two lists side by side, each of three elements a hundred high from the top: "Levels" of the empty category, and
/// "Others" of another.
std::string Lists() {
    std::string json;
    for (const auto& [name, x, category, items] : {std::tuple{"Levels", -300, "", std::vector{"A", "B", "C"}},
                                                   std::tuple{"Others", 300, "Other", std::vector{"X", "Y", "Z"}}}) {
        // The comma goes before the second list, not after the first, so the text has none left
        // over at its end. With a width of 400 around x -300 and 300, the lists leave a gap from
        // -100 to 100.
        json += std::string(json.empty() ? "" : ",") + R"({ "name": ")" + name + R"(", "Rect": { "at": [)" +
                std::to_string(x) + R"(, 0], "size": [400, 600] }, "Image": {},
              "UIReorderableNestedListView": { "contentLayout": "Content", "category": ")" +
                category + R"(" },
              "children": [ { "name": "Content", "Rect": { "anchor": "fill" },
                              "VerticalLayout": { "align": "Top", "childWidth": "Fill" }, "children": [)";
        for (size_t index = 0; index < items.size(); ++index) json += (index ? "," : "") + Element(items[index]);
        json += "] } ] }";
    }
    return json;
}

struct Journal : Tracked {
    std::vector<std::string> lines;
    void Listen(UIReorderableNestedListView& list) {
        const auto note = [this](const char* what) {
            // The handler keeps the word as a bare pointer, which holds because string literals
            // are passed in. Both the element and the target list may be absent from a notice, so
            // both are checked before their names are read.
            return [this, what](const ReorderableListEventStruct& event) {
                lines.push_back(
                    std::string(what) + " " + (event.SourceObject ? event.SourceObject->Name() : "?") + " from " +
                    std::to_string(event.FromIndex) + " to " +
                    (event.ToList ? event.ToList->Object().Name() + " " + std::to_string(event.ToIndex) : "none"));
            };
        };
        list.OnElementRemoved.Add(this, note("removed"));
        list.OnElementGrabbed.Add(this, note("grabbed"));
        list.OnElementDropped.Add(this, note("dropped"));
        list.OnElementAdded.Add(this, note("added"));
    }
};

std::vector<std::string> Order(const SceneObject& content) {
    std::vector<std::string> names;
    for (const SceneObject* child : content.Children()) names.push_back(child->Name());
    return names;
}

TEST(ReorderableListTest, AnElementDraggedToTheTopIsDroppedThereWithEveryNotice) {
    test::TestCanvas canvas(Lists());
    // Lets time pass before the press, so that the layouts have put the elements in their places.
    canvas.run.RunFor(0.1);
    Journal journal;
    journal.Listen(canvas.Get<UIReorderableNestedListView>("Levels"));
    // The list reaches from y 300 down to -300 and its elements are 100 high: A lies around 250, B
    // around 150 and C around 50. The press takes C, and 290 is in the upper half of A's place,
    // hence index 0.
    canvas.Press({-300, 50});
    canvas.MoveTo({-300, 150}, 3);
    canvas.MoveTo({-300, 290}, 5);
    canvas.Release();
    canvas.run.RunFor(0.1);
    // The first two notices come before a target is known and say none. The old index 2 stays in
    // each of the four, although the element ends at 0.
    EXPECT_THAT(journal.lines, ElementsAre("removed C from 2 to none", "grabbed C from 2 to none",
                                           "dropped C from 2 to Levels 0", "added C from 2 to Levels 0"));
    EXPECT_THAT(Order(canvas.Node("Levels/Content")), ElementsAre("C", "A", "B"));
}

TEST(ReorderableListTest, AnElementDroppedOnAListOfAnotherCategoryGoesBack) {
    test::TestCanvas canvas(Lists());
    canvas.run.RunFor(0.1);
    Journal journal;
    journal.Listen(canvas.Get<UIReorderableNestedListView>("Levels"));
    canvas.Press({-300, 150});
    // First into the gap between the lists, then onto the middle element of Others.
    canvas.MoveTo({0, 150}, 3);
    canvas.MoveTo({300, 150}, 5);
    canvas.Release();
    canvas.run.RunFor(0.1);
    ASSERT_FALSE(journal.lines.empty());
    // Going back is announced like a drop at home: B is added to its own list, at the index it
    // came from.
    EXPECT_EQ(journal.lines.back(), "added B from 1 to Levels 1");
    EXPECT_THAT(Order(canvas.Node("Levels/Content")), ElementsAre("A", "B", "C"));
    EXPECT_THAT(Order(canvas.Node("Others/Content")), ElementsAre("X", "Y", "Z"));
}

TEST(ReorderableListTest, AListThatCannotTakeDropsWithoutAGraphicSaysSo) {
    // Has to stand before the canvas, since the message is logged while the list comes up. Unlike
    // the lists above, Bare has no Image.
    test::ExpectLoggedError error("for the list [Bare] to be droppable");
    test::TestCanvas canvas(
        R"({ "name": "Bare", "Rect": {}, "UIReorderableNestedListView": { "contentLayout": "Content" },
                                 "children": [ { "name": "Content", "Rect": {}, "VerticalLayout": {} } ] })");
    EXPECT_FALSE(canvas.Get<UIReorderableNestedListView>("Bare").IsReady());
}

}  // namespace
}  // namespace hv::editor
