/*
 * Draws small scenes and compares single pixels or counts of a colour with what the rules of
 * drawing demand. Most tests build a Stage, add blocks, masks or cameras, call Shoot and then read
 * the picture, often changing one thing and shooting again. One world unit is one pixel there, and
 * y grows upwards from the bottom left. The last two tests draw nothing and need only a TestRun:
 * they check the errors of templates and the arithmetic of a camera.
 */
#include "platform/core/Application.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/Stage.hpp"

namespace hv::test {
namespace {

using testing::HasSubstr;

constexpr Rect Everything{0, 0, 64, 64};
constexpr Rect LeftHalf{0, 0, 32, 64};

/// Red and green above, blue and white below.
Bitmap Quarters(int side) {
    // Bitmap rows count from the top, so y 0 is the upper half. White is what the three pastes
    // leave over; with an odd side it would also get the last column and row.
    const int half = side / 2;
    Bitmap bitmap(side, side, White);
    bitmap.Paste(Bitmap(half, half, Red), 0, 0);
    bitmap.Paste(Bitmap(half, half, Green), half, 0);
    bitmap.Paste(Bitmap(half, half, Blue), 0, half);
    return bitmap;
}

// Adds a mask that lets through exactly the given area: one white texel is stretched to the area's
// size and placed by its centre. With a parent that has a SortingGroup, the mask belongs to that
// group.
SpriteMask& AddMask(const Rect& area, SceneObject* parent = nullptr) {
    auto& mask = SceneObject::Create("Mask", parent).AddComponent<SpriteMask>();
    mask.sprite = Stage::SpriteOf(Bitmap(1, 1, White));
    mask.size = area.Size();
    mask.Object().SetPosition(area.Center());
    return mask;
}

// Lets a test issue painter calls directly from a function. The function runs at each Draw, so
// whatever it captures by reference must outlive the last frame.
class Painting final : public Renderer {
public:
    explicit Painting(std::function<void(Painter&)> paint) : _paint(std::move(paint)) {}
    void Draw(Painter& painter) override { _paint(painter); }

private:
    std::function<void(Painter&)> _paint;
};

TEST(Drawing, ASpriteFromResourcesStandsUprightOnItsPivotAndFlipsAboutIt) {
    Stage stage;
    Bitmap page(64, 64);
    // The sprite sits off centre on its page, 8 rows from the top, so a rect read from the wrong
    // corner would show empty texels.
    page.Paste(Quarters(16), 32, 8);
    Resources::Put(ResourceKind::Texture, "test/page", page.EncodePng());
    // A size of 32 at 2 pixels per unit makes 16 units, although the rect on the page holds only
    // 16 texels. The pivot [0, 0] is the lower left corner, which lands on the position (32, 32).
    Resources::Put(ResourceKind::Sprite, "test/quarters", R"({"texture": "test/page", "textureSize": [64, 64],
        "rect": [32, 8, 16, 16], "size": [32, 32], "pivot": [0, 0], "pixelsPerUnit": 2})");
    // The name differs in case from the stored one and must still be found.
    auto& renderer = Template::FromJson(R"({"position": [32, 32], "SpriteRenderer": {"sprite": "Test/QUARTERS"}})")
                         .Instantiate<SpriteRenderer>();
    stage.Shoot();
    EXPECT_EQ(renderer.Bounds(), (Rect{32, 32, 16, 16}));
    EXPECT_EQ(stage.At(34, 46), Red);
    EXPECT_EQ(stage.At(46, 46), Green);
    EXPECT_EQ(stage.At(34, 34), Blue);
    EXPECT_EQ(stage.Count(Black), 64 * 64 - 16 * 16);

    // The flip turns about the pivot at x 32, so the sprite moves from 32..48 to 16..32 and its
    // green right side comes to the left.
    renderer.flipX = true;
    stage.Shoot();
    EXPECT_EQ(renderer.Bounds(), (Rect{16, 32, 16, 16}));
    EXPECT_EQ(stage.At(18, 46), Green);

