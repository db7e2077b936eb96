/*
 * Checks a handful of small view components on objects built from short JSON templates. A test
 * writes its scene as text, instantiates it through a common helper and then calls the component
 * directly or lets frames run. Results are read from the neighbouring components, such as the grey
 * of an image, the integer of an animator or the rotation of a child.
 */
#include <gmock/gmock.h>

#include "platform/animation/Figure.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/views/AnimationAids.hpp"
#include "system/views/ImageByMultipleSprite.hpp"
#include "system/views/ShaderSwitcher.hpp"
#include "system/views/Touch.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::system {
namespace {

SceneObject& Make(std::string json) {
    // The text is stored first because Load finds a template by its name.
    Resources::Put(ResourceKind::Template, "Test/View", std::move(json));
    return Template::Load("Test/View").Instantiate();
}

TEST(SmallViews, AGreyOutSparesTheListedObjects) {
    test::TestRun run;
    SceneObject& root = Make(R"({"Rect": {}, "Image": {}, "ShaderSwitcher": {"immunableObjects": ["Badge"]},
        "children": [{"name": "Icon", "Rect": {}, "Image": {}}, {"name": "Badge", "Rect": {}, "Image": {}}]})");
    auto& switcher = root.RequireComponent<ShaderSwitcher>();
    switcher.SetIsEnable(false);
    EXPECT_EQ(root.FindDescendant("Icon")->RequireComponent<Image>().grey, 1);
    EXPECT_EQ(root.FindDescendant("Badge")->RequireComponent<Image>().grey, 0);
    // Cleared by hand, behind the switcher's back, so that the next calls show whether it paints
    // the images again or leaves them alone.
    root.FindDescendant("Icon")->RequireComponent<Image>().grey = 0;
    // Switch takes the grey state, the reverse of SetIsEnable: true here is the state that
    // SetIsEnable(false) has already set.
    switcher.Switch(true);
    EXPECT_EQ(root.FindDescendant("Icon")->RequireComponent<Image>().grey, 0) << "the same state again changes nothing";
    switcher.Switch(true, true);
    EXPECT_EQ(root.FindDescendant("Icon")->RequireComponent<Image>().grey, 1) << "unless forced";
    switcher.Toggle();
    EXPECT_EQ(root.FindDescendant("Icon")->RequireComponent<Image>().grey, 0);
}

TEST(SmallViews, APictureWithoutSlicesOnlyClearsItsChildren) {
    test::TestRun run;
    SceneObject& root = Make(R"({"Rect": {"size": [100, 100]}, "ImageByMultipleSprite": {},
        "children": [{"name": "Old", "Rect": {}}]})");
    // The old child is looked for only after a frame, which gives the component its chance to
    // clear it.
    run.RunFrames(1);
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_TRUE(root.RequireComponent<ImageByMultipleSprite>().IsEnabled());
}

TEST(SmallViews, ARandomParameterStaysWithinItsBounds) {
    test::TestRun run;
    SceneObject& root = Make(
        R"({"Animator": {}, "RandomStateMachineBehaviour": {"states": ["Idle"], "min": 2, "max": 2, "parameter": "Pose"}})");
    auto& animator = root.RequireComponent<Animator>();
    root.RequireComponent<RandomStateMachineBehaviour>().OnStateEnter(animator);
    EXPECT_EQ(animator.GetInteger("Pose"), 2);
}

TEST(SmallViews, AFigureReposedHoldsTheFirstPoseOfItsAnimationAndPlaysNothing) {
    test::TestRun run;
    SceneObject& root =
        Make(R"({"Figure": {"states": {"wave": {"length": 1, "tracks": {"Arm:turn": [[0, 30], [1, 90]]}}}},
        "SpineAnimationController": {"animation": ".", "animationName": "wave", "isLoop": true},
        "children": [{"name": "Arm"}]})");
    auto& controller = root.RequireComponent<SpineAnimationController>();
    auto& figure = root.RequireComponent<Figure>();
    controller.Repose();
    // The arm turns from 30 at the start to 90 after one second. A playing figure would have moved
    // on by half a second, so a rotation still at 30 shows that the pose is held.
    run.RunFor(0.5);
    EXPECT_EQ(root.FindDescendant("Arm")->LocalRotation(), 30);
    EXPECT_EQ(figure.Current(0), nullptr);

    controller.Play();
    // Two and a half lengths of the animation: one that did not loop would have ended by now.
    run.RunFor(2.5);
    ASSERT_NE(figure.Current(0), nullptr);
    EXPECT_TRUE(figure.Current(0)->loops);
    controller.Clear();
    EXPECT_EQ(figure.Current(0), nullptr);
}

TEST(SmallViews, ATouchReadsAsItsFields) {
    const Touch touch(TouchPhase::Began, {1, 2, 0});
    // The touch was given only a phase and a position, so the id and the delta show their defaults
    // of zero.
    EXPECT_EQ(touch.ToString(),
              "[Touch: Phase=Began, TouchId=0, Position=(1.0, 2.0, 0.0), DeltaPosition=(0.0, 0.0, 0.0)]");
}

}  // namespace
}  // namespace hv::system
