/*
 * Checks that a list stretches down to the foot of a hidden button and returns to its authored
 * rect once the button shows. Edges are compared in world space, since list and button hang from
 * different anchors.
 */
#include "events/leaderboard/ListOverButton.hpp"

#include <gtest/gtest.h>

#include "platform/scene/RectTransform.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::events {
namespace {

TEST(ListOverButton, AListReachesOverTheHiddenButtonsPlaceAndGivesItBackWhenItShows) {
    // A window scaled as in its opening, with a list anchored to its top and a button to its foot.
    test::TestCanvas ui(R"(
        {"name": "Window", "Rect": {"size": [800, 1600]}, "scale": [0.5, 0.5, 1], "children": [
            {"name": "List", "Rect": {"anchor": "top", "at": [0, -700], "size": [700, 1000]}},
            {"name": "Button", "Rect": {"anchor": "bottom", "at": [0, 100], "size": [400, 150]}}]})");
    SceneObject& list = ui.Node("Window/List");
    SceneObject& button = ui.Node("Window/Button");
    // Taken before the first fit, as the later fits change the rect.
    const Rect authored = list.GetRectTransform().LocalRect();
    const Vec2 top = list.GetRectTransform().OffsetMax();
    ListOverButton fit;

    // The window's scale makes 200 local units 100 outside it, so a world distance used
    // unconverted as an offset would miss the edge.
    fit.Fit(&list, &button, false);
    EXPECT_FLOAT_EQ(list.GetRectTransform().WorldBounds().Min().y, button.GetRectTransform().WorldBounds().Min().y);
    EXPECT_EQ(list.GetRectTransform().OffsetMax(), top) << "its top stays";

    fit.Fit(&list, &button, false);
    EXPECT_FLOAT_EQ(list.GetRectTransform().WorldBounds().Min().y, button.GetRectTransform().WorldBounds().Min().y)
        << "fitting again changes nothing";

    // Two fits came before, so the second must not have replaced the remembered rect with the
    // stretched one.
    fit.Fit(&list, &button, true);
    EXPECT_EQ(list.GetRectTransform().LocalRect(), authored);
}

}  // namespace
}  // namespace hv::events