    const Bitmap large = Graphics::Screenshot(4);
    EXPECT_EQ(large.Width(), 256);
    // A screenshot's rows count from the top, unlike the stage's: height 46 of 64 is row 63 - 46 =
    // 17, or 68 at four times the size.
    EXPECT_EQ(large.At(18 * 4, (63 - 46) * 4), Green);
}

TEST(Drawing, TheCloneOfAPlainSpriteStillTakesTheSizeOfItsSprite) {
    Stage stage;
    auto& plain = SceneObject::Create("Plain").AddComponent<SpriteRenderer>();
    plain.sprite = Stage::SpriteOf(Quarters(16));
    // The plain sprite never had a size set. The clone must keep that state and not freeze the 16
    // that its model had, or the smaller sprite would be stretched.
    auto& clone = plain.Object().Clone(nullptr).RequireComponent<SpriteRenderer>();
    clone.sprite = Stage::SpriteOf(Quarters(8));
    EXPECT_EQ(clone.Size(), Vec2(8));
}

TEST(Drawing, OrderIsCameraThenLayerThenOrderThenHierarchy) {
    Stage stage;
    SpriteRenderer& red = stage.AddBlock(Red, Everything);
    SpriteRenderer& green = stage.AddBlock(Green, Everything);
    // Each call draws a new frame, so every change below shows in the next check.
    const auto top = [&] {
        stage.Shoot();
        return stage.At(32, 32);
    };
    EXPECT_EQ(top(), Green);
    red.Object().SetAsLastSibling();
    EXPECT_EQ(top(), Red);
    red.SetSortingOrder(-10000);
    EXPECT_EQ(top(), Green);
    // The layer outranks the order: red wins although its order is still -10000.
    red.SetSortingLayer("PowerUp");
    EXPECT_EQ(top(), Red);

    green.Object().SetLayer(UILayerIndex);
    // Mask 1 holds only layer 0, so the first camera no longer sees green, and the second sees
    // nothing else.
    stage.camera->SetCullingMask(1);
    Camera& second = stage.AddCamera(1);
    second.SetCullingMask(1 << UILayerIndex);
    EXPECT_EQ(top(), Green);
    // The second camera now draws first, and red covers its green. Once red is gone green shows
    // again, so a later camera must not wipe what an earlier one drew.
    second.SetDepth(-1);
    EXPECT_EQ(top(), Red);
    red.Object().DestroyImmediate();
    EXPECT_EQ(top(), Green);
    green.SetEnabled(false);
    EXPECT_EQ(top(), Black);
}

TEST(Drawing, ASortingGroupTakesOnePlace) {
    Stage stage;
    auto& group = SceneObject::Create("Group").AddComponent<SortingGroup>();
    // The orders 100 and 50 count only inside the group, where red covers blue. Against green's 1
    // the group stands with its own order, so green covers both.
    stage.AddBlock(Red, Everything, &group.Object()).SetSortingOrder(100);
    stage.AddBlock(Blue, Everything, &group.Object()).SetSortingOrder(50);
    stage.AddBlock(Green, LeftHalf).SetSortingOrder(1);
    stage.Shoot();
    EXPECT_EQ(stage.At(10, 10), Green);
    EXPECT_EQ(stage.At(50, 10), Red);
}

TEST(Drawing, TintAlphaGreyAndAdditiveBlendOverWhatIsBehind) {
    // Worked over blue: red at half alpha gives 128 red and leaves 127 blue, while the additive
    // blend keeps all 255 of the blue. Pure red turns to a grey of 0.299 * 255 = 76.
    const struct {
        const char* name;
        Pixel texel;
        Color tint;
        bool grey;
        BlendMode blend;
        Pixel expected;
    } cases[] = {
        {"tint", White, {0, 1, 0, 1}, false, BlendMode::Normal, Green},
        {"faded", Red, {1, 1, 1, 0.5f}, false, BlendMode::Normal, {128, 0, 127, 255}},
        {"translucent texel", {255, 0, 0, 128}, {}, false, BlendMode::Normal, {128, 0, 127, 255}},
        {"grey", Red, {}, true, BlendMode::Normal, {76, 76, 76, 255}},
        {"additive", Red, {1, 1, 1, 0.5f}, false, BlendMode::Additive, {128, 0, 255, 255}},
    };
    Stage stage;
    stage.AddBlock(Blue, Everything);
    for (const auto& [name, texel, tint, grey, blend, expected] : cases) {
        SpriteRenderer& block = stage.AddBlock(texel, LeftHalf);
        block.color = tint;
        block.grey = grey;
        block.blend = blend;
        stage.Shoot();
        EXPECT_THAT(stage.At(10, 10), LooksLike(expected)) << name;
        EXPECT_EQ(stage.At(50, 10), Blue) << name;
        // The block must go before the next case, which would otherwise blend over it instead of
        // over blue.
        block.Object().DestroyImmediate();
    }
}

TEST(Drawing, ASlicedSpriteKeepsItsBorderUntilThereIsNoRoom) {
    Stage stage;
    Bitmap framed(12, 12, Red);
    framed.Paste(Bitmap(4, 4, Green), 4, 4);
    SpriteRenderer& panel = stage.AddBlock(White, Everything);
    panel.sprite = Stage::SpriteOf(framed, Vec4(4));
    stage.Shoot();
    EXPECT_EQ(stage.At(3, 32), Red);
    // Plain stretching would widen the 4 texel border to about 21 pixels and leave x 12 red.
    // Sliced, the border stays 4 wide and green begins right after it.
    EXPECT_EQ(stage.At(12, 32), Green);
    EXPECT_EQ(stage.Count(Black), 0);

    // Two borders of 4 do not fit into 6, so they shrink and the middle gets no width at all.
    panel.SetSize({6, 64});
    stage.Shoot();
    EXPECT_EQ(stage.Count(Black), 58 * 64);
    EXPECT_EQ(stage.Count(Green), 0);
}

TEST(Drawing, AClipCutsMirroredShapesWithoutSqueezingThemAndEndsWithItsRenderer) {
    Stage stage;
    const Sprite quarters = Stage::SpriteOf(Quarters(64));
    SceneObject::Create("Clipped").AddComponent<Painting>([&](Painter& painter) {
        // The mirror maps x to 64 - x, which puts green on the left and red on the right.
        painter.SetTransform(Affine::Compose({64, 0, 0}, Vec3(0), {-1, 1, 1}));
        // The clip is not mirrored with the shape: it spans x 24..56 on the stage, 8 columns of
        // green up to 32 and 24 of red beyond.
        painter.SetClip(Rect{24, 40, 32, 10});
        painter.Stretched(quarters, Everything);
    });
    stage.AddBlock(Blue, {0, 0, 4, 4});
    stage.Shoot();
    EXPECT_EQ(stage.Count(Green), 8 * 10);
    EXPECT_EQ(stage.Count(Red), 24 * 10);
    EXPECT_EQ(stage.At(25, 45), Green);
    EXPECT_EQ(stage.Count(Blue), 4 * 4);
    // The clipped picture and the later block share one call, so a clip must not split the batch.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

TEST(Drawing, SmallSpritesOfSeveralPagesShareADrawCallAndThoseOutOfViewCostNothing) {
    Stage stage;
    const Pixel colors[] = {Red, Green, Blue, White, {9, 9, 9, 255}};
    for (int i = 0; i < 5; ++i) stage.AddBlock(colors[i], {8.f * i, 0, 8, 8});
    // This block starts at x 100, outside the 64 units in view. The count of 10 triangles is two
    // for each of the five visible blocks.
    stage.AddBlock(Red, {100, 0, 8, 8});
    stage.Shoot();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stage.At(8 * i + 4, 4), colors[i]) << i;
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
    EXPECT_EQ(Graphics::LastFrame().triangles, 10);
}

TEST(Drawing, AMaskAppliesWithinItsRangeAndItsGroup) {
    Stage stage;
    SpriteRenderer& red = stage.AddBlock(Red, Everything);
    SpriteMask& mask = AddMask({0, 0, 16, 64});
    const auto redColumns = [&] {
        stage.Shoot();
        // Red always fills whole columns here, so the count divides evenly by the height of 64.
        return stage.Count(Red) / 64;
    };
    EXPECT_EQ(redColumns(), 64);
    red.maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(redColumns(), 48);
    red.maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_EQ(redColumns(), 16);

    mask.Object().SetPosition(Vec2(32, 32));
    // The mask keeps its width of 16, now x 24..40, but only the opaque half of its sprite counts,
    // which leaves 8 columns.
    Bitmap halfClear(16, 1);
    halfClear.Paste(Bitmap(8, 1, White), 0, 0);
    mask.sprite = Stage::SpriteOf(halfClear);
    EXPECT_EQ(redColumns(), 8);

    mask.hasRange = true;
    mask.back.order = 4;
    mask.front.order = 5;
    // The back end is exclusive and the front end inclusive: order 4 is out, 5 is in. Order 5
    // comes last so that red stays in range for the checks below.
    for (const auto [order, columns] : {std::pair(4, 0), {6, 0}, {5, 8}}) {
        red.SetSortingOrder(order);
        EXPECT_EQ(redColumns(), columns) << "order " << order;
    }
    // In a group of its own the mask no longer reaches red outside it, and red, visible only
    // inside a mask, disappears until it joins the group.
    mask.Object().AddComponent<SortingGroup>();
    EXPECT_EQ(redColumns(), 0);
    red.Object().SetParent(&mask.Object());
    EXPECT_EQ(redColumns(), 8);
}

TEST(Drawing, MasksStayApartWhenThereAreMoreThanTheStencilCanNumber) {
    Stage stage;
    // An eight-bit stencil has 255 values besides zero. Each group masks one pixel of its own and
    // fills it from a block that covers the whole stage, so a number reused without clearing would
    // let a later block spill onto earlier pixels.
    for (int i = 0; i < 300; ++i) {
        SceneObject& group = SceneObject::Create("Group").AddComponent<SortingGroup>().Object();
        AddMask(Rect::FromCenter(Vec2(i % 64, i / 64) + 0.5f, Vec2(1)), &group);
        stage.AddBlock(i < 100 ? Red : Green, Everything, &group).maskInteraction = MaskInteraction::VisibleInsideMask;
    }
    stage.Shoot();
    EXPECT_EQ(stage.Count(Red), 100);
    EXPECT_EQ(stage.Count(Green), 200);
}

TEST(Drawing, ABlurredCaptureLeavesOutThePopUpAndKeepsItsPicture) {
    Stage stage({320, 320});
    SpriteRenderer& sky = stage.AddBlock(Red, {0, 160, 320, 160});
    SpriteRenderer& popUp = stage.AddBlock(Green, {0, 0, 320, 320});
    popUp.SetSortingLayer("UI_POPUP");
    const TexturePtr capture = Graphics::CaptureBlurred({"UI_POPUP"});
    stage.Shoot();
    // The pop-up is left out of the capture only, not off the screen.
    EXPECT_EQ(stage.At(160, 160), Green);

    // With the sky off and the pop-up showing the capture, any red can come only from the captured
    // picture. At y 160, the sky's lower edge, the blur mixes red and black about evenly, hence
    // the wide tolerance.
    sky.SetEnabled(false);
    popUp.sprite = Sprite::FromTexture(capture);
    stage.Shoot();
    EXPECT_THAT(stage.At(160, 300), LooksLike(Red));
    EXPECT_THAT(stage.At(160, 160), LooksLike({128, 0, 0, 255}, 30));
    EXPECT_THAT(stage.At(160, 20), LooksLike(Black));
}

TEST(Drawing, CameraEffectsSpareTheCamerasAbove) {
    Stage stage;
    stage.camera->SetCullingMask(1);
    stage.AddBlock(Red, {0, 0, 32, 32});
    stage.AddCamera(1).SetCullingMask(1 << UILayerIndex);
    stage.AddBlock(Blue, {60, 60, 4, 4}).Object().SetLayer(UILayerIndex);

    // This camera has the highest depth, yet its target must be filled before the first camera
    // uses it, as one Shoot has to suffice.
    Camera& waves = stage.AddCamera(2);
    waves.SetCullingMask(1 << 8);
    waves.target = Texture::CreateTarget("waves", {32, 32});
    stage.AddBlock({255, 128, 0, 255}, {0, 0, 64, 16}).Object().SetLayer(8);
    stage.camera->displacement = waves.target;
    // A quarter of 64 is a shift of 16: where the strip lies, below y 16, x 44 shows what stands
    // at 28, and red ends at 48 instead of 32. Above the strip nothing moves.
    stage.camera->displacementPower = 0.25f;
    stage.Shoot();
    EXPECT_EQ(stage.At(44, 8), Red);
    EXPECT_EQ(stage.At(52, 8), Black);
    EXPECT_EQ(stage.At(28, 24), Red);
    EXPECT_EQ(stage.At(36, 24), Black);

    stage.camera->displacement = nullptr;
    stage.camera->greyAmount = 1;
    stage.Shoot();
    EXPECT_THAT(stage.At(8, 8), LooksLike({76, 76, 76, 255}));
    // The blue block belongs to the camera above and keeps its colour.
    EXPECT_EQ(stage.Count(Blue), 4 * 4);
}

TEST(Drawing, APictureIsDecodedOnlyOnceItIsDrawnAndABrokenOneIsNamedOnce) {
    Stage stage;
    Resources::Put(ResourceKind::Texture, "test/torn", Quarters(16).EncodePng().substr(0, 60));
    Resources::Put(ResourceKind::Sprite, "test/torn",
                   R"({"texture": "test/torn", "textureSize": [16, 16], "rect": [0, 0, 16, 16], "size": [16, 16]})");
    stage.AddBlock(White, Everything).sprite = Sprite::Load("test/torn");
    stage.AddBlock(Green, LeftHalf);
    stage.run.RunFrames(2);

    // Counting starts after two frames that ran before drawing was switched on. The three drawn
    // frames must then log one error between them, not one each.
    const ExpectLoggedError error("Picture 'test/torn'");
    Application::SetDrawing(true);
    stage.run.RunFrames(3);
    EXPECT_EQ(error.Count(), 1);
    stage.Shoot();
    EXPECT_EQ(stage.At(10, 10), Green);
}

TEST(Drawing, TemplateErrorsNameTheSpriteOrLayer) {
    const TestRun run;
    Resources::Put(ResourceKind::Sprite, "test/bad", R"({"texture": "nowhere"})");
    for (const auto [fields, named] : {std::pair(R"({"sprite": "kit/absent"})", "kit/absent"),
                                       {R"({"sprite": "test/bad"})", "test/bad"},
                                       {R"({"sortingLayer": "Attic"})", "Attic"}}) {
        // Loading and instantiating both run inside ErrorOf, so the error may come from either.
        const std::string json = std::string(R"({"SpriteRenderer": )") + fields + "}";
        EXPECT_THAT(ErrorOf([&] { Template::FromJson(json).Instantiate(); }), HasSubstr(named));
    }
}

TEST(Camera, ConvertsBetweenWorldAndScreen) {
    const TestRun run;
    Screen::SetSize({500, 1000});
    auto& camera = Template::FromJson(R"({"tag": "MainCamera", "position": [1, 2, -10], "Camera": {"size": 5}})")
                       .Instantiate<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    // The size is half the height, so the view is 10 high and, at 500 by 1000, 5 wide around (1,
    // 2).
    EXPECT_EQ(camera.WorldRect(), (Rect{-1.5f, -3, 5, 10}));
    // At 100 pixels a unit, x is (2 + 1.5) * 100 and y is (6 + 3) * 100. The z is the distance
    // from the camera at -10, and the way back needs it to return to 0.
    EXPECT_EQ(camera.WorldToScreenPoint(Vec3(2, 6, 0)), Vec3(350, 900, 10));
    EXPECT_EQ(camera.ScreenToWorldPoint(Vec3(350, 900, 10)), Vec3(2, 6, 0));
    camera.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace hv::test
