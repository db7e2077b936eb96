/*
 * Drives scrolling lists and an object pool on small canvases, running frames after a change and
 * then reading back positions, alpha, scale and callbacks. The fixture tests share one kind of
 * scroll view, to which rows are added at run time, and try shadows and row animators on it. The
 * last two tests build canvases of their own and check that objects are reused instead of created
 * again.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "ui/lists/RecyclingLists.hpp"
#include "ui/lists/ScrollItemAnimators.hpp"
#include "ui/pools/ComponentFactories.hpp"

namespace hv::ui {
namespace {

using Row = AbstractUIScrollItemView;

/// A list 400 high of rows 100 high, with a shadow 50 high at each edge.
struct List : testing::Test, Tracked {
    // Runs frames after adding, so that the layout and the fitted height of the content can take
    // in the new rows before a test scrolls. Calls add up: 1 row and then 9 more make 10.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) rows.push_back(&NewRow(canvas.Node("Content")));
        canvas.run.RunFrames(2);
    }

    // The parent is free to choose: ordinary rows go under the content and scroll with it, while
    // the pinned copy goes under the list itself.
    static Row& NewRow(SceneObject& parent) {
        Resources::Put(ResourceKind::Template, "Row", R"({"Rect": {"size": [400, 100]}, "CanvasGroup": {},
            "Canvas": {"order": 5}, "AbstractUIScrollItemView": {}})");
        return Template::Load("Row").Instantiate(&parent).RequireComponent<Row>();
    }

    ScrollView& Scroll() const { return canvas.Get<ScrollView>("List"); }
    float Shadow(std::string_view edge) const { return canvas.Get<Image>(edge).Alpha(); }

    // The content hangs from the top edge with its pivot at its own top and takes its height from
    // its rows, so it grows downwards and the first row stays at the top when the list is scrolled
    // to 1.
    test::TestCanvas canvas{R"({"name": "List", "Rect": {"size": [400, 400]},
        "ScrollView": {"content": "Content"},
        "ScrollRectShadowHandler": {"topShadow": "Top", "bottomShadow": "Bottom"},
        "children": [
          {"name": "Content", "Rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 0]},
           "VerticalLayout": {}, "ContentSizeFitter": {"height": true}},
          {"name": "Top", "Rect": {"anchor": "top", "size": [400, 50]}, "Image": {}},
          {"name": "Bottom", "Rect": {"anchor": "bottom", "size": [400, 50]}, "Image": {}}]})"};
    std::vector<Row*> rows;
};

TEST_F(List, EdgeShadowsFollowTheOverflow) {
    AddRows(5);
    // Five rows are 500 high in a view of 400, so 100 overflow. At 0.75 a quarter of that, 25, is
    // hidden above, which is half of the 50 high shadow and gives 0.5; the 75 hidden below exceed
    // the shadow's height, so its alpha stops at 1.
    const struct {
        float position, top, bottom;
    } cases[] = {{0.75f, 0.5f, 1}, {1, 0, 1}, {0, 1, 0}};
    for (const auto& [position, top, bottom] : cases) {
        Scroll().SetVerticalPosition(position);
        canvas.run.RunFrames(2);
        EXPECT_NEAR(Shadow("Top"), top, 0.01) << position;
        EXPECT_NEAR(Shadow("Bottom"), bottom, 0.01) << position;
    }
}

TEST_F(List, ARowThatRisesIsLiftedCarriedAndPutDown) {
    AddRows(1);
    UIScrollItemViewChangePositionAnimator animator(Scroll(), {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, 8);
    EXPECT_EQ(animator.GetScrollIndex(0), 1) << "a list of one row is at its top";
    AddRows(9);

    int place = 0;
    bool isDone = false;
    Row& row = *rows[2];
    // Places count from 1: the row at index 2 already stands at its new place 3, and the row at
    // index 6 stands at the old place 7. The animation carries the first from place 7 up to place
    // 3.
    animator.Configure(*rows[6], row, 7, 3, {this, [&](Row&, int now) { place = now; }},
                       {this, [&] { isDone = true; }});
    // Configure itself reports the old place, before Start has been called.
    EXPECT_EQ(place, 7);
    animator.Start();
    // Waits for the lift, which raises the row's sorting, so that the times below count from there
    // and not from Start.
    ASSERT_TRUE(canvas.run.RunUntil([&] { return row.OverrideSorting(); }, 2));
    EXPECT_FLOAT_EQ(row.Object().LocalScale().x, 1.025f);
    canvas.run.RunFor(0.32);
    // Four places in 0.64 s make 0.16 s a place, so after 0.32 s the row is about two places up,
    // near 5. The tolerance accepts 4 or 5, as the exact frame of the change may vary.
    EXPECT_NEAR(place, 4.5, 0.5) << "half of the 0.64 s";
    canvas.run.RunFor(0.34);
    // 0.32 + 0.34 = 0.66 s is just past the 0.64 s of the carrying, so the last place is reached,
    // but completion has not been reported yet.
    EXPECT_EQ(place, 3);
    EXPECT_FALSE(isDone);

    // Disposing before the end must still report completion and put back the row's scale and
    // sorting, or the row would stay enlarged above its neighbours.
    animator.Dispose();
    EXPECT_TRUE(isDone);
    EXPECT_FLOAT_EQ(row.Object().LocalScale().x, 1);
    EXPECT_FALSE(row.OverrideSorting());
}

TEST_F(List, AListThatStandsAtTheOldPlaceStillTakesItsApproachBeforeTheLift) {
    AddRows(10);
    UIScrollItemViewChangePositionAnimator animator(Scroll(), {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, 8);
    Row& row = *rows[2];
    bool isDone = false;
    animator.Configure(*rows[6], row, 7, 3, {this, [](Row&, int) {}}, {this, [&] { isDone = true; }});
    // Scrolls to the row at the old place before the start, so that the animator finds the list
    // already where it would have to begin.
    Scroll().SetVerticalPosition(animator.GetScrollIndex(rows[6]->Object().SiblingIndex()));
    animator.Start();
    // 0.45 s falls short of the 0.2 + 0.3 = 0.5 s that come before the lift; the further 0.2 s
    // make 0.65 s, by which time the row has begun to grow.
    canvas.run.RunFor(0.45);
    EXPECT_FLOAT_EQ(row.Object().LocalScale().x, 1) << "0.2 s of approach to place 3 and 0.3 s of rest come first";
    canvas.run.RunFor(0.2);
    EXPECT_GT(row.Object().LocalScale().x, 1);
    animator.Dispose();
    EXPECT_TRUE(isDone);
}

TEST_F(List, ACopyOfARowThatHasScrolledAwayIsPinnedToTheEdge) {
    AddRows(10);
    Row& real = *rows[1];
    // A child of the list and not of its content, so scrolling the content does not carry the copy
    // along.
    Row& copy = NewRow(canvas.Node("List"));
    UIScrollItemViewAnchoredAnimator animator(Scroll(), canvas.Get<RectTransform>("Top"),
                                              canvas.Get<RectTransform>("Bottom"));
    animator.RegisterCallbacks({this, [&] { return &copy; }}, {}, {});
    animator.SetRealView(real);
    // The animator is ticked by hand before each step. Several rounds give the scroll and the copy
    // time to settle before anything is read.
    const auto scrollTo = [&](float position) {
        Scroll().SetVerticalPosition(position);
        for (int frame = 0; frame < 9; ++frame) {
            animator.OnTick();
            canvas.run.Step();
        }
    };
    scrollTo(1);
    // Ten rows are 1000 high, so going from 1 to 0 moves the content up by 600. The real row, 100
    // to 200 below the content's top, then lies above the view, and the copy stands in for it at
    // the top edge.
    scrollTo(0);
    EXPECT_EQ(real.Alpha(), 0);
    EXPECT_EQ(copy.Alpha(), 1);
    EXPECT_NEAR(copy.Object().Position().y, canvas.Node("Top").Position().y, 0.001);

    // Going back must undo the swap, so that the real row and its copy are never left visible
    // together.
    scrollTo(1);
    EXPECT_EQ(real.Alpha(), 1);
    EXPECT_EQ(copy.Alpha(), 0);
}

struct NumberedRow final : Component, IDynamicScrollItem {
    // Not a valid row number, so an item that no UpdateItem call has filled can be told from row
    // 0.
    int number = -1;
};

// Lends row objects to the list and takes them back. An object is either in the spare list or out
// on loan, and the counter of made objects rises only when a row is asked for while none is spare,
// which lets the test measure reuse.
struct NumberStore final : IComponentStore {
    int ChildCount() const override { return count; }
    void UpdateItem(int row, IDynamicScrollItem& item) override { static_cast<NumberedRow&>(item).number = row; }
    void ReleasePrefab(SceneObject& item) override { spare.push_back(&item); }
    float ItemHeight(int) const override { return 100; }

    RectTransform& GetPrefab(int) override {
        // With nothing spare, a new object is put on the spare list first, so both cases go on to
        // take the last one from there.
        if (spare.empty()) {
            spare.push_back(&Template::Load("kit/Picture").Instantiate());
            spare.back()->AddComponent<NumberedRow>();
            ++made;
        }
        SceneObject& object = *spare.back();
        spare.pop_back();
        return object.RequireComponent<RectTransform>();
    }

    int count = 0;
    int made = 0;
    std::vector<SceneObject*> spare;
};

TEST(RecyclingList, ShowsAThousandRowsWithAHandfulOfObjects) {
    test::TestCanvas canvas(
        R"({"name": "List", "Rect": {"size": [400, 400]}, "DynamicFlexibleScroll": {"content": "Content"},
                                "children": [{"name": "Content", "Rect": {}}]})");
    auto& list = canvas.Get<DynamicFlexibleScroll>("List");
    NumberStore store;
    list.SetStorage(&store);
    // The store still reports no rows, so the list must cope with an empty store.
    EXPECT_EQ(list.TotalContentHeight(), 0);

    store.count = 1000;
    // The list is told to refill after the store's count has changed.
    list.RefillCells();
    canvas.run.RunFrames(2);
    EXPECT_TRUE(list.IsOnItemStart());
    // Scrolls by way of the middle, so that rows are released and requested again before the end
    // at position 0 is reached.
    for (const float position : {0.5f, 0.f}) {
        list.SetVerticalPosition(position);
        canvas.run.RunFrames(2);
    }
    EXPECT_TRUE(list.IsOnItemEnd());
    // A row out of view has no item, hence null for the first row while the last one is on screen.
    EXPECT_EQ(list.GetItem(0), nullptr);
    ASSERT_NE(list.GetItem(999), nullptr);
    EXPECT_EQ(static_cast<NumberedRow*>(list.GetItem(999))->number, 999);
    // A view 400 high shows 4 rows of 100, or 5 when the outer ones are cut off. The limit of 6
    // leaves one to spare, far from the 1000 rows in the store.
    EXPECT_LE(store.made, 6);
}

TEST(PooledList, RefillsWithoutNewCopies) {
    test::TestCanvas canvas(R"({"name": "List", "Rect": {}, "MultiComponentPoolFactory": {"components": [
        {"Id": "row", "Prototype": "kit/Picture"}, {"Id": "head", "Prototype": "kit/Picture"}]}})");
    auto& pool = canvas.Get<MultiComponentPoolFactory>("List");
    // Takes one head and two rows. Comparing sets of pointers ignores the order in which the pool
    // hands its objects out, and a size of 3 proves that no object was given out twice.
    const auto fill = [&] { return std::set{pool.Get<Image>("head"), pool.Get<Image>("row"), pool.Get<Image>("row")}; };
    const auto first = fill();
    EXPECT_EQ(first.size(), 3u);
    pool.ReleaseAllInstances();
    EXPECT_EQ(fill(), first);
    EXPECT_EQ(pool.Get<Image>("unknown"), nullptr);
}

}  // namespace
}  // namespace hv::ui
