#include <gmock/gmock.h>

#include "platform/render/BackdropFill.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/Stage.hpp"

namespace hv::test {
namespace {

/// A backdrop of a square world, red on its left half and green on its right, on a plain blue camera.
struct Backdrop {
    explicit Backdrop(Vec2i screen) : stage(screen) {
        stage.camera->background = Color::FromRgb(0x0000ff);
        Bitmap halves(2, 1, Red);
        halves.At(1, 0) = Green;
        // As the board's scenery, a child of its camera.
        backdrop = &SceneObject::Create("Backdrop", &stage.camera->Object()).AddComponent<SpriteRenderer>();
        backdrop->sprite = Stage::SpriteOf(std::move(halves));
        backdrop->SetSize({100, 100});
        backdrop->Object().AddComponent<BackdropFill>();
        stage.run.Step();
        stage.Shoot();
    }
    int Copies() const { return backdrop->Object().ChildCount(); }

    Stage stage;
    SpriteRenderer* backdrop = nullptr;
};

TEST(BackdropFill, AWideViewSeesMirroredCopiesBesideTheBackdropAndAPhoneSeesItAlone) {
    {
        const Backdrop wide({300, 100});
        // Each copy meets its neighbour along the same edge: green, red | red, green | green, red.
        const Pixel expected[] = {Green, Red, Red, Green, Green, Red};
        for (int i = 0; i < 6; ++i) EXPECT_THAT(wide.stage.At(25 + i * 50, 50), LooksLike(expected[i])) << i;
        EXPECT_EQ(wide.Copies(), 2);
    }
    const Backdrop phone({100, 100});
    EXPECT_EQ(phone.Copies(), 0) << "a view that the backdrop covers keeps it as it is";
    EXPECT_THAT(phone.stage.At(25, 50), LooksLike(Red));
}

TEST(BackdropFill, AStackedBackdropFillsOnlyItsSidesFromTheCameraItNamesAndNoneOutOfSight) {
    // As a city on the map: not under its camera, with others above and below it.
    Stage stage({300, 300});
    stage.camera->background = Color::FromRgb(0x0000ff);
    Bitmap halves(2, 1, Red);
    halves.At(1, 0) = Green;
    auto& backdrop = SceneObject::Create("City").AddComponent<SpriteRenderer>();
    backdrop.sprite = Stage::SpriteOf(std::move(halves));
    backdrop.SetSize({100, 100});
    backdrop.Object().SetPosition({150, 150, 0});
    auto& fill = backdrop.Object().AddComponent<BackdropFill>();
    fill.camera = stage.camera->Object().Name();
    fill.vertical = false;
    stage.run.Step();
    stage.Shoot();
    EXPECT_EQ(backdrop.Object().ChildCount(), 2);
    // Mirrored: green, red | red, green | green, red.
    EXPECT_THAT(stage.At(75, 150), LooksLike(Red));
    EXPECT_THAT(stage.At(225, 150), LooksLike(Green));
    EXPECT_THAT(stage.At(150, 250), LooksLike(Blue)) << "nothing is copied above";
    EXPECT_THAT(stage.At(150, 50), LooksLike(Blue)) << "nothing is copied below";

    // Parked far off the camera's view, it needs no copies, however far the view would have to reach.
    backdrop.Object().SetPosition({-10000, 150, 0});
    stage.run.Step();
    stage.run.Step();
    EXPECT_EQ(backdrop.Object().ChildCount(), 0);
}

}  // namespace
}  // namespace hv::test
