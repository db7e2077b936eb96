/*
 * Checks item views one at a time, without a board: sorting orders, state names, turning and
 * sliding parts, covers, particles and the overlay. Make builds a view from pieces of JSON, and
 * Node and PlaceOf then read the children of the newest one by name. Orders, angles and lengths
 * are compared as exact numbers, with time advanced through run. Several tests also call Cleanup
 * and expect the view as it was at first, since pooled views are used again.
 */
#include <gmock/gmock.h>

#include "engine/model/Contexts.hpp"
#include "engine/views/ColoredLanternsView.hpp"
#include "engine/views/DisplaceEffect.hpp"
#include "engine/views/KestruneLogView.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/OverlayService.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/PowerUpViews.hpp"
#include "engine/views/StatefulViews.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Application.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::engine {
namespace {

constexpr float Close = 1e-3f;

class ItemViewsTest : public testing::Test {
protected:
    /// A view with a main sprite, a child "Trim" two orders above it, and whatever else is given.
    template <class T = BaseItemView>
    T& Make(const std::string& components, const std::string& children = "") {
        // The components go into the JSON as they are, followed by a comma, so the text must hold
        // at least one "Name": {...} pair, and T must be among them. Children are appended after
        // Trim.
        root = Template::FromJson(R"({"SpriteRenderer": {}, )" + components +
                                  R"(, "children": [{"name": "Trim", "SpriteRenderer": {"order": 2}})" +
                                  (children.empty() ? "" : ",") + children + "]}")
                   .Instantiate();
        // An earlier view lives on when root moves to a new one, so a test can hold several.
        return root->RequireComponent<T>();
    }
    template <class T>
    T& Make() {
        // The type's own name serves as the component's key, with empty settings.
        return Make<T>('"' + TypeName(typeid(T)) + "\": {}");
    }
    SceneObject& Node(const char* name) const { return *Handle(root->FindDescendant(name)); }
    SortingPlace PlaceOf(const char* name) const { return Node(name).RequireComponent<Renderer>().Place(); }

