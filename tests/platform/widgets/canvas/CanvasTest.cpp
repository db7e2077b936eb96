/*
 * Builds small canvases from JSON, then compares where things are placed, what colour is drawn and
 * which object a point hits. Points and areas given to the TestCanvas helpers are measured from
 * the screen centre with y upwards, and Area reports screen pixels. Drawing and hit testing are
 * probed at the same points, so a sorting or masking rule that reaches one but not the other shows
 * up as a mismatch.
 */
#include "platform/widgets/canvas/Canvas.hpp"

#include <gtest/gtest.h>

#include "platform/core/Application.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv {
namespace {

using test::TestCanvas;

// The smaller of the two ratios to 1080x1920 sets the scale, so the canvas never gets smaller than
// that. For 1536x2048 the ratios are 1.42 and 1.07; dividing by 1.07 gives 1440x1920.
TEST(Canvas, TheReferenceSizeFitsAnyScreen) {
    TestCanvas ui(R"({"name": "Safe", "SafeArea": {}})");
    const struct {
        Vec2i screen;
        Vec2 canvas;
    } cases[] = {{{540, 960}, {1080, 1920}}, {{1080, 2400}, {1080, 2400}}, {{1536, 2048}, {1440, 1920}}};
    for (const auto& [screen, canvas] : cases) {
        Screen::SetSize(screen);
        Screen::SetSafeInsets(80, 20);
        ui.run.Step();
        EXPECT_EQ(glm::round(ui.Node(".").GetRectTransform().Size()), canvas);
        EXPECT_EQ(ui.Area("."), Rect::FromCenter(Vec2(0), screen));
        // Insets are screen pixels: 80 off one end and 20 off the other take 100 from the height
        // and move the centre by (20 - 80) / 2 = -30.
        EXPECT_EQ(ui.Area("Safe"), Rect::FromCenter({0, -30}, screen - Vec2i(0, 100)));
    }
}

TEST(Canvas, OneThatWasMadeAloneGetsItsOwnPlacementBackUnderAnother) {
    TestCanvas ui("");
    SceneObject& popup =
        Template::FromJson(R"({"name": "Popup", "Rect": {"at": [0, 100], "size": [200, 40]}, "Canvas": {}})")
            .Instantiate();
    popup.SetParent(&ui.Node("."), Keep::Local);
    ui.run.Step();
    EXPECT_EQ(ui.Area("Popup"), (Rect{-100, 80, 200, 40}));
}

// The mask's scale of -1 turns Red from x 50..150 to -150..-50, and the mask cuts it at -100: -75
// hits, -125 and 75 do not. Flat comes last, so it would lie in front, but a rect scaled to
// nothing must neither catch points nor upset the search.
TEST(Canvas, DrawingAndHitTestingAgreeOnOrderMasksAndMirroring) {
    TestCanvas ui(R"(
        {"name": "Mask", "Rect": {"size": [200, 200]}, "scale": [-1, 1], "RectMask": {}, "children": [
            {"name": "Red", "Rect": {"at": [100, 0]}, "Image": {"color": "#ff0000"}},
            {"name": "Lifted", "Rect": {"at": [0, 100]}, "Canvas": {"order": 1}, "Image": {"color": "#00ff00"}}]},
        {"name": "Blue", "Rect": {"at": [0, 100], "size": [60, 60]}, "Image": {"color": "#0000ff"}},
        {"name": "Flat", "Rect": {}, "scale": 0, "Image": {}})");
    const std::initializer_list<Vec2i> points = {{-75, 0}, {-125, 0}, {75, 0}, {0, 100}, {40, 125}};
    const auto hits = [&] {
        std::string names;
        for (const Vec2i point : points) names += ui.HitAt(point) + ",";
        return names;
    };
    EXPECT_EQ(hits(), "Red,,,Blue,,");
    EXPECT_EQ(ui.ColorsAt(points), "rkkbk");

    // With its own sorting, order 1 puts Lifted in front of Blue and frees it from the mask, so it
    // now also shows at (40, 125), above the mask's top edge at 100.
    ui.Get<Canvas>("Lifted").SetOverrideSorting(true);
    EXPECT_EQ(hits(), "Red,,,Lifted,Lifted,");
    EXPECT_EQ(ui.ColorsAt(points), "rkkgg");
    // RaycastAll takes raw screen pixels, here 90 above the middle of a 1080x1920 screen, where
    // Lifted and Blue overlap.
    EXPECT_EQ(EventSystem::RaycastAll({540, 1050}).size(), 2u);

    ui.Get<Canvas>("Lifted").raycasts = false;
    EXPECT_EQ(hits(), "Red,,,Blue,,");
}

TEST(Canvas, ANestedCanvasThatTakesAPlaceOfItsOwnStaysInFrontOfWhatHoldsIt) {
    // A window with a row that lifts itself, a window over part of it, and a backdrop that keeps behind its own
    // window's content by an order of its layer.
    TestCanvas ui(R"(
        {"name": "Window", "Rect": {"size": [400, 400]}, "Canvas": {"overrideSorting": true,
          "sortingLayer": "UI_WINDOWS", "order": 5}, "Image": {"color": "#0000ff"}, "children": [
            {"name": "Row", "Rect": {"size": [200, 100]}, "Canvas": {}, "Image": {"color": "#ff0000"}}]},
        {"name": "Cover", "Rect": {"at": [100, 0], "size": [100, 100]}, "Canvas": {"overrideSorting": true,
          "sortingLayer": "UI_WINDOWS", "order": 6}, "Image": {"color": "#00ff00"}},
        {"name": "Popup", "Rect": {"at": [0, 400], "size": [100, 100]}, "Canvas": {"overrideSorting": true,
          "sortingLayer": "UI_POPUP"}, "Image": {}, "children": [
            {"name": "Backdrop", "Rect": {"size": [300, 100]}, "Canvas": {"overrideSorting": true,
              "sortingLayer": "UI_POPUP", "order": -10}, "Image": {"color": "#00ff00"}}]})");
    const std::initializer_list<Vec2i> points = {{0, 0}, {125, 0}, {0, 400}, {125, 400}};
    EXPECT_EQ(ui.ColorsAt(points), "rgwg");
    EXPECT_EQ(ui.HitAt({0, 0}), "Row");

    // Row names no layer or order, yet must not drop behind Window when it starts sorting for
    // itself. Its right edge is at 100, so the point at 125 compares Cover with Window, not with
    // Row.
    ui.Get<Canvas>("Row").SetOverrideSorting(true);
    EXPECT_EQ(ui.ColorsAt(points), "rgwg");
    EXPECT_EQ(ui.HitAt({0, 0}), "Row");
    EXPECT_EQ(ui.HitAt({125, 0}), "Cover");
}

TEST(Canvas, GroupsReachIntoNestedCanvasesUnlessTheyAreIgnored) {
    TestCanvas ui(R"({"name": "Outer", "Rect": {}, "CanvasGroup": {"alpha": 0, "blocksRaycasts": false}, "children": [
        {"name": "Inner", "Rect": {}, "Canvas": {"overrideSorting": true}, "Image": {}, "CanvasGroup": {}}]})");
    EXPECT_EQ(ui.HitAt({0, 0}), "");
    EXPECT_EQ(ui.ColorsAt({{0, 0}}), "k");

    // Until now Outer's alpha and blocked raycasts reached Inner, although Inner sorts on its own
    // and has a group too.
    ui.Get<CanvasGroup>("Inner").ignoreParents = true;
    EXPECT_EQ(ui.HitAt({0, 0}), "Inner");
    EXPECT_EQ(ui.ColorsAt({{0, 0}}), "w");
}

}  // namespace
}  // namespace hv