    // Declared before root, so it is there before any view is made.
    test::TestRun run;
    Handle<SceneObject> root;
};

// SetOrder multiplies by ten: -5 puts the main sprite at -50 and Trim, two above it, at -48. A
// positive 10 gives 100, but Trim goes down to 2 - 100 = -98. SetMultiplyOrder takes its number
// unscaled: -25 and -23, or 12 and 14.
TEST_F(ItemViewsTest, OtherSpritesFollowTheMainOrderAndLayer) {
    const struct {
        void (BaseItemView::*set)(int);
        int from, to, main, trim;
    } cases[] = {{&BaseItemView::SetOrder, -3, -5, -50, -48},
                 {&BaseItemView::SetOrder, -5, 10, 100, -98},
                 {&BaseItemView::SetMultiplyOrder, -3, -25, -25, -23},
                 {&BaseItemView::SetMultiplyOrder, -3, 12, 12, 14}};
    for (const auto& [set, from, to, main, trim] : cases) {
        auto& view = Make<BaseItemView>();
        // An earlier order is set first, as the result must come from the children's own orders
        // and not add up from call to call.
        view.SetOrder(from);
        (view.*set)(to);
        view.SetLayer("UI");
        EXPECT_EQ(view.Order(), main);
        EXPECT_EQ(PlaceOf("Trim"), (SortingPlace{"UI", trim}));
    }
    Make(R"("CellView": {"additionalSprites": ["Trim"]})").SetOrder(-2);
    // A sprite listed as additional loses its own offset and lies one below the main one: -20 - 1.
    EXPECT_EQ(PlaceOf("Trim").order, -21);
    Make(R"("SuitcaseView": {})", R"({"name": "Dust", "ParticleSystem": {}})").SetOrder(-4);
    // Here the particles lie one above the unscaled order, -4 + 1, and other sprites are left
    // alone.
    EXPECT_EQ(PlaceOf("Dust").order, -3);
    EXPECT_EQ(PlaceOf("Trim").order, 2);
}

TEST_F(ItemViewsTest, AStateShowsAtOnceAndCountsAsPlayingForItsLength) {
    auto& view = Make(
        R"("BaseItemView": {}, "Animator": {"states": {"Idle": 3, "Destroy": {"length": 0.5, "tracks": {"Trim:scale": 2}}}})");
    view.SetAnimation("Destroy");
    // The state's first pose is applied within SetAnimation, before any frame runs.
    EXPECT_EQ(Node("Trim").LocalScale().x, 2);
    EXPECT_EQ(view.AnimationLength(), 0.5f);
    // 0.5 s is 30 frames: the state still plays after 29 and has ended after the next.
    run.RunFrames(29);
    EXPECT_TRUE(view.IsAnimationPlay());
    run.Step();
    EXPECT_FALSE(view.IsAnimationPlay());

    // An unknown state stops playing and has length 0, but the pose of the last one stays.
    view.SetAnimation("Unknown");
    EXPECT_FALSE(view.IsAnimationPlay());
    EXPECT_EQ(view.AnimationLength(), 0);
    EXPECT_EQ(Node("Trim").LocalScale().x, 2);

    // An inactive view notes the name without playing it.
    view.SetActive(false);
    view.SetAnimation("Destroy");
    EXPECT_FALSE(view.IsAnimationPlay());
    EXPECT_EQ(view.Animation(), "Destroy");
}

TEST_F(ItemViewsTest, EachClassRewritesTheNamesOfItsStatesAndNeedsNoParts) {
    // An empty "played" means that the class drops the request. The layered views add their
    // gradation, each in its own way: Landing2, Destroy_2, ClayIdle2.
    const struct {
        std::string viewClass, asked, played;
    } cases[] = {{"GradationElementBaseView", "Landing", "Landing2"},
                 {"ColoredCrateView", "Activate", "Activate"},
                 {"ButterflyView", "Destroy", "Destroy_2"},
                 {"ButterflyView", "Idle", "Idle2"},
                 {"GiantPinataView", "Destroy", "Destroy2"},
                 {"ClayView", "Idle", "ClayIdle2"},
                 {"ClayView", "Destroy", "Destroy2"},
                 {"ClayView", "Landing", ""},
                 {"CageView", "Idle", ""},
                 {"ClockView", "Idle", "Idle1"},
                 {"ClockView", "Destroy", "Destroy"},
                 {"DiamondView", "Landing", "LandingInactive"},
                 {"KestruneDiamondView", "WrongTap", ""},
                 {"GeneratorElementsView", "Idle", "IdleInactive"},
                 {"RadialBombView", "WrongTap", ""},
                 {"KestruneLineBombView", "ToMerge", ""},
                 {"KestruneLineBombView", "Landing", "LandingHoris"},
                 {"KestruneLogView", "Activate", "ActivateHorizontal"},
                 {"TeleportView", "Idle", "Idle"},
                 {"DetonatorView", "Collect", "Collect"}};
    for (const auto& [viewClass, asked, played] : cases) {
        // The template holds nothing but the view itself, so each class must cope without sprites,
        // animator or children.
        auto& view = Template::FromJson("{\"" + viewClass + "\": {}}").Instantiate<BaseItemView>();
        if (auto* layered = dynamic_cast<GradationElementBaseView*>(&view)) layered->Gradation = 2;
        if (auto* clock = dynamic_cast<ClockView*>(&view)) clock->SetGradation(5);
        if (auto* generator = dynamic_cast<GeneratorElementsView*>(&view)) generator->IsActive = false;
        // The entity and its rocket component are in place before SetAnimation, as a view may read
        // them when it picks a name.
        view.SetEntityLink(Contexts::SharedInstance().game.CreateEntity());
        view.Entity()->Add<RocketComponent>(false, Orientation::Horizontal);
        view.SetOrder(-1);
        view.SetAnimation(asked);
        EXPECT_EQ(view.Animation(), played) << viewClass << " " << asked;
        view.Cleanup();
    }
}

TEST_F(ItemViewsTest, TheRocketTurnsShinesAndComesBackWhole) {
    auto& rocket = Make<KestruneLineBombView>(R"("KestruneLineBombView": {})", R"(
        {"name": "Base", "children": [{"name": "PartOne", "position": [0, 0.3]}]}, {"name": "Shine", "active": false, "ParticleSystem": {"order": 3}})");
    rocket.SetOrder(-4);
    rocket.SetAnimation("ToMerge");
    EXPECT_TRUE(Node("Shine").ActiveSelf());
    // -4 becomes -40, and the 3 that Shine has of its own makes it -37.
    EXPECT_EQ(PlaceOf("Shine").order, -37);

    rocket.SetDirection(Orientation::Horizontal);
    // The transform for the destruction turns at once, while the base takes time: after 0.2 s it
    // stands at 84.375 of 90 degrees.
    EXPECT_EQ(rocket.DestroyTransform().LocalRotation(), 90);
    run.RunFrames(12);
    EXPECT_NEAR(rocket.BaseTransform().LocalRotation(), 84.375f, 0.01f);

    // Leaves the part far away, as after a flight, for Cleanup to bring back to 0.3.
    rocket.PartOne().SetLocalPosition(Vec2(0, 20));
    rocket.Cleanup();
    rocket.SetInstantDirection(Orientation::Vertical);
    rocket.SetOrder(-1);
    // A turn still running from before Cleanup would show within this second.
    run.RunFor(1);
    EXPECT_EQ(rocket.BaseTransform().LocalRotation(), 0);
    EXPECT_EQ(rocket.PartOne().LocalPosition().y, 0.3f);
    EXPECT_FALSE(Node("Shine").ActiveSelf());
    EXPECT_EQ(PlaceOf("Shine").order, -7);
}

TEST_F(ItemViewsTest, EachColumnsRocketHasAMaskOrderOfItsOwn) {
    auto& rocket = Make(
        R"("LineBombView": {"rotateTexture": "Trim", "rotateTextureGroup": "Group", "rotateTextureGroupMask": "Group"})",
        R"({"name": "Group", "SortingGroup": {}, "SpriteMask": {}})");
    rocket.SetEntityLink(Contexts::SharedInstance().game.CreateEntity());
    // The position is set before the order, because the column enters into it: the group gets -44
    // instead of the plain -40.
    rocket.Entity()->Add<ItemPositionComponent>(Vec2i(3, 4));
    rocket.SetOrder(-4);
    EXPECT_EQ(PlaceOf("Group").order, -44);
    // The mask reaches back to one order below its group.
    EXPECT_EQ(Node("Group").RequireComponent<SpriteMask>().back.order, -45);
}

TEST_F(ItemViewsTest, CoversKeepTheirPreviewInOrderAndDestroyItUnlessItIsPooled) {
    auto& cage = Make<CageView>();
    auto& clay = Make<ClayView>();
    // Handles, since Cleanup destroys this preview: the handle then turns false, where a reference
    // would dangle.
    const Handle<BaseItemView> caged = Make<CellView>();
    const Handle<BaseItemView> pooled = Make<PrefabItemView>();
    cage.SetPreviewElement(*caged);
    clay.SetPreviewElement(*pooled, ElementTypes::ClayAim);
    cage.SetOrder(-4);
    clay.SetOrder(-4);
    // Both covers stand at -40. The cage keeps its preview five below, the clay two above.
    EXPECT_EQ(caged->Order(), -45);
    EXPECT_EQ(pooled->Order(), -38);
    cage.Cleanup();
    clay.Cleanup();
    EXPECT_FALSE(caged);
    // A pooled preview is only let go, not destroyed, so it can be used again.
    EXPECT_TRUE(pooled);
    EXPECT_EQ(clay.PreviewElement(), nullptr);
}

TEST_F(ItemViewsTest, ThePinatasLeversKeepTurningAndAreLiftedOnlyByTheLastHit) {
    auto& pinata = Make<GiantPinataView>(
        R"("GiantPinataView": {"rotationData": [{"idleRotation": {"targetAngle": 360, "duration": 1}}]})",
        R"({"name": "Levers", "SpriteRenderer": {"order": 1}})");
    pinata.SetAnimation("Idle");
    // 75 frames are 1.25 s at a full turn a second: 450 degrees, which is 90 past the first turn,
    // so the turning repeats.
    run.RunFrames(75);
    EXPECT_NEAR(Node("Levers").LocalRotation(), 90, 0.1f);
    pinata.Cleanup();
    EXPECT_EQ(PlaceOf("Levers"), (SortingPlace{"Default", 1}));

    pinata.SetAnimation("Destroy");
    // One of five variants is played, so the test accepts whichever comes.
    EXPECT_THAT(pinata.Animation(), testing::MatchesRegex("Destroy0[0-4]"));
    // The levers keep their own order of 1 on top of 1000, and Cleanup undoes both layer and
    // order.
    EXPECT_EQ(PlaceOf("Levers"), (SortingPlace{"PowerUpEfect", 1001}));
    pinata.Cleanup();
    EXPECT_EQ(PlaceOf("Levers"), (SortingPlace{"Default", 1}));
}

TEST_F(ItemViewsTest, LampsTakeThePlacesForTheirNumberAndFollowTheOrder) {
    // The first list of containers serves one lamp and the second two. With two lamps red
    // therefore goes to B and blue to A.
    auto& lanterns = Make<ColoredLanternsView>(R"("ColoredLanternsView": {"itemContainers": [["A"], ["B", "A"]]})", R"(
        {"name": "A", "ContainerData": {"orderDelta": 1}}, {"name": "B", "ContainerData": {"orderDelta": 4}},
        {"name": "Lamps", "ComponentPoolFactory": {"prefab": {"LampItemView": {}}}})");
    lanterns.SetItems({{ElementColors::Red, Sprite()}, {ElementColors::Blue, Sprite()}});
    lanterns.SetOrder(-3);
    const Handle<LampItemView> red = lanterns.Lamps().at(ElementColors::Red);
    EXPECT_EQ(red->Object().Parent(), &Node("B"));
    // -30 for the order and 4 for container B make -26, and the icon is one above that.
    EXPECT_EQ(red->IconOrder(), -25);

    lanterns.Cleanup();
    EXPECT_FALSE(red->Object().ActiveSelf());
    lanterns.SetItems(ElementColors::Green, Sprite(), 1);
    // The pool hands out the lamp that was red before. Lamps of one colour are kept in a list, and
    // the map by colour stays empty.
    EXPECT_THAT(lanterns.SameLamps(), testing::ElementsAre(red));
    EXPECT_TRUE(lanterns.Lamps().empty());
}

TEST_F(ItemViewsTest, TheLogSlidesACellForEachLostPartEvenWhenHitOnTheWay) {
    auto& log = Make<KestruneLogView>(R"("KestruneLogView": {})",
                                      R"({"name": "Container", "children": [{"name": "Slider", "children": [
        {"name": "Parts", "ComponentPoolFactory": {"prefab": {"BaseItemView": {}}}}]}]})");
    // Direction and gradation come first, as they lay out the parts: one cell is 1.28, and the
    // head stands at 3 * 1.28 = 3.84.
    log.SetDirection(Direction::Down);
    log.SetGradation(4);
    EXPECT_EQ(Node("Parts").Child(0).LocalPosition().x, -1.28f);
    EXPECT_EQ(Node("Parts").Child(0).LocalRotation(), 270);
    EXPECT_NEAR(Node("VerticalHead").LocalPosition().x, 3.84f, Close);

    const float wait = log.DecreaseGradation(4, 3);
    run.RunFrames(10);
    // The second hit comes during the first slide. From 4 parts to 1 is three cells, so the slider
    // must end at -3 * 1.28 = -3.84, with no step lost or added twice.
    log.DecreaseGradation(4, 1);
    log.SetAnimation("WrongTap");
    EXPECT_EQ(log.Animation(), "IdleVertical");
    run.RunFor(wait);
    EXPECT_NEAR(Node("Slider").LocalPosition().x, -3.84f, Close);
    EXPECT_NEAR(Node("Mask").LocalScale().x, 2.2f, Close);

    log.DecreaseGradation(4, 0);
    run.RunFrames(5);
    // Cleanup in mid-slide must also stop the movement, or the slider would leave 0 during the
    // next second.
    log.Cleanup();
    run.RunFor(1);
    EXPECT_EQ(Node("Slider").LocalPosition().x, 0);
}

TEST_F(ItemViewsTest, TheSpaceRocketFacesItsDirectionFillsAndRefusesOtherColours) {
    auto& rocket = Make<SpaceRocketView>(
        R"("SpaceRocketView": {"directions": [{"direction": "Left", "angle": [0, 0, 90], "flipX": true}]})");
    rocket.SetDirection(Direction::Left);
    // Container, like ProgressBar below, is not in the template: the view makes it itself.
    EXPECT_EQ(Node("Container").LocalRotation(), 90);
    EXPECT_TRUE(Node("Trim").RequireComponent<SpriteRenderer>().flipX);
    // Down is not among the listed directions, so the mirroring of Left must be taken back.
    rocket.SetDirection(Direction::Down);
    EXPECT_FALSE(rocket.GetSpriteRenderer().flipX);
    rocket.SetProgressBarValue(0.25f);
    EXPECT_EQ(Node("ProgressBar").RequireComponent<SpriteRenderer>().Size().y, 0.25f);
    // Super has no look here, and asking for it raises an error instead of showing a wrong colour.
    EXPECT_EQ(test::ErrorOf([&] { rocket.SetColor(ElementColors::Super); }), "Color Super is not supported!");
}

TEST_F(ItemViewsTest, ClipsAskTheGameForEffectsOrElsePreviewTheirOwn) {
    Resources::Put(ResourceKind::Template, "t/PuffFX",
                   R"({"ParticleItemView": {}, "ParticleSystem": {"duration": 0.2}})");
    // The clip asks for particle 0 twice and for particle 1 once. The list has a single entry, so
    // index 1 is passed over and a hit gives two effects.
    auto& view = Make(
        R"("BaseItemView": {}, "ParticleAnimatorComponent": {"particles": [{"particle": "t/PuffFX", "container": "Trim"}]},
        "Animator": {"states": {"Hit": {"events": [[0, "PlayParticle", 0], [0, "PlayParticle", 0], [0, "PlayParticle", 1]]}}})");
    view.SetAnimation("Hit");
    run.RunFor(0.3);
    view.SetAnimation("Hit");
    // Still two after the second hit, counting inactive ones: finished previews do not pile up.
    EXPECT_EQ(Scene::FindComponents<ParticleItemView>(Inactive::Include).size(), 2u);
    // Lets the previews end, so that none is counted as active below.
    run.RunFor(0.3);

    std::string asked;
    // From here the view makes no effects of its own and only sends the event, with the last part
    // of the template's path and the container.
    view.ParticleAnimator()->GameMode = true;
    view.ParticleAnimator()->SPAWN_EVENT.Add(
        [&](const std::string& name, SceneObject& at, bool, ElementColors) { asked += name + "@" + at.Name() + " "; });
    view.SetAnimation("Hit");
    EXPECT_EQ(asked, "PuffFX@Trim PuffFX@Trim ");
    EXPECT_TRUE(Scene::FindComponents<ParticleItemView>().empty());
}

TEST_F(ItemViewsTest, TheOverlayLiftsAViewAndPutsItBack) {
    OverlayService overlay;
    auto& view = Make<BaseItemView>();
    overlay.PushViewToOverlay(view);
    overlay.SortViewOnOverlay(view, 3);
    // The order on the overlay is 3, and Trim keeps its two above it.
    EXPECT_EQ(PlaceOf("Trim"), (SortingPlace{"UI", 5}));
    EXPECT_EQ(Node("Trim").Layer(), UILayerIndex);
    // A second push must not take the lifted state for the original one, or Cleanup would leave
    // the view in the UI layer.
    overlay.PushViewToOverlay(view);
    overlay.Cleanup();
    EXPECT_EQ(PlaceOf("Trim"), (SortingPlace{"Default", 2}));
    EXPECT_EQ(Node("Trim").Layer(), DefaultLayer);
    EXPECT_EQ(view.Position().z, 10);
}

TEST_F(ItemViewsTest, TheDisplacingCameraDrawsIntoAPictureOfTheChosenSize) {
    Screen::SetSize({1080, 1920});
    const auto& camera =
        Make<Camera>(R"("Camera": {}, "DisplaceEffect": {"displaceCamera": "Lens", "resolution": 0.5})",
                     R"({"name": "Lens", "Camera": {}})");
    // The picture does not exist until a frame has run. Both cameras then share it: one draws into
    // it, the other displaces by it.
    run.Step();
    ASSERT_TRUE(camera.displacement);
    EXPECT_EQ(camera.displacement, Node("Lens").RequireComponent<Camera>().target);
    // Half of 1080 x 1920, by the resolution of 0.5.
    EXPECT_EQ(camera.displacement->Size(), Vec2i(540, 960));
}

TEST_F(ItemViewsTest, TheTeleportsMouthsShakeAtAWrongTap) {
    // Loads the real template instead of building one, so a state renamed there fails here.
    // Setting root lets Node find the mouths.
    root = Template::Load("Zirur2/Elements/Blockers/Teleport/Teleport").Instantiate();
    for (const char* mouth : {"Enter", "Exit"}) {
        const auto& animator = Node(mouth).RequireComponent<Animator>();
        EXPECT_TRUE(animator.HasState("WrongTap")) << mouth;
        EXPECT_TRUE(animator.HasState("Idle")) << mouth;
    }
}

}  // namespace
}  // namespace hv::engine
